// A start of the program cut down to its one-instance handshake, for the tests. It claims either
// the socket named on its command line (then an optional second argument is the answer wait in
// milliseconds) or, after --platform NAME, the program's own socket for that platform's display,
// found in the environment as the program finds it. When a running start answers it prints
// "asked" and ends with 0; otherwise it prints "running", then "shown" for each later start,
// until it is killed.
#include <QCoreApplication>
#include <QTextStream>
#include <chrono>
#include <memory>
#include <string_view>

#include "platform/single_instance.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2 || argc > 3)
        return 2;
    std::unique_ptr<tarvex::SingleInstance> instance;
    if (std::string_view(argv[1]) == "--platform" && argc == 3) {
        instance =
            tarvex::ProgramInstance(QStringLiteral("tarvex"), QString::fromLocal8Bit(argv[2]));
    } else {
        tarvex::InstanceWaits waits;
        if (argc == 3)
            waits.answer = std::chrono::milliseconds(QByteArray(argv[2]).toInt());
        instance =
            std::make_unique<tarvex::LocalSocketInstance>(QString::fromLocal8Bit(argv[1]), waits);
    }
    QTextStream out(stdout);
    if (!instance->claim()) {
        out << "asked\n";
        return 0;
    }
    out << "running\n";
    out.flush();
    QObject::connect(instance.get(), &tarvex::SingleInstance::showRequested, [&out] {
        out << "shown\n";
        out.flush();
    });
    return QCoreApplication::exec();
}
