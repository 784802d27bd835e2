// The main window's widgets and how they forward to the model; laid out right to left.
#include "app/tarvex_dlg.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <utility>

#include "app/looping_clip.h"
#include "app/main_texts.h"
#include "app/persian_digits.h"
#include "commands/command_texts.h"
#include "month/month_dialog.h"
#include "month/program_events.h"
#include "platform/fonts.h"
#include "platform/qt_single_shot.h"
#include "platform/qt_text.h"
#include "platform/qt_ticker.h"
#include "widgets/balloon_tip.h"
#include "widgets/day_icon.h"
#include "widgets/decorations/clips.h"
#include "widgets/fixed_colours.h"
#include "widgets/group_frame.h"
#include "widgets/program_icon.h"
#include "widgets/right_to_left.h"

namespace tarvex::app {

namespace {

namespace texts = main_texts;

constexpr std::chrono::milliseconds kTodayPeriod(100);

// Heights in logical units of the captions, the date fields, the leap marks and the today panel.
constexpr int kCaptionHeight = 14;
constexpr int kFieldHeight = 18;
constexpr int kLeapMarkHeight = 20;
constexpr int kPanelTitleHeight = 15;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Room for a date text one digit longer than the longest year, with space either side.
constexpr const char* kWidestDate = "00000/00/00";
constexpr int kFieldPadding = 28;
constexpr int kMarkPadding = 12;

// Spacing of the window, in pixels: its margins, the gap between rows and columns, and the
// extra air between the three blocks (date rows, buttons, today panel).
constexpr int kSideMargin = 14;
constexpr int kTopMargin = 6;
constexpr int kBottomMargin = 12;
constexpr int kGap = 8;
constexpr int kColumnGap = 10;
constexpr int kBlockGap = 4;
constexpr int kButtonMinWidth = 132;

struct ButtonPlace {
    const char* objectName;
    int row;
    int column;
};

// The six commands in Command order: Shamsi on the right, Miladi on the left, Qamari below.
constexpr std::array<ButtonPlace, 6> kCommandButtons = {{
    {"shamsiToMiladiButton", 0, 0},
    {"miladiToShamsiButton", 0, 1},
    {"shamsiToQamariButton", 1, 0},
    {"miladiToQamariButton", 1, 1},
    {"qamariToShamsiButton", 2, 0},
    {"qamariToMiladiButton", 2, 1},
}};
constexpr std::size_t kRefreshIndex = kButtonCount - 1;

QColor colorOf(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& color,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLineEdit* makeField(QWidget* parent, const char* name, bool readOnly) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(FontOfHeight(kFieldHeight));
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(readOnly);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(qt(kWidestDate)) + kFieldPadding);
    return field;
}

}  // namespace

CTarvexDlg::CTarvexDlg(MainWindowServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services),
      ownMessages_(services.messages, *this),
      messages_(ownMessages_, [this] { showFields(); }),
      model_(services.settings, services.clock, messages_),
      ownTodayTicker_(services.todayTicker ? nullptr : std::make_unique<QtTicker>()),
      todayTicker_(services.todayTicker ? *services.todayTicker : *ownTodayTicker_),
      ownDateChangeWait_(services.dateChangeWait ? nullptr : std::make_unique<QtSingleShot>()),
      dateChange_(services.clock,
                  services.dateChangeWait ? *services.dateChangeWait : *ownDateChangeWait_,
                  [this] { showTrayDay(); }) {
    setObjectName(QStringLiteral("CTarvexDlg"));
    // The digits of every window, this one first.
    ShowPersianDigits(PersianDigitsOn(services.settings));
    setLayoutDirection(Qt::RightToLeft);
    setFont(WindowFont());

    widgets::FixColours(*this, QPalette::Window, colorOf(model_.background()));
    setAutoFillBackground(true);
    widgets::FrameGroupsPlainly(*this);
    setWindowIcon(widgets::ProgramIcon(widgets::IconId::Window));

    buildWindow();
    buildMenus();
    orderTabs();
    balloon_ = new widgets::BalloonTip(this);
    balloon_->hide();

    todayTicker_.onTick([this] { fillToday(); });
    applyLanguage();
    clip_->playLoop(deco::kMainWindowClip);
    applyGlass();
    fillToday();
    showFields();
    input_->setFocus();

    connect(&services_.tray, &Tray::showRequested, this, &CTarvexDlg::showFromTray);
    connect(&services_.tray, &Tray::exitRequested, this, &CTarvexDlg::exitFromTray);
    connect(&services_.tray, &Tray::monthRequested, this, &CTarvexDlg::openMonthWindow);
}

