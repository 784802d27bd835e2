// Pictures of the tool windows on a fixed day: the cross conversion of a Friday, today, the day
// number with its balloon, the time window after both of its tools ran, and the date arithmetic
// window after both of its commands ran; today again under a dark desktop palette.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box.h"
#include "screenshots/desktop_look.h"
#include "screenshots/shot.h"
#include "screenshots/tip_picture.h"
#include "tools/cross_dialog.h"
#include "tools/date_arithmetic_dialog.h"
#include "tools/serial_dialog.h"
#include "tools/time_dialog.h"
#include "tools/today_dialog.h"

namespace {

using namespace tarvex;

// 1 Farvardin 1403, 10:30 in Tehran, 07:00 at Greenwich.
constexpr LocalDateTime kPictureMoment{2024, 3, 20, 10, 30, 0, 0};
constexpr LocalDateTime kPictureGreenwich{2024, 3, 20, 7, 0, 0, 0};

template <typename T>
T* find(const QDialog& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

void save(QDialog& window, const QDir& out, const char* file) {
    window.show();
    shots::WithBalloon(window).save(out.filePath(QString::fromLatin1(file)));
}

void renderCross(const QDir& out, Reporter& messages) {
    tools::CCusDlg window(messages);
    window.show();
    find<QRadioButton>(window, "miladiChoice")->click();
    auto* typed = find<QLineEdit>(window, "miladiField");
    typed->setFocus();
    typed->setText(QStringLiteral("2024/03/22"));
    find<QPushButton>(window, "convertButton")->click();
    save(window, out, "cross.png");
}

void renderToday(const QDir& out, const Clock& clock, Reporter& messages,
                 const char* file = "today.png") {
    tools::CEmrrozDlg window(clock, messages);
    save(window, out, file);
}

void renderSerial(const QDir& out, Reporter& messages) {
    tools::CSerialDlg window(messages);
    window.show();
    find<QRadioButton>(window, "nthWeekdayChoice")->click();
    find<QLineEdit>(window, "nField")->setText(QStringLiteral("-1"));
    find<QComboBox>(window, "weekdayList")->setCurrentIndex(5);
    find<QLineEdit>(window, "monthField")->setText(QStringLiteral("3"));
    find<QLineEdit>(window, "yearField")->setText(QStringLiteral("2024"));
    find<QPushButton>(window, "convertButton")->click();
    save(window, out, "serial.png");
}

void renderTime(const QDir& out, const Clock& clock, Reporter& messages) {
    MemorySettingsStore settings;
    tools::CSecondDlg window(clock, settings, messages);
    window.show();
    window.tick();
    find<QLineEdit>(window, "daysAheadField")->setText(QStringLiteral("100"));
    find<QPushButton>(window, "futureButton")->click();
    find<QLineEdit>(window, "dateTextField")->setText(QStringLiteral("1402/01/01"));
    find<QTimeEdit>(window, "startTime")->setTime(QTime(8, 0, 0));
    find<QPushButton>(window, "elapsedButton")->click();
    save(window, out, "time.png");
}

void renderDateArithmetic(const QDir& out, Reporter& messages) {
    tools::DateArithmeticDialog window(messages);
    window.show();
    find<QLineEdit>(window, "fromField")->setText(QStringLiteral("1403/06/31"));
    find<QComboBox>(window, "toCalendar")->setCurrentIndex(1);  // Miladi
    find<QLineEdit>(window, "toField")->setText(QStringLiteral("2025/03/21"));
    find<QPushButton>(window, "spanButton")->click();
    find<QLineEdit>(window, "dateField")->setText(QStringLiteral("1403/06/31"));
    find<QLineEdit>(window, "countField")->setText(QStringLiteral("1"));
    find<QComboBox>(window, "unitChoice")->setCurrentIndex(2);  // months
    find<QPushButton>(window, "addButton")->click();
    save(window, out, "date-arithmetic.png");
}

const tarvex::shots::Registration reg{
    "tools", [](const QDir& out) {
        FixedClock clock(kPictureMoment, kPictureGreenwich);
        // The pictures raise no message.
        SilentReporter messages;
        renderCross(out, messages);
        renderToday(out, clock, messages);
        shots::UnderDarkPalette([&] { renderToday(out, clock, messages, "today-dark.png"); });
        renderSerial(out, messages);
        renderTime(out, clock, messages);
        renderDateArithmetic(out, messages);
    }};

}  // namespace
