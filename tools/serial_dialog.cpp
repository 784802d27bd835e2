// The day-number window's widgets: the four tools in a frame, each radio button on the line of its
// fields, then the result with its button; right to left. Choosing a tool enables its fields only.
#include "tools/serial_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calendar/names.h"
#include "commands/command_texts.h"
#include "tools/serial_texts.h"
#include "tools/tool_window.h"
#include "widgets/balloon_tip.h"
#include "widgets/right_to_left.h"
#include "widgets/tab_order.h"

namespace tarvex::tools {

namespace {

namespace texts = serial_texts;
namespace common = command_texts;

// The numeric fields open holding 0.
constexpr std::string_view kZero = "0";
// Room for a five-digit year or month and day in the small fields.
constexpr const char* kWidestSmallNumber = "000000";
constexpr int kSmallFieldPadding = 16;

struct ToolField {
    const char* name;
    SerialTool tool;
};

// In SerialField order.
constexpr std::array<ToolField, CSerialDlg::kFieldCount> kFields = {{
    {"dayNumberField", SerialTool::DayToDate},
    {"dateTextField", SerialTool::DateToDay},
    {"isoYearField", SerialTool::MiladiToIso},
    {"isoMonthField", SerialTool::MiladiToIso},
    {"isoDayField", SerialTool::MiladiToIso},
    {"nField", SerialTool::NthWeekday},
    {"monthField", SerialTool::NthWeekday},
    {"yearField", SerialTool::NthWeekday},
}};

struct ToolChoice {
    std::string_view name;
    const char* objectName;
};

// In SerialTool order.
constexpr std::array<ToolChoice, 4> kTools = {{
    {texts::kDayToDate, "dayToDateChoice"},
    {texts::kDateToDay, "dateToDayChoice"},
    {texts::kMiladiToIso, "miladiToIsoChoice"},
    {texts::kNthWeekday, "nthWeekdayChoice"},
}};

QLineEdit* smallField(QWidget* parent, const char* name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignCenter);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(qt(kWidestSmallNumber)) +
                         kSmallFieldPadding);
    return field;
}

// A caption and its field side by side, the caption first in reading order.
QHBoxLayout* captioned(QWidget* parent, const char* captionName, std::string_view caption,
                       QWidget* field) {
    auto* pair = new QHBoxLayout;
    pair->setSpacing(6);
    QLabel* label = MakeLabel(parent, captionName, caption);
    label->setBuddy(field);
    pair->addWidget(label);
    pair->addWidget(field);
    return pair;
}

}  // namespace

CSerialDlg::CSerialDlg(Reporter& messages, QWidget* parent) : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("CSerialDlg"));
    widgets::DressWindow(*this, texts::kTitle);

    QWidget* frame = buildTools();

    result_ = MakeDateField(this, "resultField", true);
    auto* convert = new QPushButton(qt(common::kConvertWord), this);
    convert->setObjectName(QStringLiteral("convertButton"));
    convert->setDefault(true);
    connect(convert, &QPushButton::clicked, this, &CSerialDlg::convert);

    auto* resultRow = new QHBoxLayout;
    resultRow->setSpacing(8);
    QLabel* resultCaption = MakeLabel(this, "resultCaption", texts::kResultCaption);
    resultCaption->setBuddy(result_);
    resultRow->addWidget(resultCaption);
    resultRow->addWidget(result_);
    resultRow->addStretch();
    resultRow->addWidget(convert);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(frame);
    layout->addLayout(resultRow);

    balloon_ = new widgets::BalloonTip(this);
    balloon_->hide();

    // The window opens on the first tool; the focus stays where the window puts it.
    tools_->button(static_cast<int>(SerialTool::DayToDate))->setChecked(true);
    enableFieldsOf(SerialTool::DayToDate);
}

