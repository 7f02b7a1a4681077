#include "app/application.h"
#include "history/history_file.h"

int main(int argc, char* argv[])
{
    varneth::IgnoreFileSizeLimitSignal();
    return varneth::RunAnalyzer(argc, argv);
}
