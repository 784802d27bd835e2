// The month window's widgets: a header, the paging buttons, the grid of day cells and the chosen
// day's pane, all filled from the model; the keys, the wheel and a click move the chosen day.
#include "month/month_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "calendar/miladi_rule.h"
#include "platform/atomic_file_writer.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/qt_save_file_chooser.h"
#include "platform/qt_single_shot.h"
#include "platform/qt_text.h"
#include "widgets/number_spin_box.h"
#include "widgets/program_icon.h"

namespace tarvex::month {

namespace {

namespace texts = month_texts;

// The Shamsi day is half again the window font, the Miladi and Qamari days four fifths of it.
constexpr double kLargeScale = 1.5;
constexpr double kSmallScale = 0.8;
// Room around a cell's numbers, in pixels of the window font's height.
constexpr double kCellPadding = 0.3;
// A neighbouring month's day is drawn faint; the small numbers are a little lighter than the
// large one.
constexpr double kDimAlpha = 0.38;
constexpr double kSmallAlpha = 0.72;
// The chosen day's fill: the selection colour, light enough for the numbers to read through it.
constexpr int kChosenFillAlpha = 70;
constexpr int kTodayFrameWidth = 2;
constexpr int kWheelStep = 120;  // one notch of a mouse wheel
constexpr int kDaysInWeekStep = kDaysInWeek;
// The chosen day's pane is at least this many widths of the letter M wide, and as wide as its
// longest date.
constexpr int kPaneEms = 16;
// A cell is at least this many widths of its large number "30".
constexpr double kCellWidthInNumbers = 1.9;

QFont Scaled(const QFont& base, double scale, bool bold) {
    QFont font(base);
    font.setPointSizeF(base.pointSizeF() * scale);
    font.setBold(bold);
    return font;
}

// Red that reads on the window's background: deep on a light one, soft on a dark one.
QColor HolidayRed(const QPalette& palette) {
    constexpr int kMidLightness = 128;
    return palette.color(QPalette::Window).lightness() < kMidLightness ? QColor(255, 120, 110)
                                                                       : QColor(200, 24, 24);
}

QColor WithAlpha(QColor colour, double alpha) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

// One chevron, or two for a year, pointing right or left, in the button's text colour.
QIcon ChevronIcon(bool pointsRight, bool doubled, const QColor& ink, int side) {
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(ink, std::max(1.5, side / 9.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal half = side / 2.0;
    const qreal depth = side * 0.22;  // how far a chevron's point stands from its arms
    const qreal reach = side * 0.3;   // half the height of its arms
    const qreal gap = doubled ? side * 0.14 : 0;
    for (const qreal shift : {-gap, gap}) {
        const qreal tip = half + shift + (pointsRight ? depth / 2 : -depth / 2);
        const qreal arms = pointsRight ? tip - depth : tip + depth;
        QPainterPath chevron;
        chevron.moveTo(arms, half - reach);
        chevron.lineTo(tip, half);
        chevron.lineTo(arms, half + reach);
        painter.drawPath(chevron);
        if (!doubled)
            break;
    }
    return QIcon(picture);
}

QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label whose text wraps. The ends of some Persian letters (the tail of a final ze or re)
// reach past the advance of the line's last glyph; a line that just fills the label would lose
// them, so the text keeps a quarter em from either side.
QLabel* NewWrappedLabel(QWidget* parent, const char* name) {
    QLabel* label = NewLabel(parent, name);
    label->setWordWrap(true);
    const int side = label->fontMetrics().horizontalAdvance(QLatin1Char('M')) / 4;
    label->setContentsMargins(side, 0, side, 0);
    return label;
}

QToolButton* NewButton(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

}  // namespace

// One day of the grid: the Shamsi day large, the Miladi and Qamari days small beneath it. The
// chosen cell alone takes focus from the Tab key, so that the keys move the day and a screen
// reader reads each day as it is chosen.
class DayCell final : public QAbstractButton {
  public:
    DayCell(MonthDialog& window, int index)
        : QAbstractButton(&window), window_(window), index_(index) {
        setObjectName(QStringLiteral("day%1").arg(index));
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        takeFonts();
    }

    void display(const CellView& view) {
        view_ = view;
        setEnabled(view.inRange);
        setAccessibleName(qt(view.accessibleName));
        setFocusPolicy(view.chosen ? Qt::StrongFocus : Qt::NoFocus);
        update();
    }

    QSize sizeHint() const override {
        const QFontMetrics large(largeFont_);
        const QFontMetrics small(smallFont_);
        const int padding = static_cast<int>(fontMetrics().height() * kCellPadding);
        const int width =
            std::max(static_cast<int>(large.horizontalAdvance(qt("30")) * kCellWidthInNumbers),
                     2 * small.horizontalAdvance(qt("30")) + 2 * padding);
        return {width + 2 * padding, large.height() + small.height() + 2 * padding};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!view_.inRange)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colours = palette();
        const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const double radius = fontMetrics().height() * kCellPadding;
        if (view_.chosen) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(
                WithAlpha(colours.color(QPalette::Highlight), kChosenFillAlpha / 255.0));
            painter.drawRoundedRect(box, radius, radius);
        }
        if (view_.today) {
            painter.setPen(QPen(colours.color(QPalette::Highlight), kTodayFrameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box, radius, radius);
        }
        const double dim = view_.inMonth ? 1.0 : kDimAlpha;
        const QColor text = colours.color(QPalette::WindowText);
        const QColor main = WithAlpha(view_.red ? HolidayRed(colours) : text, dim);

        const int padding = static_cast<int>(fontMetrics().height() * kCellPadding);
        const int smallHeight = smallHeight_;
        const QRect inner = rect().adjusted(padding, padding / 2, -padding, -padding / 2);
        const QRect top = inner.adjusted(0, 0, 0, -smallHeight);
        const QRect bottom(inner.left(), inner.bottom() - smallHeight, inner.width(), smallHeight);

        painter.setFont(largeFont_);
        painter.setPen(main);
        painter.drawText(top, Qt::AlignCenter, qt(view_.shamsiDay));
        painter.setFont(smallFont_);
        painter.setPen(WithAlpha(view_.red ? main : text, dim * kSmallAlpha));
        // The Miladi day stands at the left and the Qamari day at the right in either direction:
        // the sides the two calendars are written from.
        painter.drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter, qt(view_.miladiDay));
        painter.drawText(bottom, Qt::AlignRight | Qt::AlignVCenter, qt(view_.qamariDay));
        if (hasFocus()) {
            painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), radius, radius);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        // The menu key, and Shift+F10 as desktops take it, open the day's menu at the day.
        const bool menuKey =
            event->key() == Qt::Key_Menu ||
            (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
        if (menuKey && view_.inRange) {
            window_.showDayMenu(index_, mapToGlobal(rect().center()));
            return;
        }
        if (!window_.moveByKey(event->key(), event->modifiers()))
            QAbstractButton::keyPressEvent(event);
    }

    // The right button and the menu key: the menu of this day, which the click chooses first.
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (!view_.inRange)
            return;
        const QPoint at = event->reason() == QContextMenuEvent::Mouse
                              ? event->globalPos()
                              : mapToGlobal(rect().center());
        window_.showDayMenu(index_, at);
        event->accept();
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            takeFonts();
        QAbstractButton::changeEvent(event);
    }

