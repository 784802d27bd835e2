// The settings window's widgets and how they forward to the model; laid out right to left.
#include "app/settings_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <initializer_list>
#include <utility>

#include "app/settings_texts.h"
#include "platform/fonts.h"
#include "platform/owner_modal.h"
#include "platform/qt_text.h"
#include "widgets/fixed_colours.h"
#include "widgets/group_frame.h"
#include "widgets/number_spin_box.h"
#include "widgets/program_icon.h"
#include "widgets/right_to_left.h"

namespace tarvex::app {

namespace {

namespace texts = settings_texts;

// Room for three digits and the level's four, with air either side.
constexpr const char* kWidestNumber = "0000";
constexpr int kFieldPadding = 24;
constexpr int kPreviewWidth = 96;
constexpr int kSpacing = 10;
constexpr int kMargin = 14;

struct FieldPlace {
    SettingsField field;
    const char* objectName;
    std::string_view caption;
};

constexpr std::array<FieldPlace, 3> kColourFields = {{
    {SettingsField::Red, "redField", texts::kRed},
    {SettingsField::Green, "greenField", texts::kGreen},
    {SettingsField::Blue, "blueField", texts::kBlue},
}};

// The trailing dots of "انتخاب رنگ..." stay after the words; a screen reader gets the words
// without the mark that keeps them there.
QPushButton* makeButton(QWidget* parent, const char* name, std::string_view text) {
    auto* button = new QPushButton(widgets::ShownInReadingOrder(qt(text)), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(qt(text));
    button->setAutoDefault(false);
    return button;
}

// A choice box holding its choices in the order of their settings values, 0 first.
QComboBox* makeChoiceBox(QWidget* parent, const char* name,
                         std::initializer_list<std::string_view> choices) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const std::string_view choice : choices) box->addItem(qt(choice));
    return box;
}

}  // namespace

CColorDlgclr::CColorDlgclr(const SettingsStore& settings, ColourChooser& chooser,
                           Reporter& messages, QWidget* parent)
    : QDialog(parent), model_(settings, chooser), messages_(messages) {
    setObjectName(QStringLiteral("CColorDlgclr"));
    MakeOwnerModal(*this);
    setWindowTitle(qt(texts::kCaption));
    setLayoutDirection(Qt::RightToLeft);
    setFont(WindowFont());
    setWindowIcon(widgets::ProgramIcon(widgets::IconId::Window));
    widgets::FixColours(
        *this, QPalette::Window,
        QColor(kDefaultBackground.red, kDefaultBackground.green, kDefaultBackground.blue));
    setAutoFillBackground(true);
    widgets::FrameGroupsPlainly(*this);
    build();
    showModel();
}

QLineEdit* CColorDlgclr::makeNumberField(const char* name) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAlignment(Qt::AlignCenter);
    // Numbers read left to right whatever the window's direction.
    field->setLayoutDirection(Qt::LeftToRight);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(qt(kWidestNumber)) + kFieldPadding);
    return field;
}

