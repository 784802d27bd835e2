// The year day list windows: the year row at the top, the animal row of the Shamsi list, the
// day list and the save button below, right to left on the light background.
#include "lists/year_list_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "lists/list_dialog.h"
#include "lists/list_texts.h"
#include "platform/atomic_file_writer.h"
#include "platform/fonts.h"
#include "widgets/decorations/clip_player.h"
#include "widgets/decorations/colour_list.h"

namespace tarvex::lists {

namespace {

namespace texts = list_texts;

constexpr int kLeapLabelHeight = 30;
constexpr int kListWidth = 280;
constexpr int kListHeight = 300;
constexpr int kMargin = 12;
constexpr int kSpacing = 8;
// The leap label keeps room for its word, so the year row does not move when it appears.
constexpr const char* kLeapRoom = "Leap Year";

QPushButton* makeSaveButton(QWidget* parent, std::string_view text) {
    auto* button = new QPushButton(qt(text), parent);
    button->setObjectName(QStringLiteral("saveButton"));
    // Enter builds the list wherever the focus is; it never presses this button.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLeapLabel(QWidget* parent, const char* name) {
    QLabel* label = MakeLabel(parent, name, {}, kLeapLabelHeight);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1String(kLeapRoom)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

YearListDialog::YearListDialog(const ListFileDefaults& defaults, SaveFileChooser& chooser,
                               FileWriter& files, Reporter& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), lines_(defaults), chooser_(chooser), files_(files) {
    yearField_ = MakeYearField(this, "yearField");
    list_ = new deco::ColourList(this);
    list_->setObjectName(QStringLiteral("dayList"));
    list_->setMinimumSize(DesktopSized(kListWidth), DesktopSized(kListHeight));
}

void YearListDialog::saveList() {
    SaveShownList(lines_, *list_, chooser_, files_, messages_);
}

void YearListDialog::showLines(const YearListOutcome& outcome) {
    if (outcome.leapYear)
        SetFieldBackground(*yearField_, *outcome.leapYear ? kLeapField : kCommonField);
    if (outcome.message) {
        messages_.report(*outcome.message);
        return;
    }
    if (!outcome.lines)
        return;
    QList<deco::ColourList::Line> lines;
    lines.reserve(static_cast<qsizetype>(outcome.lines->size()));
    for (const ListLine& line : *outcome.lines)
        lines.append({line.textColour, line.backColour, qt(line.text)});
    list_->clearLines();
    list_->addLines(lines);
    lines_.replace(LineTexts(*outcome.lines));
}

void YearListDialog::keyPressEvent(QKeyEvent* event) {
    // Enter is the window's one command; Esc still closes it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        build();
        return;
    }
    QDialog::keyPressEvent(event);
}

CListYearDayDlg::CListYearDayDlg(const SettingsStore& settings, SaveFileChooser& chooser,
                                 FileWriter& files, Reporter& messages, QWidget* parent)
    : YearListDialog(list_files::kShamsiDates, chooser, files, messages, parent),
      language_(Language::fromSetting(settings.readInt(settings_keys::kLanguage, 0))) {
    setObjectName(QStringLiteral("CListYearDayDlg"));
    const bool english = language_.englishLabels();
    widgets::DressWindow(*this,
                         english ? texts::kShamsiListCaptionEnglish : texts::kShamsiListCaption);

    yearLabel_ =
        MakeLabel(this, "yearLabel", english ? std::string_view() : texts::kShamsiYearLabel);
    leapLabel_ = makeLeapLabel(this, "leapLabel");
    if (english)
        leapLabel_->setText(qt(texts::kYearEnglish));
    // The field's caption: "Year" stands after the field in English.
    (english ? leapLabel_ : yearLabel_)->setBuddy(yearField_);
    NameAfterWindow(*list_);
    animalButton_ = MakeAnimalButton(this);
    clip_ = MakeAnimalClip(this);
    saveButton_ = makeSaveButton(this, english ? texts::kSaveEnglish : texts::kSaveButton);
    connect(saveButton_, &QPushButton::clicked, this, &YearListDialog::saveList);

    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(kSpacing);
    yearRow->addWidget(yearLabel_);
    yearRow->addWidget(yearField_);
    yearRow->addWidget(leapLabel_);
    yearRow->addStretch();

    QHBoxLayout* animalRow = MakeAnimalRow(this, *animalButton_, *clip_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addLayout(yearRow);
    layout->addLayout(animalRow);
    layout->addWidget(list_, 1);
    layout->addWidget(saveButton_, 0, Qt::AlignHCenter);
}

void CListYearDayDlg::build() {
    const QString typed = yearField_->text();
    const YearListOutcome outcome = BuildShamsiYearList(Utf16Of(typed), language_);
    PlayAnimalClip(*clip_, outcome.animalClip);
    if (outcome.leapLabel)
        (language_.englishLabels() ? yearLabel_ : leapLabel_)->setText(qt(*outcome.leapLabel));
    if (outcome.animalName)
        animalButton_->setText(qt(*outcome.animalName));
    showLines(outcome);
}

CStartDlg::CStartDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                     QWidget* parent)
    : YearListDialog(list_files::kMiladiDates, chooser, files, messages, parent) {
    setObjectName(QStringLiteral("CStartDlg"));
    widgets::DressWindow(*this, texts::kMiladiListCaption);
    leapLabel_ = makeLeapLabel(this, "leapLabel");
    saveButton_ = makeSaveButton(this, texts::kSaveButton);
    connect(saveButton_, &QPushButton::clicked, this, &YearListDialog::saveList);

    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(kSpacing);
    QLabel* yearLabel = MakeLabel(this, "yearLabel", texts::kMiladiYearLabel);
    yearLabel->setBuddy(yearField_);
    NameAfterWindow(*list_);
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(yearField_);
    yearRow->addWidget(leapLabel_);
    yearRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addLayout(yearRow);
    layout->addWidget(list_, 1);
    layout->addWidget(saveButton_, 0, Qt::AlignHCenter);
}

void CStartDlg::build() {
    const QString typed = yearField_->text();
    const YearListOutcome outcome = BuildMiladiYearList(Utf16Of(typed));
    if (outcome.leapLabel)
        leapLabel_->setText(qt(*outcome.leapLabel));
    showLines(outcome);
}

void OpenShamsiYearList(QWidget& parent, const SettingsStore& settings, WindowMessages& messages) {
    QtSaveFileChooser chooser = ListFileChooser();
    AtomicFileWriter files;
    OwnedReporter reporter(messages, parent);
    CListYearDayDlg window(settings, chooser, files, reporter, &parent);
    reporter.setOwner(window);
    chooser.setOwner(&window);
    window.exec();
}

void OpenMiladiYearList(QWidget& parent, WindowMessages& messages) {
    QtSaveFileChooser chooser = ListFileChooser();
    AtomicFileWriter files;
    OwnedReporter reporter(messages, parent);
    CStartDlg window(chooser, files, reporter, &parent);
    reporter.setOwner(window);
    chooser.setOwner(&window);
    window.exec();
}

}  // namespace tarvex::lists
