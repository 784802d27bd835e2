// Pictures of the settings window (with the calendar rules and the tray's day as they come and as
// chosen) and of the About box in both languages, the clock stopped at a fixed moment.
#include <QApplication>
#include <QDialog>

#include "app/about_dialog.h"
#include "app/settings_dialog.h"
#include "app/settings_model.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box.h"
#include "platform/qt_colour_chooser.h"
#include "screenshots/shot.h"
#include "widgets/decorations/window_animation.h"

namespace {

using namespace tarvex;

// 10:08:36 on 20 March 2024: hands apart, the date window free.
constexpr LocalDateTime kPictureMoment{2024, 3, 20, 10, 8, 36, 0};
constexpr int kPictureLevel = 200;
// A warm sand colour, so the preview stands out from the window.
constexpr Rgb kPictureColour{255, 214, 153};

void save(QDialog& window, const QDir& out, const char* file) {
    window.show();
    QApplication::processEvents();
    window.grab().save(out.filePath(QString::fromLatin1(file)));
}

void renderSettings(const QDir& out, bool chosen, const char* file) {
    MemorySettingsStore settings;
    if (chosen) {
        settings.writeInt(settings_keys::kShamsiRule, 1);
        settings.writeInt(settings_keys::kQamariRule, 1);
        settings.writeInt(settings_keys::kQamariOffset, 1);
        settings.writeInt(settings_keys::kTrayDay, 1);
    }
    settings.writeText(settings_keys::kColor, std::to_string(app::ColourValue(kPictureColour)));
    settings.writeInt(settings_keys::kGlass, 1);
    settings.writeInt(settings_keys::kOpacity, kPictureLevel);
    settings.writeInt(settings_keys::kDaylight, 1);
    // The picture opens no chooser and raises no message.
    QtColourChooser desktopColours;
    QDialog owner;
    OwnedColourChooser colours(desktopColours, owner);
    SilentReporter messages;
    app::CColorDlgclr window(settings, colours, messages);
    save(window, out, file);
}

void renderAbout(const QDir& out, int language, const char* file) {
    MemorySettingsStore settings;
    settings.writeInt(settings_keys::kLanguage, language);
    FixedClock clock(kPictureMoment);
    app::CAboutDlg1 window(settings, clock);
    save(window, out, file);
}

const tarvex::shots::Registration reg{"settings-about", [](const QDir& out) {
                                          deco::WindowAnimation::setInstant(true);
                                          renderSettings(out, false, "settings.png");
                                          renderSettings(out, true, "settings-rules.png");
                                          renderAbout(out, 0, "about-persian.png");
                                          renderAbout(out, 1, "about-english.png");
                                      }};

}  // namespace