void CColorDlgclr::build() {
    auto* group = new QGroupBox(qt(texts::kColourGroup), this);
    group->setObjectName(QStringLiteral("colourGroup"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(kSpacing);
    int row = 0;
    for (const FieldPlace& place : kColourFields) {
        auto* caption = new QLabel(qt(place.caption), group);
        QLineEdit* field = makeNumberField(place.objectName);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        const SettingsField which = place.field;
        // Typed by the user only: the window's own changes of the fields decide nothing.
        connect(field, &QLineEdit::textEdited, this,
                [this, which](const QString& text) { colourTyped(which, text); });
        fields_[static_cast<std::size_t>(which)] = field;
        ++row;
    }
    preview_ = new QLineEdit(group);
    preview_->setObjectName(QStringLiteral("previewBox"));
    preview_->setReadOnly(true);
    preview_->setFixedWidth(DesktopSized(kPreviewWidth));
    preview_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    preview_->installEventFilter(this);
    preview_->setAccessibleName(qt(texts::kPreviewName));
    // A click still brings the focus there to send it on to OK; Tab passes over it, so that the
    // controls below the colours stay within reach of the keyboard.
    preview_->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(preview_, 0, 2, row, 1);
    grid->setColumnStretch(3, 1);

    auto* choose = makeButton(group, "chooseColourButton", texts::kChooseColour);
    auto* show = makeButton(group, "showColourButton", texts::kShowColour);
    auto* colourButtons = new QHBoxLayout;
    colourButtons->setSpacing(kSpacing / 2);
    colourButtons->addWidget(choose);
    colourButtons->addWidget(show);
    colourButtons->addStretch();
    grid->addLayout(colourButtons, row, 0, 1, 4);
    connect(choose, &QPushButton::clicked, this, [this] {
        passed(model_.chooseColour());
        showModel();
    });
    connect(show, &QPushButton::clicked, this, [this] {
        passed(model_.showColour());
        showModel();
    });

    glass_ = new QCheckBox(qt(texts::kGlass), this);
    glass_->setObjectName(QStringLiteral("glassBox"));
    QLineEdit* level = makeNumberField("levelField");
    fields_[static_cast<std::size_t>(SettingsField::Level)] = level;
    level->setAccessibleName(qt(texts::kLevelName));
    connect(level, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.setText(SettingsField::Level, text.toStdU16String());
    });
    connect(glass_, &QCheckBox::clicked, this, [this](bool on) {
        passed(model_.setGlass(on));
        showModel();
    });
    auto* glassRow = new QHBoxLayout;
    glassRow->addWidget(glass_);
    glassRow->addWidget(level);
    glassRow->addStretch();

    daylight_ = new QCheckBox(qt(texts::kDaylight), this);
    daylight_->setObjectName(QStringLiteral("daylightBox"));
    connect(daylight_, &QCheckBox::toggled, this, [this](bool on) { model_.setDaylight(on); });

    trayDay_ = new QCheckBox(qt(model_.trayDayCaption()), this);
    trayDay_->setObjectName(QStringLiteral("trayDayBox"));
    connect(trayDay_, &QCheckBox::toggled, this, [this](bool on) { model_.setTrayDay(on); });

    persianDigits_ = new QCheckBox(qt(model_.persianDigitsCaption()), this);
    persianDigits_->setObjectName(QStringLiteral("persianDigitsBox"));
    connect(persianDigits_, &QCheckBox::toggled, this,
            [this](bool on) { model_.setPersianDigits(on); });

    QGroupBox* calendar = makeCalendarGroup();

    ok_ = makeButton(this, "okButton", texts::kOk);
    ok_->setDefault(true);
    auto* defaultColour = makeButton(this, "defaultColourButton", texts::kDefaultColour);
    auto* cancel = makeButton(this, "cancelButton", texts::kCancel);
    connect(ok_, &QPushButton::clicked, this, &CColorDlgclr::pressOk);
    connect(defaultColour, &QPushButton::clicked, this, [this] {
        passed(model_.defaultColour());
        showModel();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addWidget(defaultColour);
    bottom->addWidget(cancel);
    bottom->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addWidget(group);
    layout->addLayout(glassRow);
    layout->addWidget(daylight_);
    layout->addWidget(trayDay_);
    layout->addWidget(persianDigits_);
    layout->addWidget(calendar);
    layout->addSpacing(kSpacing / 2);
    layout->addLayout(bottom);

    setTabOrder(fields_[0], fields_[1]);
    setTabOrder(fields_[1], fields_[2]);
    setTabOrder(fields_[2], preview_);
    fields_[0]->setFocus();
}

QGroupBox* CColorDlgclr::makeCalendarGroup() {
    auto* group = new QGroupBox(qt(texts::kCalendarGroup), this);
    group->setObjectName(QStringLiteral("calendarGroup"));
    shamsiRule_ =
        makeChoiceBox(group, "shamsiRuleBox", {texts::kShamsiArithmetic, texts::kShamsiOfficial});
    qamariRule_ =
        makeChoiceBox(group, "qamariRuleBox",
                      {texts::kQamariTabular, texts::kQamariUmmAlQura, texts::kQamariIran});
    qamariRule_->setItemData(static_cast<int>(QamariRuleChoice::Iran), qt(texts::kQamariIranTip),
                             Qt::ToolTipRole);
    qamariOffset_ = new widgets::NumberSpinBox(group);
    qamariOffset_->setObjectName(QStringLiteral("qamariOffsetBox"));
    qamariOffset_->setRange(-cal::kQamariDayOffsetLimit, cal::kQamariDayOffsetLimit);
    qamariOffset_->setAlignment(Qt::AlignCenter);
    // A signed number reads left to right whatever the window's direction.
    qamariOffset_->setLayoutDirection(Qt::LeftToRight);

    // Connected once the boxes hold their choices, so that filling them changes nothing.
    connect(shamsiRule_, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.setShamsiRule(static_cast<ShamsiRuleChoice>(index)); });
    connect(qamariRule_, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.setQamariRule(static_cast<QamariRuleChoice>(index)); });
    connect(qamariOffset_, &QSpinBox::valueChanged, this,
            [this](int offset) { model_.setQamariOffset(offset); });

    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(kSpacing);
    const std::array<std::pair<std::string_view, QWidget*>, 3> rows = {{
        {texts::kShamsiRule, shamsiRule_},
        {texts::kQamariRule, qamariRule_},
        {texts::kQamariOffset, qamariOffset_},
    }};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& [caption, control] = rows[static_cast<std::size_t>(row)];
        auto* label = new QLabel(qt(caption), group);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, Qt::AlignLeading);
    }
    grid->setColumnStretch(2, 1);
    return group;
}