CTarvexDlg::~CTarvexDlg() = default;

void CTarvexDlg::buildWindow() {
    auto* top = new QHBoxLayout;
    clip_ = MakeMainWindowClip(this);
    top->addWidget(clip_);
    top->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kSideMargin, kTopMargin, kSideMargin, kBottomMargin);
    layout->setSpacing(kGap);
    layout->addLayout(top);
    layout->addWidget(buildDateRows());
    layout->addSpacing(kBlockGap);
    layout->addWidget(buildButtons());
    layout->addSpacing(kBlockGap);
    layout->addWidget(buildTodayPanel());
}

QWidget* CTarvexDlg::buildDateRows() {
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kGap);

    const QFont captionFont = FontOfHeight(kCaptionHeight);
    const QFont markFont = FontOfHeight(kLeapMarkHeight);
    const Qt::Alignment leading = widgets::ReadingSide(*this);
    inputCaption_ = makeLabel(rows, "inputCaption", captionFont, kBlue, leading);
    resultCaption_ = makeLabel(rows, "resultCaption", captionFont, kBlue, leading);
    weekdayCaption_ = makeLabel(rows, "weekdayCaption", captionFont, kBlue, leading);
    weekdayCaption_->setText(qt(texts::kWeekdayCaption));
    englishDate_ = makeLabel(rows, "englishDateLabel", font(), kBlue, leading);
    englishResult_ = makeLabel(rows, "englishResultLabel", font(), kBlue, leading);
    englishWeekday_ = makeLabel(rows, "englishWeekdayLabel", font(), kBlue, leading);
    englishDate_->setText(qt(texts::kEnglishDateLabel));
    englishResult_->setText(qt(texts::kEnglishResultLabel));
    englishWeekday_->setText(qt(texts::kEnglishWeekdayLabel));

    input_ = makeField(rows, "inputField", false);
    result_ = makeField(rows, "resultField", true);
    weekday_ = makeField(rows, "weekdayField", true);
    weekday_->setLayoutDirection(Qt::LeftToRight);

    inputLeapMark_ = makeLabel(rows, "inputLeapMark", markFont, kBlue, Qt::AlignHCenter);
    resultLeapMark_ = makeLabel(rows, "resultLeapMark", markFont, kBlue, Qt::AlignHCenter);
    // The marks keep their room while empty, so the fields do not move when one appears.
    const int markWidth =
        inputLeapMark_->fontMetrics().horizontalAdvance(qt(command_texts::kLeapMark)) +
        kMarkPadding;
    inputLeapMark_->setMinimumWidth(markWidth);
    resultLeapMark_->setMinimumWidth(markWidth);

    const std::array<std::array<QWidget*, 3>, 3> cells = {{
        {inputCaption_, input_, inputLeapMark_},
        {resultCaption_, result_, resultLeapMark_},
        {weekdayCaption_, weekday_, nullptr},
    }};
    const std::array<QLabel*, 3> english = {englishDate_, englishResult_, englishWeekday_};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(cells[row][0], row, 0);
        grid->addWidget(english[row], row, 0);
        grid->addWidget(cells[row][1], row, 1);
        if (cells[row][2] != nullptr)
            grid->addWidget(cells[row][2], row, 2);
    }
    grid->setColumnStretch(1, 1);
    keepCaptionRoom(grid);
    return rows;
}

