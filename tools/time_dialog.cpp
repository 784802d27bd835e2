// The time window's widgets, right to left: the Greenwich time and the world list with the
// automatic box on top, then a frame for the elapsed seconds and a frame for the future date.
#include "tools/time_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <algorithm>

#include "commands/command_texts.h"
#include "platform/qt_ticker.h"
#include "tools/time_texts.h"
#include "tools/time_tools.h"
#include "tools/tool_window.h"
#include "widgets/balloon_tip.h"
#include "widgets/program_icon.h"
#include "widgets/right_to_left.h"
#include "widgets/tab_order.h"

namespace tarvex::tools {

namespace {

namespace texts = time_texts;
namespace common = command_texts;

constexpr std::chrono::seconds kTick{1};
constexpr const char* kTimeFormat = "HH:mm:ss";
// Both lists are as wide as the longest world clock line, with room for the arrow.
constexpr int kListPadding = 48;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
constexpr int kLastSecond = 59;

QStringList toQt(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) list.push_back(qt(line));
    return list;
}

QComboBox* makeList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    int widest = 0;
    // A minute to midnight has the widest hours of the day on most lines.
    for (const std::string& line : WorldClockLines(kLastHour, kLastMinute, kLastSecond, false)) {
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(qt(line)));
    }
    list->setMinimumWidth(widest + kListPadding);
    return list;
}

// The caption of a control, which a screen reader reads out as the control's name.
QLabel* captionOf(QWidget* control, const char* name, std::string_view text) {
    QLabel* caption = MakeLabel(control->parentWidget(), name, text);
    caption->setBuddy(control);
    return caption;
}

