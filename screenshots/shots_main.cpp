// Pictures of the main window: Persian and English mode, after a conversion, and with a Friday
// result, each with today's panel on a fixed day; a conversion under a dark desktop palette and at
// a large desktop font.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/program_tray.h"
#include "app/tarvex_dlg.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box.h"
#include "platform/process_end.h"
#include "platform/qt_colour_chooser.h"
#include "platform/qt_text.h"
#include "screenshots/desktop_look.h"
#include "screenshots/main_window_picture.h"
#include "screenshots/shot.h"
#include "screenshots/tip_picture.h"
#include "widgets/balloon_tip.h"

namespace {

using namespace tarvex;

using shots::kPictureDay;
using shots::NoEnd;

// button names the command to press after typing; a picture without balloon clicks it away.
void render(const QDir& out, const char* file, int language, const QString& typed,
            const char* button = "shamsiToMiladiButton", bool balloon = true) {
    MemorySettingsStore settings;
    settings.writeInt(settings_keys::kLanguage, language);
    // The main window sets the digits from its settings: the digits of the picture's run.
    settings.writeInt(settings_keys::kPersianDigits, PersianDigitsShown() ? 1 : 0);
    FixedClock clock(kPictureDay);
    ModalMessageBox messages(QStringLiteral("tarvex"));
    NoEnd ending;
    app::ProgramTray tray;
    QtColourChooser colours;
    app::CTarvexDlg window({settings, clock, messages, ending, tray, colours});
    window.show();
    QApplication::processEvents();
    if (!typed.isEmpty()) {
        auto* input = window.findChild<QLineEdit*>(QStringLiteral("inputField"));
        input->setText(typed);
        window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        if (!balloon)
            window.findChild<widgets::BalloonTip*>()->hide();
        QApplication::processEvents();
    }
    shots::WithBalloon(window).save(out.filePath(QString::fromLatin1(file)));
}

const tarvex::shots::Registration reg{
    "main", [](const QDir& out) {
        render(out, "main-persian.png", 0, {});
        render(out, "main-english.png", 1, {});
        render(out, "main-converted.png", 0, QStringLiteral("1403/01/01"));
        render(out, "main-friday.png", 0, QStringLiteral("1403/01/03"), "shamsiToMiladiButton",
               false);
        render(out, "main-english-converted.png", 1, QStringLiteral("2024/03/22"),
               "miladiToShamsiButton", false);
        shots::UnderDarkPalette(
            [&] { render(out, "main-dark.png", 0, QStringLiteral("1403/01/01")); });
        shots::AtDesktopFont(shots::kLargeFontPoints, [&] {
            render(out, "main-large-font.png", 0, QStringLiteral("1403/01/01"));
        });
    }};

}  // namespace
