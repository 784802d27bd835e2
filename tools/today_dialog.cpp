// The today window's widgets: a frame with the three date lines, the two day counts with their
// captions, the weekday and the animal, and the animal's clip beside them; blue on the tool
// background, right to left.
#include "tools/today_dialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "commands/command_texts.h"
#include "platform/fonts.h"
#include "platform/qt_ticker.h"
#include "tools/today_texts.h"
#include "tools/tool_window.h"
#include "widgets/decorations/clip_player.h"
#include "widgets/right_to_left.h"

namespace tarvex::tools {

namespace {

namespace texts = today_texts;

constexpr std::chrono::seconds kTick{1};
// The window's texts are Tahoma at a height of 20 logical units.
constexpr int kTextHeight = 20;
const QColor kBlue(0, 0, 255);

// A text of the window in its font; the frame around it gives the blue.
QLabel* textLabel(QWidget* parent, const char* name, std::string_view text = {}) {
    QLabel* label = MakeLabel(parent, name, text);
    label->setFont(FontOfHeight(kTextHeight));
    label->setAlignment(widgets::ReadingSide(*parent) | Qt::AlignVCenter);
    return label;
}

}  // namespace

CEmrrozDlg::CEmrrozDlg(const Clock& clock, Reporter& messages, QWidget* parent,
                       std::unique_ptr<Ticker> ticker)
    : QDialog(parent),
      clock_(clock),
      model_(messages),
      ticker_(ticker ? std::move(ticker) : std::make_unique<QtTicker>()) {
    setObjectName(QStringLiteral("CEmrrozDlg"));
    widgets::DressWindow(*this, texts::kTitle);
    build();

    model_.open(clock_.now());
    showDates();
    weekday_->setText(qt(model_.texts().weekday));
    playAnimal();

    ticker_->onTick([this] { tick(); });
    ticker_->start(kTick);
}

void CEmrrozDlg::build() {
    auto* frame = new QGroupBox(qt(texts::kTodayFrame), this);
    frame->setObjectName(QStringLiteral("todayFrame"));
    frame->setFont(FontOfHeight(kTextHeight));
    // Every text of the window is blue: the frame's word and, through it, every label inside.
    QPalette blue = frame->palette();
    blue.setColor(QPalette::WindowText, kBlue);
    frame->setPalette(blue);

    shamsiLine_ = textLabel(frame, "shamsiLine");
    qamariLine_ = textLabel(frame, "qamariLine");
    miladiLine_ = textLabel(frame, "miladiLine");
    daysPassed_ = textLabel(frame, "daysPassed");
    daysLeft_ = textLabel(frame, "daysLeft");
    weekday_ = textLabel(frame, "weekday");
    animalName_ = textLabel(frame, "animalName");
    // The counts are numbers up to three digits: a fixed column keeps their captions aligned.
    const int countWidth = daysPassed_->fontMetrics().horizontalAdvance(qt("0000"));
    daysPassed_->setMinimumWidth(countWidth);
    daysLeft_->setMinimumWidth(countWidth);

    // The value stands first on each reading line: the count before its caption, the word
    // "year" before the animal's name.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(shamsiLine_, 0, 0, 1, 2);
    grid->addWidget(qamariLine_, 1, 0, 1, 2);
    grid->addWidget(miladiLine_, 2, 0, 1, 2);
    grid->addWidget(daysPassed_, 3, 0);
    grid->addWidget(textLabel(frame, "daysPassedCaption", texts::kDaysPassedCaption), 3, 1);
    grid->addWidget(daysLeft_, 4, 0);
    grid->addWidget(textLabel(frame, "daysLeftCaption", texts::kDaysLeftCaption), 4, 1);
    grid->addWidget(weekday_, 5, 0, 1, 2);
    auto* animal = new QHBoxLayout;
    animal->setSpacing(8);
    animal->addWidget(textLabel(frame, "yearCaption", command_texts::kYearWord));
    animal->addWidget(animalName_);
    animal->addStretch();
    grid->addLayout(animal, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    clip_ = new deco::ClipPlayer(frame);
    clip_->setObjectName(QStringLiteral("animalClip"));
    // Inside the frame, on the window's plain colour: each frame repaints the clip alone, not
    // the frame and the texts under a transparent clip.
    clip_->setOnWindowColour(true);

    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(16, 12, 16, 12);
    inside->setSpacing(20);
    inside->addLayout(grid, 1);
    inside->addWidget(clip_, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(frame);
}

void CEmrrozDlg::tick() {
    model_.tick(clock_.now());
    showDates();
}

void CEmrrozDlg::showDates() {
    const TodayWindowTexts& t = model_.texts();
    shamsiLine_->setText(qt(t.shamsiLine));
    qamariLine_->setText(qt(t.qamariLine));
    miladiLine_->setText(qt(t.miladiLine));
    daysPassed_->setText(qt(t.daysPassed));
    daysLeft_->setText(qt(t.daysLeft));
}

void CEmrrozDlg::playAnimal() {
    const TodayWindowTexts& t = model_.texts();
    if (t.animalClip == 0)
        return;
    clip_->stop();
    clip_->closeClip();
    if (clip_->open(t.animalClip))
        clip_->play();
    animalName_->setText(qt(t.animalName));
}

void OpenTodayDialog(QWidget& parent, const Clock& clock, WindowMessages& messages) {
    OwnedReporter reporter(messages, parent);
    CEmrrozDlg window(clock, reporter, &parent);
    reporter.setOwner(window);
    window.exec();
}

}  // namespace tarvex::tools