void CTarvexDlg::keepCaptionRoom(QGridLayout* grid) {
    // The caption column is as wide as the widest caption either language can show, so the
    // window keeps its size whichever captions a conversion puts up.
    int widest = 0;
    for (const std::string_view caption : kRowCaptions) {
        inputCaption_->setText(qt(caption));
        widest = std::max(widest, inputCaption_->sizeHint().width());
    }
    inputCaption_->clear();
    for (QLabel* label : {weekdayCaption_, englishDate_, englishResult_, englishWeekday_})
        widest = std::max(widest, label->sizeHint().width());
    grid->setColumnMinimumWidth(0, widest);
}

void CTarvexDlg::orderTabs() {
    // Reading order: the three fields top to bottom, then the buttons row by row, each row from
    // its right-hand button, then the refresh.
    QWidget* previous = input_;
    for (QWidget* next : {static_cast<QWidget*>(result_), static_cast<QWidget*>(weekday_)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    for (QPushButton* button : buttons_) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

QWidget* CTarvexDlg::buildButtons() {
    auto* block = new QWidget(this);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kGap);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    for (std::size_t i = 0; i < kCommandButtons.size(); ++i) {
        auto* button = new QPushButton(block);
        button->setObjectName(QString::fromLatin1(kCommandButtons[i].objectName));
        button->setMinimumWidth(DesktopSized(kButtonMinWidth));
        button->setCursor(Qt::PointingHandCursor);
        grid->addWidget(button, kCommandButtons[i].row, kCommandButtons[i].column + 1);
        const auto command = static_cast<Command>(i);
        connect(button, &QPushButton::clicked, this, [this, command] { runCommand(command); });
        buttons_[i] = button;
    }
    buttons_[0]->setDefault(true);

    auto* refresh = new QPushButton(block);
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setAutoDefault(false);
    grid->addWidget(refresh, 3, 1, 1, 2);
    connect(refresh, &QPushButton::clicked, this, &CTarvexDlg::refreshFields);
    buttons_[kRefreshIndex] = refresh;
    return block;
}

QGroupBox* CTarvexDlg::buildTodayPanel() {
    auto* panel = new QGroupBox(qt(texts::kTodayPanel), this);
    panel->setObjectName(QStringLiteral("todayPanel"));
    panel->setFont(FontOfHeight(kPanelTitleHeight));
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(kColumnGap);
    grid->setVerticalSpacing(kBlockGap);
    const QFont windowFont = WindowFont();
    const std::array<std::string_view, 3> captions = {texts::kTodayShamsi, texts::kTodayQamari,
                                                      texts::kTodayMiladi};
    const std::array<const char*, 3> captionNames = {"todayShamsiCaption", "todayQamariCaption",
                                                     "todayMiladiCaption"};
    const std::array<const char*, 3> valueNames = {"todayShamsiValue", "todayQamariValue",
                                                   "todayMiladiValue"};
    std::array<QLabel*, 3> values{};
    for (int column = 0; column < 3; ++column) {
        QLabel* caption =
            makeLabel(panel, captionNames[column], windowFont, kRed, Qt::AlignHCenter);
        caption->setText(qt(captions[column]));
        values[column] = makeLabel(panel, valueNames[column], windowFont,
                                   palette().color(QPalette::WindowText), Qt::AlignHCenter);
        // Dates are digits and slashes: read left to right whatever the window's direction.
        values[column]->setLayoutDirection(Qt::LeftToRight);
        grid->addWidget(caption, 0, column);
        grid->addWidget(values[column], 1, column);
        grid->setColumnStretch(column, 1);
    }
    todayShamsi_ = values[0];
    todayQamari_ = values[1];
    todayMiladi_ = values[2];
    return panel;
}

void CTarvexDlg::buildMenus() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setLayoutDirection(Qt::RightToLeft);
    // The bar stands on the window's colour and draws its items in the button text colour.
    widgets::FixTextColour(*bar, QPalette::ButtonText);
    QMenu* tools = bar->addMenu(qt(texts::kToolsMenu));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    QMenu* help = bar->addMenu(qt(texts::kHelpMenu));
    help->setObjectName(QStringLiteral("helpMenu"));
    for (const MenuItem& item : kMenuItems) {
        QMenu* menu = item.menu == Menu::Tools ? tools : help;
        if (item.separatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(qt(item.text));
        action->setObjectName(QString::fromLatin1(item.objectName));
        const MenuCommand command = item.command;
        connect(action, &QAction::triggered, this, [this, command] {
            emit toolChosen(command);
            openTool(command);
        });
    }
    layout()->setMenuBar(bar);
}

void CTarvexDlg::applyLanguage() {
    const LanguageView view = model_.languageView();
    setWindowTitle(qt(view.title));
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setText(qt(view.buttons[i]));
    for (QLabel* label : {englishDate_, englishResult_, englishWeekday_}) {
        label->setVisible(view.english);
    }
    for (QLabel* label : {inputCaption_, resultCaption_, weekdayCaption_}) {
        label->setVisible(!view.english);
    }
    // A screen reader calls each field by the caption beside it. The Persian captions of the two
    // date rows turn into calendar names after a conversion: those fields keep their first
    // captions as names and tell the calendar as their description (see showFields).
    const std::array<QLabel*, 3> shown =
        view.english ? std::array<QLabel*, 3>{englishDate_, englishResult_, englishWeekday_}
                     : std::array<QLabel*, 3>{inputCaption_, resultCaption_, weekdayCaption_};
    const std::array<QLineEdit*, 3> fields = {input_, result_, weekday_};
    for (std::size_t row = 0; row < fields.size(); ++row) shown[row]->setBuddy(fields[row]);
    if (!view.english) {
        input_->setAccessibleName(qt(command_texts::kInputCaptionStart));
        result_->setAccessibleName(qt(command_texts::kResultCaptionStart));
    }
}

void CTarvexDlg::applyGlass() {
    if (const std::optional<int> opacity = model_.glassOpacity()) {
        setWindowOpacity(*opacity / 255.0);
    }
}

void CTarvexDlg::runCommand(Command command) {
    balloon_->hide();
    const std::optional<std::string> balloon =
        model_.press(command, input_->text().toStdU16String());
    showFields();
    if (balloon && !balloon->empty()) {
        balloon_->showBeside(result_, frameGeometry(), QString(), qt(*balloon),
                             widgets::ProgramIcon(widgets::IconId::Window));
    }
}

void CTarvexDlg::refreshFields() {
    balloon_->hide();
    model_.refresh();
    showFields();
}

void CTarvexDlg::showFields() {
    const MainFields& fields = model_.fields();
    const QString input = QString::fromStdU16String(fields.input);
    if (input_->text() != input)
        input_->setText(input);
    result_->setText(qt(fields.result));
    weekday_->setText(qt(fields.weekday));
    inputCaption_->setText(qt(fields.inputCaption));
    resultCaption_->setText(qt(fields.resultCaption));
    if (!inputCaption_->isHidden()) {
        for (const auto& [field, caption] :
             {std::pair{input_, inputCaption_}, std::pair{result_, resultCaption_}}) {
            const QString calendar = caption->text().trimmed();
            field->setAccessibleDescription(calendar == field->accessibleName() ? QString()
                                                                                : calendar);
        }
    }
    inputLeapMark_->setText(qt(fields.inputLeapMark));
    resultLeapMark_->setText(qt(fields.resultLeapMark));
    widgets::FixColours(*weekday_, QPalette::Base, colorOf(model_.weekdayBackground()));
}

void CTarvexDlg::fillToday() {
    const TodayDates today = model_.today();
    todayShamsi_->setText(qt(today.shamsi));
    todayQamari_->setText(qt(today.qamari));
    todayMiladi_->setText(qt(today.miladi));
}

void CTarvexDlg::keyPressEvent(QKeyEvent* event) {
    // Escape would reject the dialog; the main window ends only through its close box or the
    // tray's exit item.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Enter on a focused button presses that button; the conversion buttons do so themselves,
    // the refresh button (never the default) leaves it to the window. Elsewhere Enter presses
    // the default, Shamsi to Miladi.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        focusWidget() == buttons_[kRefreshIndex]) {
        event->accept();
        buttons_[kRefreshIndex]->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CTarvexDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized() && isVisible())
        goToTray();
    followToday();
}

void CTarvexDlg::followToday() {
    const bool seen = isVisible() && !isMinimized();
    if (seen == todayTicker_.isRunning())
        return;
    if (!seen) {
        todayTicker_.stop();
        return;
    }
    // Whatever happened meanwhile (midnight, the clock or the time zone set, a suspend), the
    // panel shows today as the window comes back.
    fillToday();
    todayTicker_.start(kTodayPeriod);
}

void CTarvexDlg::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    followToday();
}

