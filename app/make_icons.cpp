// tarvex-make-icons OUTDIR: writes the program's icons as the desktop's icon theme wants them,
// OUTDIR/hicolor/SIZExSIZE/apps/tarvex.png (icon 175) and tarvex-tray.png (icon 182).
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "widgets/program_icon.h"

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: tarvex-make-icons OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (int size : kSizes) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(folder))
            return 1;
        const QString path = out.filePath(folder);
        using tarvex::widgets::DrawProgramIcon;
        using tarvex::widgets::IconId;
        if (!DrawProgramIcon(IconId::Window, size).save(path + QStringLiteral("/tarvex.png")) ||
            !DrawProgramIcon(IconId::Tray, size).save(path + QStringLiteral("/tarvex-tray.png"))) {
            return 1;
        }
    }
    return 0;
}