QWidget* CSerialDlg::buildTools() {
    auto* frame = new QGroupBox(qt(common::kMiladiName), this);
    frame->setObjectName(QStringLiteral("serialFrame"));
    tools_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        auto* choice = new QRadioButton(qt(kTools[i].name), frame);
        choice->setObjectName(QString::fromLatin1(kTools[i].objectName));
        tools_->addButton(choice, static_cast<int>(i));
    }
    connect(tools_, &QButtonGroup::idClicked, this,
            [this](int id) { choose(static_cast<SerialTool>(id)); });

    // The day number and the date text take a whole date; the others a few digits.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const auto which = static_cast<SerialField>(i);
        const bool wide = which == SerialField::DayNumber || which == SerialField::DateText;
        fields_[i] = wide ? MakeDateField(frame, kFields[i].name, false)
                          : smallField(frame, kFields[i].name);
        if (which != SerialField::DateText)
            fields_[i]->setText(qt(kZero));
    }
    QLineEdit* dayNumber = field(SerialField::DayNumber);
    QLineEdit* dateText = field(SerialField::DateText);

    weekday_ = new QComboBox(frame);
    weekday_->setObjectName(QStringLiteral("weekdayList"));
    for (std::string_view name : names::kMiladiWeekdaysPersian) weekday_->addItem(qt(name));
    weekday_->setCurrentIndex(-1);

    // Column 0 holds the choices, column 1 the fields of each tool, on the choice's line.
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    const auto button = [this](SerialTool tool) { return tools_->button(static_cast<int>(tool)); };
    grid->addWidget(button(SerialTool::DayToDate), 0, 0, Qt::AlignLeading);
    grid->addLayout(widgets::AtLineStart(dayNumber), 0, 1);
    grid->addWidget(button(SerialTool::DateToDay), 1, 0, Qt::AlignLeading);
    grid->addLayout(widgets::AtLineStart(dateText), 1, 1);

    auto* iso = new QHBoxLayout;
    iso->setSpacing(14);
    iso->addLayout(
        captioned(frame, "isoYearCaption", common::kYearWord, field(SerialField::IsoYear)));
    iso->addLayout(
        captioned(frame, "isoMonthCaption", texts::kMonthCaption, field(SerialField::IsoMonth)));
    iso->addLayout(
        captioned(frame, "isoDayCaption", texts::kDayCaption, field(SerialField::IsoDay)));
    iso->addStretch();
    grid->addWidget(button(SerialTool::MiladiToIso), 2, 0, Qt::AlignLeading);
    grid->addLayout(iso, 2, 1);

    auto* nth = new QHBoxLayout;
    nth->setSpacing(14);
    nth->addLayout(captioned(frame, "nCaption", texts::kNCaption, field(SerialField::N)));
    nth->addLayout(captioned(frame, "weekdayCaption", common::kWeekdayWord, weekday_));
    nth->addLayout(
        captioned(frame, "monthCaption", texts::kMonthCaption, field(SerialField::Month)));
    nth->addLayout(captioned(frame, "yearCaption", common::kYearWord, field(SerialField::Year)));
    nth->addStretch();
    grid->addWidget(button(SerialTool::NthWeekday), 3, 0, Qt::AlignLeading);
    grid->addLayout(nth, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // The first two tools' fields are named by the choices beside them.
    dayNumber->setAccessibleName(qt(texts::kDayToDate));
    dateText->setAccessibleName(qt(texts::kDateToDay));
    // Tab reads each choice, then the fields of its line.
    widgets::SetTabOrder({button(SerialTool::DayToDate), dayNumber, button(SerialTool::DateToDay),
                          dateText, button(SerialTool::MiladiToIso), field(SerialField::IsoYear),
                          field(SerialField::IsoMonth), field(SerialField::IsoDay),
                          button(SerialTool::NthWeekday), field(SerialField::N), weekday_,
                          field(SerialField::Month), field(SerialField::Year)});
    return frame;
}

QLineEdit* CSerialDlg::field(SerialField which) const {
    return fields_[static_cast<std::size_t>(which)];
}

void CSerialDlg::enableFieldsOf(SerialTool tool) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i]->setEnabled(kFields[i].tool == tool);
    }
}

void CSerialDlg::choose(SerialTool tool) {
    enableFieldsOf(tool);
    // Only the two tools with one field hand it the focus.
    if (tool == SerialTool::DayToDate)
        field(SerialField::DayNumber)->setFocus();
    else if (tool == SerialTool::DateToDay)
        field(SerialField::DateText)->setFocus();
}

void CSerialDlg::convert() {
    const auto text = [this](SerialField which) { return field(which)->text().toStdU16String(); };
    SerialFields typed;
    typed.dayNumber = text(SerialField::DayNumber);
    typed.dateText = text(SerialField::DateText);
    typed.isoYear = text(SerialField::IsoYear);
    typed.isoMonth = text(SerialField::IsoMonth);
    typed.isoDay = text(SerialField::IsoDay);
    typed.n = text(SerialField::N);
    typed.month = text(SerialField::Month);
    typed.year = text(SerialField::Year);
    typed.weekday = weekday_->currentIndex();

    const SerialOutcome outcome =
        RunSerialTool(static_cast<SerialTool>(tools_->checkedId()), typed);
    if (outcome.message) {
        messages_.report(*outcome.message);
        if (outcome.focus) {
            QLineEdit* refused = field(*outcome.focus);
            refused->setFocus();
            refused->selectAll();
        }
        return;
    }
    result_->setText(qt(outcome.result));
    if (!outcome.balloon.empty())
        balloon_->showBeside(result_, frameGeometry(), QString(), qt(outcome.balloon), QIcon());
}

void OpenSerialDialog(QWidget& parent, WindowMessages& messages) {
    OwnedReporter reporter(messages, parent);
    CSerialDlg window(reporter, &parent);
    reporter.setOwner(window);
    window.exec();
}

}  // namespace tarvex::tools