void CTarvexDlg::goToTray() {
    // Without a notification area the window stays minimised where the task bar can reach it.
    if (!services_.tray.available())
        return;
    // The tooltip is today's Shamsi date at the first minimising; later ones keep that icon.
    if (!services_.tray.placed())
        services_.tray.place(qt(model_.today().shamsi));
    // A tool window open over this one goes too. It is minimised, not hidden: hiding a modal
    // window would end it as if cancelled.
    for (QWidget* window : windowsOver())
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    // The window manager places a window that was never moved anew each time it is shown; a
    // position of its own brings it back where it was.
    move(pos());
    hide();
}

void CTarvexDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    followToday();
    // With the day on it the icon is placed as the window first shows, so that the day is in the
    // panel while the program runs.
    if (!shownOnce_) {
        shownOnce_ = true;
        applyTrayDay();
    }
}

void CTarvexDlg::applyTrayDay() {
    Tray& tray = services_.tray;
    if (!model_.trayDayOn()) {
        dateChange_.stop();
        // Back to the icon of minimising: the program's picture and today's Shamsi date.
        if (dayOnTray_)
            tray.setLook(QIcon(), qt(model_.today().shamsi));
        dayOnTray_ = false;
        return;
    }
    if (!tray.available())
        return;
    const QString tooltip = showTrayDay();
    if (!tray.placed())
        tray.place(tooltip);
    dateChange_.start();
}

