#include "app/application.h"

int main(int argc, char* argv[])
{
    return varneth::RunAnalyzer(argc, argv);
}