QPushButton* makeButton(QWidget* parent, const char* name, std::string_view text) {
    auto* button = new QPushButton(qt(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a field runs that field's tool, never closes the window.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CSecondDlg::CSecondDlg(const Clock& clock, const SettingsStore& settings, Reporter& messages,
                       QWidget* parent, std::unique_ptr<Ticker> ticker)
    : QDialog(parent),
      clock_(clock),
      settings_(settings),
      messages_(messages),
      ticker_(ticker ? std::move(ticker) : std::make_unique<QtTicker>()) {
    setObjectName(QStringLiteral("CSecondDlg"));
    widgets::DressWindow(*this, texts::kTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(buildWorldClock());
    layout->addWidget(buildElapsed());
    layout->addWidget(buildFuture());

    balloon_ = new widgets::BalloonTip(this);
    balloon_->hide();

    fillWorldList();
    worldList_->setCurrentIndex(0);
    // The window opens on the first field the user types into, not on the read-only Greenwich
    // time above it.
    startTime_->setFocus();
    ticker_->onTick([this] { tick(); });
    ticker_->start(kTick);
}

QWidget* CSecondDlg::buildWorldClock() {
    auto* block = new QWidget(this);
    gmt_ = MakeDateField(block, "gmtField", true);
    worldList_ = makeList(block, "worldList");
    automatic_ = new QCheckBox(qt(texts::kAutomatic), block);
    automatic_->setObjectName(QStringLiteral("automaticBox"));

    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(captionOf(gmt_, "gmtCaption", texts::kGmtCaption), 0, 0);
    grid->addLayout(widgets::AtLineStart(gmt_), 0, 1);
    grid->addWidget(captionOf(worldList_, "worldCaption", texts::kWorldCaption), 1, 0);
    grid->addWidget(worldList_, 1, 1);
    grid->addWidget(automatic_, 1, 2);
    grid->setColumnStretch(3, 1);
    return block;
}

QGroupBox* CSecondDlg::buildElapsed() {
    auto* frame = new QGroupBox(qt(texts::kElapsedFrame), this);
    frame->setObjectName(QStringLiteral("elapsedFrame"));
    startTime_ = new QTimeEdit(frame);
    startTime_->setObjectName(QStringLiteral("startTime"));
    // Left to right before the format: a right-to-left time picker turns its sections around.
    startTime_->setLayoutDirection(Qt::LeftToRight);
    startTime_->setDisplayFormat(QString::fromLatin1(kTimeFormat));
    startTime_->setLocale(ShownDigitsLocale(startTime_->locale()));
    const LocalDateTime now = clock_.now();
    startTime_->setTime(QTime(now.hour, now.minute, now.second));
    dateText_ = MakeDateField(frame, "dateTextField", false);
    seconds_ = MakeDateField(frame, "secondsField", true);
    QPushButton* convert = makeButton(frame, "elapsedButton", common::kConvertWord);
    connect(convert, &QPushButton::clicked, this, &CSecondDlg::runElapsed);
    connect(dateText_, &QLineEdit::returnPressed, this, &CSecondDlg::runElapsed);

    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(captionOf(startTime_, "fromTimeCaption", texts::kFromTime), 0, 0);
    grid->addWidget(startTime_, 0, 1);
    grid->addWidget(captionOf(dateText_, "onDateCaption", texts::kOnDate), 0, 2);
    grid->addWidget(dateText_, 0, 3);
    grid->addWidget(convert, 0, 5);
    grid->addWidget(seconds_, 1, 0, 1, 2);
    grid->addWidget(captionOf(seconds_, "secondsCaption", texts::kSecondsCaption), 1, 2, 1, 2);
    grid->setColumnStretch(4, 1);
    // The button ends the first line; the seconds come below it.
    widgets::SetTabOrder({dateText_, convert, seconds_});
    return frame;
}

QGroupBox* CSecondDlg::buildFuture() {
    auto* frame = new QGroupBox(qt(texts::kFutureFrame), this);
    frame->setObjectName(QStringLiteral("futureFrame"));
    daysAhead_ = MakeDateField(frame, "daysAheadField", false);
    daysAhead_->setText(qt("0"));
    futureList_ = makeList(frame, "futureList");
    QPushButton* find = makeButton(frame, "futureButton", texts::kFutureButton);
    connect(find, &QPushButton::clicked, this, &CSecondDlg::runFuture);
    connect(daysAhead_, &QLineEdit::returnPressed, this, &CSecondDlg::runFuture);

    auto* row = new QHBoxLayout(frame);
    row->setSpacing(8);
    row->addWidget(daysAhead_);
    row->addWidget(captionOf(daysAhead_, "daysAheadCaption", texts::kDaysAheadCaption));
    row->addSpacing(6);
    row->addWidget(captionOf(futureList_, "equalsCaption", texts::kEqualsDate));
    row->addWidget(futureList_);
    row->addWidget(MakeLabel(frame, "isCaption", texts::kIs));
    row->addStretch();
    row->addWidget(find);
    return frame;
}

bool CSecondDlg::daylight() const {
    return settings_.readInt(settings_keys::kDaylight, 0) != 0;
}

void CSecondDlg::fillWorldList() {
    const LocalDateTime utc = clock_.utcNow();
    worldList_->clear();
    worldList_->addItems(toQt(WorldClockLines(utc.hour, utc.minute, utc.second, daylight())));
}

void CSecondDlg::tick() {
    const LocalDateTime utc = clock_.utcNow();
    gmt_->setText(qt(GmtText(utc.hour, utc.minute, utc.second, daylight())));
    if (automatic_->isChecked()) {
        // Refilled with no line chosen, so a dropped-down list shows the times running.
        fillWorldList();
        worldList_->setCurrentIndex(-1);
    }
}

void CSecondDlg::runElapsed() {
    const QTime start = startTime_->time();
    const ElapsedOutcome outcome =
        ElapsedSeconds(daysAhead_->text().toStdU16String(), dateText_->text().toStdU16String(),
                       start.hour(), start.minute(), start.second(), clock_.now(), messages_);
    if (outcome.message) {
        messages_.report(*outcome.message);
        return;
    }
    seconds_->setText(qt(outcome.seconds));
    balloon_->showBeside(seconds_, frameGeometry(), QString(), qt(outcome.balloon),
                         widgets::ProgramIcon(widgets::IconId::Window));
}

void CSecondDlg::runFuture() {
    const FutureOutcome outcome =
        FutureDates(daysAhead_->text().toStdU16String(), clock_.now(), messages_);
    if (outcome.message) {
        messages_.report(*outcome.message);
        return;
    }
    futureList_->clear();
    futureList_->addItems(toQt(outcome.lines));
    futureList_->setCurrentIndex(0);
}

void OpenTimeDialog(QWidget& parent, const Clock& clock, const SettingsStore& settings,
                    WindowMessages& messages) {
    OwnedReporter reporter(messages, parent);
    CSecondDlg window(clock, settings, reporter, &parent);
    reporter.setOwner(window);
    window.exec();
}

}  // namespace tarvex::tools