QString CTarvexDlg::showTrayDay() {
    const TrayDayView view = model_.trayDay();
    const QString tooltip = qt(view.tooltip);
    // A date the engine refuses has no day: the program's own picture stands in.
    services_.tray.setLook(view.day.empty() ? QIcon() : widgets::DayIcon(qt(view.day)), tooltip);
    dayOnTray_ = true;
    return tooltip;
}

void CTarvexDlg::showFromTray() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Owners first, so the window last opened ends on top and active.
    for (QWidget* window : windowsOver()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->activateWindow();
    }
    clip_->playLoop(deco::kMainWindowClip);
}

std::vector<QWidget*> CTarvexDlg::windowsOver() const {
    // The dialogs this window owns, directly or through another one (a tool window and its
    // message box), ordered by how deep they are owned.
    std::vector<std::pair<int, QWidget*>> owned;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) == nullptr || !window->isVisible())
            continue;
        int depth = 0;
        for (const QWidget* owner = window->parentWidget(); owner != nullptr;
             owner = owner->parentWidget()) {
            ++depth;
            if (owner == this) {
                owned.emplace_back(depth, window);
                break;
            }
        }
    }
    std::ranges::stable_sort(owned, {}, &std::pair<int, QWidget*>::first);
    std::vector<QWidget*> windows;
    for (const auto& entry : owned) windows.push_back(entry.second);
    return windows;
}

void CTarvexDlg::exitFromTray() {
    services_.tray.remove();
    services_.ending.end(kExitFromTray);
}

void CTarvexDlg::closeEvent(QCloseEvent* event) {
    clip_->stop();
    if (services_.tray.placed())
        services_.tray.remove();
    event->accept();
    services_.ending.end(kExitFromWindow);
}

}  // namespace tarvex::app
