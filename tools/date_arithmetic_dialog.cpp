// The date arithmetic window's widgets: two frames laid out right to left, the span's dates with
// their calendars above its three answers, and the moved date's date, count and unit above its
// result.
#include "tools/date_arithmetic_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tools/date_arithmetic_texts.h"
#include "tools/tool_window.h"

namespace tarvex::tools {

namespace {

namespace texts = date_arithmetic_window_texts;

// Room for a count of days across the whole range, signed.
constexpr const char* kWidestNumber = "-0000000";

template <std::size_t N>
QComboBox* makeChoice(QWidget* parent, const char* name,
                      const std::array<std::string_view, N>& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (std::string_view item : items) list->addItem(qt(item));
    return list;
}

QLineEdit* makeNumberField(QWidget* parent, const char* name) {
    return widgets::MakeCentredField(parent, name, kWidestNumber, true);
}

QPushButton* makeButton(QWidget* parent, const char* name, std::string_view text) {
    auto* button = new QPushButton(qt(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter in a field runs its frame's command (see the fields' returnPressed), never closes the
    // window.
    button->setAutoDefault(false);
    return button;
}

// The caption of a control, which a screen reader reads out as the control's name.
QLabel* captionOf(QWidget* control, const char* name, std::string_view text) {
    QLabel* caption = MakeLabel(control->parentWidget(), name, text);
    caption->setBuddy(control);
    return caption;
}

Calendar calendarOf(const QComboBox& list) {
    return static_cast<Calendar>(list.currentIndex());
}

}  // namespace

DateArithmeticDialog::DateArithmeticDialog(Reporter& messages, QWidget* parent)
    : QDialog(parent), model_(messages) {
    setObjectName(QStringLiteral("DateArithmeticDialog"));
    widgets::DressWindow(*this, texts::kTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(buildSpan());
    layout->addWidget(buildMove());
    fromField_->setFocus();
}

QGroupBox* DateArithmeticDialog::buildSpan() {
    auto* frame = new QGroupBox(qt(texts::kSpanFrame), this);
    frame->setObjectName(QStringLiteral("spanFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    fromField_ = MakeDateField(frame, "fromField", false);
    fromCalendar_ = makeChoice(frame, "fromCalendar", texts::kCalendarNames);
    toField_ = MakeDateField(frame, "toField", false);
    toCalendar_ = makeChoice(frame, "toCalendar", texts::kCalendarNames);
    spanCalendar_ = makeChoice(frame, "spanCalendar", texts::kCalendarNames);
    QPushButton* compute = makeButton(frame, "spanButton", texts::kSpanButton);
    grid->addWidget(captionOf(fromField_, "fromCaption", texts::kFirstDate), 0, 0);
    grid->addWidget(fromField_, 0, 1, 1, 2);
    grid->addWidget(fromCalendar_, 0, 3, 1, 2);
    grid->addWidget(captionOf(toField_, "toCaption", texts::kSecondDate), 1, 0);
    grid->addWidget(toField_, 1, 1, 1, 2);
    grid->addWidget(toCalendar_, 1, 3, 1, 2);
    grid->addWidget(captionOf(spanCalendar_, "spanCalendarCaption", texts::kSpanCalendar), 2, 0);
    grid->addWidget(spanCalendar_, 2, 1, 1, 2);
    grid->addWidget(compute, 2, 3, 1, 4);

    // The answers: each number with its unit's word after it.
    days_ = makeNumberField(frame, "daysField");
    years_ = makeNumberField(frame, "yearsField");
    months_ = makeNumberField(frame, "monthsField");
    restDays_ = makeNumberField(frame, "restDaysField");
    weeks_ = makeNumberField(frame, "weeksField");
    weekRestDays_ = makeNumberField(frame, "weekRestDaysField");
    grid->addWidget(captionOf(days_, "totalDaysCaption", texts::kTotalDays), 3, 0);
    grid->addWidget(days_, 3, 1);
    grid->addWidget(MakeLabel(frame, "totalDaysUnit", texts::kDaysCaption), 3, 2);
    grid->addWidget(captionOf(years_, "yearsMonthsDaysCaption", texts::kAsYearsMonthsDays), 4, 0);
    grid->addWidget(years_, 4, 1);
    grid->addWidget(MakeLabel(frame, "yearsUnit", texts::kYearsCaption), 4, 2);
    grid->addWidget(months_, 4, 3);
    grid->addWidget(MakeLabel(frame, "monthsUnit", texts::kMonthsCaption), 4, 4);
    grid->addWidget(restDays_, 4, 5);
    grid->addWidget(MakeLabel(frame, "restDaysUnit", texts::kDaysCaption), 4, 6);
    grid->addWidget(captionOf(weeks_, "weeksCaption", texts::kAsWeeks), 5, 0);
    grid->addWidget(weeks_, 5, 1);
    grid->addWidget(MakeLabel(frame, "weeksUnit", texts::kWeeksCaption), 5, 2);
    grid->addWidget(weekRestDays_, 5, 3);
    grid->addWidget(MakeLabel(frame, "weekRestDaysUnit", texts::kDaysCaption), 5, 4);

    // The span's calendar follows the first date's, as tarvex-cli diff counts without --in; it
    // may be chosen after.
    connect(fromCalendar_, &QComboBox::currentIndexChanged, spanCalendar_,
            &QComboBox::setCurrentIndex);
    connect(compute, &QPushButton::clicked, this, &DateArithmeticDialog::computeSpan);
    connect(fromField_, &QLineEdit::returnPressed, this, &DateArithmeticDialog::computeSpan);
    connect(toField_, &QLineEdit::returnPressed, this, &DateArithmeticDialog::computeSpan);
    return frame;
}

QGroupBox* DateArithmeticDialog::buildMove() {
    auto* frame = new QGroupBox(qt(texts::kAddFrame), this);
    frame->setObjectName(QStringLiteral("moveFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    dateField_ = MakeDateField(frame, "dateField", false);
    dateCalendar_ = makeChoice(frame, "dateCalendar", texts::kCalendarNames);
    countField_ = MakeDateField(frame, "countField", false);
    unit_ = makeChoice(frame, "unitChoice", texts::kUnitNames);
    QPushButton* add = makeButton(frame, "addButton", texts::kAddButton);
    QPushButton* subtract = makeButton(frame, "subtractButton", texts::kSubtractButton);
    result_ = MakeDateField(frame, "resultField", true);
    resultWeekday_ = MakeDateField(frame, "resultWeekdayField", true);
    resultWeekday_->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(captionOf(dateField_, "dateCaption", texts::kDate), 0, 0);
    grid->addWidget(dateField_, 0, 1);
    grid->addWidget(dateCalendar_, 0, 2);
    grid->addWidget(captionOf(countField_, "countCaption", texts::kCount), 1, 0);
    grid->addWidget(countField_, 1, 1);
    grid->addWidget(unit_, 1, 2);
    grid->addWidget(add, 1, 3);
    grid->addWidget(subtract, 1, 4);
    grid->addWidget(captionOf(result_, "resultCaption", texts::kResult), 2, 0);
    grid->addWidget(result_, 2, 1);
    grid->addWidget(resultWeekday_, 2, 2);

    connect(add, &QPushButton::clicked, this, [this] { computeMove(false); });
    connect(subtract, &QPushButton::clicked, this, [this] { computeMove(true); });
    connect(dateField_, &QLineEdit::returnPressed, this, [this] { computeMove(false); });
    connect(countField_, &QLineEdit::returnPressed, this, [this] { computeMove(false); });
    return frame;
}

void DateArithmeticDialog::computeSpan() {
    model_.span(calendarOf(*fromCalendar_), fromField_->text().toStdU16String(),
                calendarOf(*toCalendar_), toField_->text().toStdU16String(),
                calendarOf(*spanCalendar_));
    showTexts();
}

void DateArithmeticDialog::computeMove(bool subtract) {
    model_.move(calendarOf(*dateCalendar_), dateField_->text().toStdU16String(),
                countField_->text().toStdU16String(), static_cast<StepUnit>(unit_->currentIndex()),
                subtract);
    showTexts();
}

void DateArithmeticDialog::showTexts() {
    const DateArithmeticWindowTexts& t = model_.texts();
    days_->setText(qt(t.span.days));
    years_->setText(qt(t.span.years));
    months_->setText(qt(t.span.months));
    restDays_->setText(qt(t.span.restDays));
    weeks_->setText(qt(t.span.weeks));
    weekRestDays_->setText(qt(t.span.weekRestDays));
    result_->setText(qt(t.moved.date));
    resultWeekday_->setText(qt(t.moved.weekday));
}

void OpenDateArithmeticDialog(QWidget& parent, WindowMessages& messages) {
    OwnedReporter reporter(messages, parent);
    DateArithmeticDialog window(reporter, &parent);
    reporter.setOwner(window);
    window.exec();
}

}  // namespace tarvex::tools
