// The cross-conversion window's widgets: three calendar rows in a frame, the weekday row and the
// convert button, laid out right to left with the choice beside each field and the mark after it.
#include "tools/cross_dialog.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "commands/command_texts.h"
#include "commands/conversions.h"
#include "commands/cross_texts.h"
#include "tools/tool_window.h"

namespace tarvex::tools {

namespace {

namespace common = command_texts;

const QColor kChosenField(210, 255, 233);
const QColor kFridayBackground(249, 128, 8);

constexpr int kFieldCount = 3;

struct CalendarRow {
    std::string_view choice;
    const char* choiceName;
    const char* fieldName;
    const char* markName;
};

// In CrossMode order, top to bottom.
constexpr std::array<CalendarRow, kFieldCount> kRows = {{
    {cross_texts::kShamsiChoice, "shamsiChoice", "shamsiField", "shamsiMark"},
    {cross_texts::kQamariChoice, "qamariChoice", "qamariField", "qamariMark"},
    {common::kMiladiName, "miladiChoice", "miladiField", "miladiMark"},
}};

}  // namespace

CCusDlg::CCusDlg(Reporter& messages, QWidget* parent) : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("CCusDlg"));
    widgets::DressWindow(*this, cross_texts::kTitle);

    convert_ = new QPushButton(qt(common::kConvertWord), this);
    convert_->setObjectName(QStringLiteral("convertButton"));
    convert_->setDefault(true);
    connect(convert_, &QPushButton::clicked, this, &CCusDlg::convert);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(convert_);
    buttonRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);
    layout->addWidget(buildRows());
    layout->addLayout(buttonRow);

    choices_->button(static_cast<int>(CrossMode::Shamsi))->setChecked(true);
    highlightChosenField();
    applyFridayRule();
    fields_[static_cast<int>(CrossMode::Shamsi)]->setFocus();
}

QWidget* CCusDlg::buildRows() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("crossFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    choices_ = new QButtonGroup(this);

    // The marks keep their room while empty, so nothing moves when one appears.
    const int markWidth = fontMetrics().horizontalAdvance(qt(common::kLeapMark)) + 16;
    for (int row = 0; row < kFieldCount; ++row) {
        const CalendarRow& parts = kRows[static_cast<std::size_t>(row)];
        auto* choice = new QRadioButton(qt(parts.choice), frame);
        choice->setObjectName(QString::fromLatin1(parts.choiceName));
        choices_->addButton(choice, row);
        QLineEdit* field = MakeDateField(frame, parts.fieldName, false);
        // The choice beside the field names its calendar, for a screen reader too.
        field->setAccessibleName(qt(parts.choice));
        QLabel* mark = MakeLabel(frame, parts.markName, {});
        mark->setAlignment(Qt::AlignCenter);
        mark->setMinimumWidth(markWidth);
        grid->addWidget(choice, row, 0, Qt::AlignLeading);
        grid->addWidget(field, row, 1);
        grid->addWidget(mark, row, 2);
        fields_[static_cast<std::size_t>(row)] = field;
        marks_[static_cast<std::size_t>(row)] = mark;
    }
    connect(choices_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            highlightChosenField();
    });

    QLabel* caption = MakeLabel(frame, "weekdayCaption", common::kWeekdayWord);
    weekday_ = MakeDateField(frame, "weekdayField", true);
    caption->setBuddy(weekday_);
    weekday_->setLayoutDirection(Qt::RightToLeft);
    connect(weekday_, &QLineEdit::textChanged, this, &CCusDlg::applyFridayRule);
    grid->addWidget(caption, kFieldCount, 0);
    grid->addWidget(weekday_, kFieldCount, 1);
    return frame;
}

CrossMode CCusDlg::mode() const {
    return static_cast<CrossMode>(choices_->checkedId());
}

void CCusDlg::convert() {
    const CrossMode chosen = mode();
    const auto typedIndex = static_cast<std::size_t>(chosen);
    const CrossOutcome outcome =
        RunCrossConversion(chosen, fields_[typedIndex]->text().toStdU16String(), messages_);
    // The message comes first; the emptied fields after it.
    if (outcome.failure)
        messages_.report(*outcome.failure);

    const CrossTexts& t = outcome.texts;
    const std::array<const std::string*, kFieldCount> dates = {&t.shamsi, &t.qamari, &t.miladi};
    const std::array<const std::string*, kFieldCount> marks = {&t.shamsiMark, &t.qamariMark,
                                                               &t.miladiMark};
    for (std::size_t row = 0; row < fields_.size(); ++row) {
        // The typed field keeps what the user typed, whatever the outcome.
        if (row != typedIndex)
            fields_[row]->setText(qt(*dates[row]));
        marks_[row]->setText(qt(*marks[row]));
    }
    weekday_->setText(qt(t.weekday));
}

void CCusDlg::highlightChosenField() {
    const int chosen = choices_->checkedId();
    for (std::size_t row = 0; row < fields_.size(); ++row) {
        SetFieldBackground(*fields_[row],
                           static_cast<int>(row) == chosen ? kChosenField : kFieldWhite);
    }
}

void CCusDlg::applyFridayRule() {
    SetFieldBackground(
        *weekday_, ShowsFriday(weekday_->text().toStdString()) ? kFridayBackground : kFieldWhite);
}

void OpenCrossDialog(QWidget& parent, WindowMessages& messages) {
    OwnedReporter reporter(messages, parent);
    CCusDlg window(reporter, &parent);
    reporter.setOwner(window);
    window.exec();
}

}  // namespace tarvex::tools