  private:
    // The two sizes of numbers, made once for the window's font rather than at every paint.
    void takeFonts() {
        largeFont_ = Scaled(font(), kLargeScale, true);
        smallFont_ = Scaled(font(), kSmallScale, false);
        smallHeight_ = QFontMetrics(smallFont_).height();
    }

    MonthDialog& window_;
    int index_;
    CellView view_;
    QFont largeFont_;
    QFont smallFont_;
    int smallHeight_ = 0;
};

// The program's own save dialog, writer and message box for the calendar files.
struct MonthDialog::OwnSaving {
    explicit OwnSaving(QWidget* owner, const QString& title)
        : chooser(texts::kCalendarFileTypes, texts::kCalendarFileExtension, owner),
          boxes(title),
          messages(boxes, *owner) {}
    QtSaveFileChooser chooser;
    AtomicFileWriter files;
    // The save's messages stand over the month window.
    ModalMessageBox boxes;
    OwnedReporter messages;
};

MonthDialog::MonthDialog(const cal::Rules& rules, Language language, const EventIndex& events,
                         const Clock& clock, QWidget* parent, std::unique_ptr<SingleShot> midnight)
    : QDialog(parent, Qt::Window),
      clock_(clock),
      model_(rules, language, events, todayOfClock()),
      midnight_(midnight ? std::move(midnight) : std::make_unique<QtSingleShot>()),
      dateChange_(clock, *midnight_, [this] { dateChanged(); }) {
    setObjectName(QStringLiteral("MonthDialog"));
    setWindowIcon(widgets::ProgramIcon(widgets::IconId::Window));
    setFont(WindowFont());
    build();
    applyLanguage();
    refresh(true);
    dateChange_.start();
}

MonthDialog::~MonthDialog() = default;

void MonthDialog::build() {
    // The grid with its header at the reading line's start, the chosen day's pane after it.
    auto* layout = new QHBoxLayout(this);
    auto* calendar = new QVBoxLayout;

    // The header: the paging buttons at either side of the month's name, the earlier ones at
    // the start of the reading line.
    auto* header = new QHBoxLayout;
    previousYear_ = NewButton(this, "previousYear");
    previousMonth_ = NewButton(this, "previousMonth");
    nextMonth_ = NewButton(this, "nextMonth");
    nextYear_ = NewButton(this, "nextYear");
    const int buttonSide = fontMetrics().height() * 2;
    for (QToolButton* button : {previousYear_, previousMonth_, nextMonth_, nextYear_})
        button->setFixedSize(buttonSide, buttonSide);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    title_ = NewLabel(this, "title");
    title_->setFont(Scaled(font(), kLargeScale, true));
    miladiSpan_ = NewLabel(this, "miladiSpan");
    qamariSpan_ = NewLabel(this, "qamariSpan");
    for (QLabel* label : {title_, miladiSpan_, qamariSpan_}) {
        label->setAlignment(Qt::AlignCenter);
        names->addWidget(label);
    }
    header->addWidget(previousYear_);
    header->addWidget(previousMonth_);
    header->addStretch();
    header->addLayout(names);
    header->addStretch();
    header->addWidget(nextMonth_);
    header->addWidget(nextYear_);
    calendar->addLayout(header);

    connect(previousYear_, &QToolButton::clicked, this, [this] {
        model_.moveYears(-1);
        refresh(false);
    });
    connect(previousMonth_, &QToolButton::clicked, this, [this] {
        model_.moveMonths(-1);
        refresh(false);
    });
    connect(nextMonth_, &QToolButton::clicked, this, [this] {
        model_.moveMonths(1);
        refresh(false);
    });
    connect(nextYear_, &QToolButton::clicked, this, [this] {
        model_.moveYears(1);
        refresh(false);
    });

    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    for (int column = 0; column < kDaysInWeek; ++column) {
        heads_[column] = NewLabel(this, "weekdayHead");
        heads_[column]->setAlignment(Qt::AlignCenter);
        grid->addWidget(heads_[column], 0, column);
    }
    for (int i = 0; i < kCellsOnPage; ++i) {
        cells_[i] = new DayCell(*this, i);
        grid->addWidget(cells_[i], 1 + i / kDaysInWeek, i % kDaysInWeek);
        connect(cells_[i], &QAbstractButton::clicked, this, [this, i] {
            model_.chooseCell(i);
            refresh(true);
        });
    }
    calendar->addLayout(grid, 1);

    // Under another Qamari rule than Iran's: which rule the lunar days follow, and Iran's offered.
    auto* note = new QHBoxLayout;
    lunarNote_ = NewWrappedLabel(this, "lunarRuleNote");
    useIranRule_ = new QToolButton(this);
    useIranRule_->setObjectName(QStringLiteral("useIranRule"));
    connect(useIranRule_, &QToolButton::clicked, this, &MonthDialog::iranRuleRequested);
    note->addWidget(lunarNote_, 1);
    note->addWidget(useIranRule_);
    calendar->addLayout(note);
    layout->addLayout(calendar, 1);

    // The chosen day: its weekday and three dates, its animal year and its events, and the
    // button back to today.
    auto* pane = new QVBoxLayout;
    auto* dates = new QFormLayout;
    weekdayCaption_ = NewLabel(this, "weekdayCaption");
    shamsiCaption_ = NewLabel(this, "shamsiCaption");
    miladiCaption_ = NewLabel(this, "miladiCaption");
    qamariCaption_ = NewLabel(this, "qamariCaption");
    weekday_ = NewLabel(this, "chosenWeekday");
    weekday_->setFont(Scaled(font(), 1.0, true));
    shamsi_ = NewLabel(this, "chosenShamsi");
    miladi_ = NewLabel(this, "chosenMiladi");
    qamari_ = NewLabel(this, "chosenQamari");
    animal_ = NewLabel(this, "chosenAnimal");
    dates->addRow(weekdayCaption_, weekday_);
    dates->addRow(shamsiCaption_, shamsi_);
    dates->addRow(miladiCaption_, miladi_);
    dates->addRow(qamariCaption_, qamari_);
    pane->addSpacing(buttonSide / 2);
    pane->addLayout(dates);
    pane->addWidget(animal_);
    pane->addSpacing(fontMetrics().height());
    eventsCaption_ = NewLabel(this, "eventsCaption");
    eventsCaption_->setFont(Scaled(font(), 1.0, true));
    pane->addWidget(eventsCaption_);
    events_ = new QVBoxLayout;
    pane->addLayout(events_);
    pane->addStretch();
    today_ = new QToolButton(this);
    today_->setObjectName(QStringLiteral("today"));
    today_->setFocusPolicy(Qt::TabFocus);
    connect(today_, &QToolButton::clicked, this, [this] {
        model_.goToday();
        refresh(true);
    });
    auto* foot = new QHBoxLayout;
    foot->addWidget(today_);
    foot->addStretch();
    pane->addLayout(foot);
    dayMenu_ = new QMenu(this);
    dayMenu_->setObjectName(QStringLiteral("dayMenu"));
    addToCalendar_ = dayMenu_->addAction(QString());
    addToCalendar_->setObjectName(QStringLiteral("addToCalendar"));
    holidaysToCalendar_ = dayMenu_->addAction(QString());
    holidaysToCalendar_->setObjectName(QStringLiteral("holidaysToCalendar"));
    // Queued, so that the menu has closed before the window it opens.
    connect(addToCalendar_, &QAction::triggered, this, &MonthDialog::addChosenDayToCalendar,
            Qt::QueuedConnection);
    connect(holidaysToCalendar_, &QAction::triggered, this, &MonthDialog::addHolidaysToCalendar,
            Qt::QueuedConnection);

    // The pane keeps its width for the longer titles, so that it does not jump as days are
    // chosen.
    auto* paneBox = new QWidget(this);
    paneBox->setObjectName(QStringLiteral("chosenDay"));
    paneBox->setLayout(pane);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    pane->addStrut(em * kPaneEms);
    layout->addSpacing(em);
    layout->addWidget(paneBox);
}

void MonthDialog::applyLanguage() {
    const bool english = model_.english();
    setLayoutDirection(english ? Qt::LeftToRight : Qt::RightToLeft);
    setWindowTitle(qt(model_.text(texts::kWindowTitle)));
    // The arrows point outwards, the earlier months towards the reading line's start: to the
    // right in a right-to-left window. They are drawn, not written, so that no text direction
    // turns them.
    const bool earlierPointRight = !english;
    const QColor ink = palette().color(QPalette::ButtonText);
    const int side = fontMetrics().height();
    previousYear_->setIcon(ChevronIcon(earlierPointRight, true, ink, side));
    previousMonth_->setIcon(ChevronIcon(earlierPointRight, false, ink, side));
    nextMonth_->setIcon(ChevronIcon(!earlierPointRight, false, ink, side));
    nextYear_->setIcon(ChevronIcon(!earlierPointRight, true, ink, side));
    for (QToolButton* button : {previousYear_, previousMonth_, nextMonth_, nextYear_})
        button->setIconSize(QSize(side, side));
    const std::pair<QToolButton*, const texts::Pair*> tips[] = {
        {previousYear_, &texts::kPreviousYear},
        {previousMonth_, &texts::kPreviousMonth},
        {nextMonth_, &texts::kNextMonth},
        {nextYear_, &texts::kNextYear},
    };
    for (const auto& [button, text] : tips) {
        button->setToolTip(qt(model_.text(*text)));
        button->setAccessibleName(qt(model_.text(*text)));
    }
    today_->setText(qt(model_.text(texts::kToday)));
    weekdayCaption_->setText(qt(model_.text(texts::kWeekdayCaption)));
    shamsiCaption_->setText(qt(model_.text(texts::kShamsiCaption)));
    miladiCaption_->setText(qt(model_.text(texts::kMiladiCaption)));
    qamariCaption_->setText(qt(model_.text(texts::kQamariCaption)));
    eventsCaption_->setText(qt(model_.text(texts::kEventsCaption)));
    useIranRule_->setText(qt(model_.text(texts::kUseIranRule)));
    useIranRule_->setToolTip(qt(model_.text(texts::kUseIranRuleTip)));
    addToCalendar_->setText(qt(model_.text(texts::kAddToCalendar)));
    holidaysToCalendar_->setText(qt(model_.text(texts::kHolidaysToCalendar)));
    dayMenu_->setLayoutDirection(layoutDirection());
    // The date lines keep the width of the longest date of the language, so that the pane does
    // not jump as days are chosen.
    int widest = 0;
    for (const std::string& date : model_.widestDates())
        widest = std::max(widest, fontMetrics().horizontalAdvance(qt(date)));
    for (QLabel* date : {shamsi_, miladi_, qamari_}) date->setMinimumWidth(widest);
}

void MonthDialog::refresh(bool focusChosen) {
    const MonthView& view = model_.view();
    title_->setText(qt(view.title));
    miladiSpan_->setText(qt(view.miladiSpan));
    qamariSpan_->setText(qt(view.qamariSpan));
    for (int column = 0; column < kDaysInWeek; ++column) {
        heads_[column]->setText(qt(view.weekdayHeads[column]));
        // Friday's head is red like its days.
        QPalette colours = heads_[column]->palette();
        if (column == kDaysInWeek - 1)
            colours.setColor(QPalette::WindowText, HolidayRed(palette()));
        heads_[column]->setPalette(colours);
    }
    for (int i = 0; i < kCellsOnPage; ++i) cells_[i]->display(view.cells[i]);
    if (focusChosen || (focusWidget() != nullptr && dynamic_cast<DayCell*>(focusWidget())))
        cells_[view.chosenCell]->setFocus(Qt::OtherFocusReason);

    lunarNote_->setText(qt(view.lunarRuleNote));
    lunarNote_->setVisible(!view.lunarRuleNote.empty());
    useIranRule_->setVisible(!view.lunarRuleNote.empty());

    const ChosenDayView& chosen = view.chosen;
    weekday_->setText(qt(chosen.weekday));
    shamsi_->setText(qt(chosen.shamsi));
    miladi_->setText(qt(chosen.miladi));
    qamari_->setText(qt(chosen.qamari));
    animal_->setText(qt(chosen.animal));
    while (QLayoutItem* item = events_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (chosen.events.empty()) {
        QLabel* none = NewLabel(this, "noEvents");
        none->setText(qt(model_.text(texts::kNoEvents)));
        none->setEnabled(false);
        events_->addWidget(none);
    }
    for (const EventLine& line : chosen.events) {
        QLabel* label = NewWrappedLabel(this, line.holiday ? "holidayEvent" : "event");
        QString text = qt(line.title);
        if (line.holiday) {
            text += QStringLiteral(" (") + qt(model_.text(texts::kHoliday)) + QLatin1Char(')');
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, HolidayRed(palette()));
            label->setPalette(colours);
        }
        label->setText(text);
        events_->addWidget(label);
    }
}

bool MonthDialog::moveByKey(int key, Qt::KeyboardModifiers modifiers) {
    // Left and right follow the reading direction: towards the reading's end is a later day.
    const int later = layoutDirection() == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    const int earlier = later == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    const bool byYear = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    if (key == later)
        model_.moveDays(1);
    else if (key == earlier)
        model_.moveDays(-1);
    else if (key == Qt::Key_Down)
        model_.moveDays(kDaysInWeekStep);
    else if (key == Qt::Key_Up)
        model_.moveDays(-kDaysInWeekStep);
    else if (key == Qt::Key_PageDown)
        byYear ? model_.moveYears(1) : model_.moveMonths(1);
    else if (key == Qt::Key_PageUp)
        byYear ? model_.moveYears(-1) : model_.moveMonths(-1);
    else if (key == Qt::Key_Home)
        model_.goToday();
    else
        return false;
    refresh(true);
    return true;
}

void MonthDialog::wheelEvent(QWheelEvent* event) {
    // A notch away from the user turns to the month before, as a page is turned back.
    wheelTurn_ += event->angleDelta().y();
    const int notches = wheelTurn_ / kWheelStep;
    wheelTurn_ -= notches * kWheelStep;
    if (notches != 0) {
        model_.moveMonths(-notches);
        refresh(false);
    }
    event->accept();
}

void MonthDialog::changeEvent(QEvent* event) {
    // A new desktop palette (a dark theme turned on) recolours the arrows, the red heads and the
    // events.
    if (event->type() == QEvent::PaletteChange) {
        applyLanguage();
        refresh(false);
    }
    QDialog::changeEvent(event);
}

void MonthDialog::follow(const cal::Rules& rules, Language language) {
    model_.setRules(rules);
    model_.setLanguage(language);
    applyLanguage();
    refresh(false);
}

std::int64_t MonthDialog::todayOfClock() const {
    const LocalDateTime now = clock_.now();
    return cal::daysFromMiladi(now.year, now.month, now.day);
}

void MonthDialog::setSaveServices(const SaveServices& services) {
    saving_.emplace(services);
}

SaveServices MonthDialog::saveServices() {
    if (saving_)
        return *saving_;
    if (!ownSaving_)
        ownSaving_ = std::make_unique<OwnSaving>(this, windowTitle());
    return {ownSaving_->chooser, ownSaving_->files, ownSaving_->messages};
}

void MonthDialog::showDayMenu(int cell, const QPoint& at) {
    model_.chooseCell(cell);
    refresh(true);
    dayMenu_->popup(at);
}

void MonthDialog::addChosenDayToCalendar() {
    // A small window that asks the title, the years and the calendar the day repeats by.
    const DayExportOffer offer = OfferForChosenDay(model_);
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("calendarFileDialog"));
    ask.setWindowTitle(qt(model_.text(texts::kCalendarFileTitle)));
    ask.setLayoutDirection(layoutDirection());
    auto* form = new QFormLayout(&ask);
    // The title goes into the file as the field holds it.
    auto* title = new QLineEdit(qtAsIs(offer.title), &ask);
    title->setObjectName(QStringLiteral("eventTitle"));
    auto* years = new widgets::NumberSpinBox(&ask);
    years->setObjectName(QStringLiteral("eventYears"));
    years->setRange(1, kMostIcsYears);
    years->setValue(offer.years);
    auto* by = new QComboBox(&ask);
    by->setObjectName(QStringLiteral("repeatBy"));
    by->addItem(qt(model_.text(texts::kShamsiCaption)));
    if (offer.hasQamari)
        by->addItem(qt(model_.text(texts::kQamariCaption)));
    form->addRow(qt(model_.text(texts::kEventTitleLabel)), title);
    form->addRow(qt(model_.text(texts::kYearsLabel)), years);
    form->addRow(qt(model_.text(texts::kByCalendarLabel)), by);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    buttons->setObjectName(QStringLiteral("calendarFileButtons"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    title->selectAll();
    if (ask.exec() != QDialog::Accepted)
        return;
    SaveChosenDay(model_, by->currentIndex() == 1, title->text().toStdString(), years->value(),
                  clock_.utcNow(), saveServices());
}

void MonthDialog::addHolidaysToCalendar() {
    SavePageYearHolidays(model_, clock_.utcNow(), saveServices());
}

void MonthDialog::dateChanged() {
    model_.setToday(todayOfClock());
    refresh(false);
}

}  // namespace tarvex::month
