// tarvex-screenshots OUTDIR [NAME...]: renders every registered window (or the named ones)
// into PNG files in OUTDIR.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "screenshots/shot.h"
#include "widgets/right_to_left.h"

namespace tarvex::shots {
std::vector<Shot>& registry() {
    static std::vector<Shot> shots;
    return shots;
}
}  // namespace tarvex::shots

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvex::widgets::UseRightToLeftStyle();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fputs("usage: tarvex-screenshots OUTDIR [NAME...]\n", stderr);
        return 2;
    }
    QDir out(args.front());
    out.mkpath(".");
    const QStringList wanted = args.mid(1);
    for (const auto& shot : tarvex::shots::registry()) {
        if (!wanted.isEmpty() && !wanted.contains(QString::fromUtf8(shot.name)))
            continue;
        std::printf("rendering %s\n", shot.name);
        shot.render(out);
    }
    return 0;
}
