// A start of the program cut down to its one-instance handshake, for the tests: it claims the
// socket named on its command line. When a running start answers it prints "asked" and ends
// with 0; otherwise it prints "running", then "shown" for each later start, until it is killed.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/single_instance.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    tarvex::LocalSocketInstance instance(QString::fromLocal8Bit(argv[1]));
    QTextStream out(stdout);
    if (!instance.claim()) {
        out << "asked\n";
        return 0;
    }
    out << "running\n";
    out.flush();
    QObject::connect(&instance, &tarvex::SingleInstance::showRequested, [&out] {
        out << "shown\n";
        out.flush();
    });
    return QCoreApplication::exec();
}
