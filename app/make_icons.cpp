// tarvex-make-icons OUTDIR: writes the program's icons as the desktop's icon theme wants them,
// OUTDIR/hicolor/SIZExSIZE/apps/tarvex.png (icon 175) and tarvex-tray.png (icon 182), and the
// same drawings as SVG in OUTDIR/hicolor/scalable/apps.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "widgets/program_icon.h"

namespace {

using tarvex::widgets::IconId;

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
// The SVG drawings use the large sizes' design on this square.
constexpr int kScalableSize = 256;

struct IconFile {
    IconId id;
    const char* name;
};

constexpr IconFile kIcons[] = {{IconId::Window, "tarvex"}, {IconId::Tray, "tarvex-tray"}};

bool writeScalable(const QString& path, const IconFile& icon) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kScalableSize, kScalableSize));
    svg.setViewBox(QRect(0, 0, kScalableSize, kScalableSize));
    svg.setTitle(QString::fromLatin1(icon.name));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    tarvex::widgets::PaintProgramIcon(p, icon.id, kScalableSize);
    return p.end();
}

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
        for (const IconFile& icon : kIcons) {
            const QString file = QStringLiteral("%1/%2.png").arg(path, QLatin1String(icon.name));
            if (!tarvex::widgets::DrawProgramIcon(icon.id, size).save(file))
                return 1;
        }
    }
    const QString scalable = QStringLiteral("hicolor/scalable/apps");
    if (!out.mkpath(scalable))
        return 1;
    for (const IconFile& icon : kIcons) {
        const QString file =
            QStringLiteral("%1/%2.svg").arg(out.filePath(scalable), QLatin1String(icon.name));
        if (!writeScalable(file, icon))
            return 1;
    }
    return 0;
}
