// Pictures of the month window on 1 Farvardin 1404 under the official Shamsi rule and Umm
// al-Qura: Persian, English, under a dark palette and at a large desktop font.
#include <QDialog>

#include "calendar/rules.h"
#include "commands/language.h"
#include "month/month_dialog.h"
#include "month/program_events.h"
#include "platform/clock.h"
#include "platform/single_shot.h"
#include "screenshots/desktop_look.h"
#include "screenshots/shot.h"
#include "screenshots/tip_picture.h"

namespace {

using namespace tarvex;

constexpr LocalDateTime kNowruz1404{2025, 3, 21, 9, 0, 0, 0};
constexpr cal::Rules kPictureRules = {&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, 0};
constexpr int kEnglish = 1;

void renderMonth(const QDir& out, const char* file, Language language) {
    const FixedClock clock(kNowruz1404);
    const month::EventIndex events(month::ReadEventsFile(month::ShippedEventsText()).events);
    month::MonthDialog window(kPictureRules, language, events, clock, nullptr,
                              std::make_unique<ManualSingleShot>());
    window.show();
    shots::WithBalloon(window).save(out.filePath(QString::fromLatin1(file)));
}

const tarvex::shots::Registration reg{
    "month", [](const QDir& out) {
        renderMonth(out, "month.png", Language());
        renderMonth(out, "month-english.png", Language::fromSetting(kEnglish));
        shots::UnderDarkPalette([&] { renderMonth(out, "month-dark.png", Language()); });
        shots::AtDesktopFont(shots::kLargeFontPoints,
                             [&] { renderMonth(out, "month-large-font.png", Language()); });
    }};

}  // namespace