bool CColorDlgclr::passed(const Refusal& refusal) {
    if (!refusal)
        return true;
    messages_.report(refusal->message);
    QLineEdit* field = fields_[static_cast<std::size_t>(refusal->field)];
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}

void CColorDlgclr::showModel() {
    // A field keeps what the user typed; a number the window put there shows in the digits in
    // force.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QString text = QString::fromStdU16String(model_.text(static_cast<SettingsField>(i)));
        const QString shown = ShownDigits(text);
        if (fields_[i]->text() != text && fields_[i]->text() != shown)
            fields_[i]->setText(shown);
    }
    fields_[static_cast<std::size_t>(SettingsField::Level)]->setEnabled(model_.levelEnabled());
    glass_->setChecked(model_.glass());
    daylight_->setChecked(model_.daylight());
    trayDay_->setChecked(model_.trayDay());
    persianDigits_->setChecked(model_.persianDigits());
    const RuleChoices& rules = model_.rules();
    shamsiRule_->setCurrentIndex(static_cast<int>(rules.shamsi));
    qamariRule_->setCurrentIndex(static_cast<int>(rules.qamari));
    qamariOffset_->setValue(rules.qamariOffset);
    const Rgb colour = model_.preview();
    widgets::FixColours(*preview_, QPalette::Base, QColor(colour.red, colour.green, colour.blue));
}

void CColorDlgclr::colourTyped(SettingsField field, const QString& text) {
    model_.setText(field, text.toStdU16String());
    passed(model_.showColour());
    showModel();
}

void CColorDlgclr::pressOk() {
    if (passed(model_.accept()))
        accept();
}

bool CColorDlgclr::eventFilter(QObject* watched, QEvent* event) {
    // The preview never keeps the focus: it goes on to OK, or to a field that fails its reading.
    if (watched == preview_ && event->type() == QEvent::FocusIn) {
        if (passed(model_.previewFocused()))
            ok_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tarvex::app
