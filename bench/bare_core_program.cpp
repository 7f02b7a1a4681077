// The report tool's baseline: a program on Qt Core alone that does nothing.
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    return 0;
}
