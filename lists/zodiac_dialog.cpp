// The zodiac windows. The balloon comes up on a press on the window's frame or caption: where
// the desktop reports presses on the frame it draws, and on the window's own margin around the
// list, which is all of the frame that a window manager that reports none leaves to the window.
#include "lists/zodiac_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "lists/list_dialog.h"
#include "lists/list_texts.h"
#include "platform/fonts.h"
#include "widgets/balloon_tip.h"
#include "widgets/decorations/clip_player.h"
#include "widgets/decorations/colour_list.h"
#include "widgets/program_icon.h"

namespace tarvex::lists {

namespace {

namespace texts = list_texts;

constexpr int kPaletteWhite = 1;
constexpr int kListFontHeight = 18;
// Beside the widest line: the item margins and a little air.
constexpr int kLineRoom = 24;
constexpr int kMargin = 12;
constexpr int kLineAir = 6;
// The balloon's anchor: a small unseen field at the window's top right.
constexpr QSize kAnchorSize(24, 4);
// Beside the title the caption bar holds the window's icon and its buttons.
constexpr int kCaptionBarRoom = 150;

// The width the caption bar needs to show the title whole; desktops draw titles bold.
int captionBarWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kCaptionBarRoom;
}

}  // namespace

CFalakiPicDlg::CFalakiPicDlg(ZodiacChoice& choice, QWidget* parent)
    : QDialog(parent), choice_(choice), picture_(choice.take()) {
    setObjectName(QStringLiteral("CFalakiPicDlg"));
    widgets::DressWindow(*this, picture_.caption());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);

    clip_ = new deco::ClipPlayer(this);
    clip_->setObjectName(QStringLiteral("zodiacClip"));
    button_ = new QPushButton(qt(picture_.buttonText()), this);
    button_->setObjectName(QStringLiteral("playButton"));
    button_->setPalette(QApplication::palette(button_));
    connect(button_, &QPushButton::clicked, this, &CFalakiPicDlg::pressButton);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    layout->addWidget(clip_, 0, Qt::AlignCenter);
    layout->addWidget(button_, 0, Qt::AlignHCenter);

    if (picture_.clip() != 0) {
        clip_->stop();
        clip_->closeClip();
        if (clip_->open(picture_.clip()))
            clip_->play();
    }
}

void CFalakiPicDlg::pressButton() {
    if (picture_.press())
        clip_->play();
    else
        clip_->stop();
    button_->setText(qt(picture_.buttonText()));
}

void CFalakiPicDlg::done(int result) {
    clip_->stop();
    clip_->closeClip();
    choice_.clear();
    QDialog::done(result);
}

CFalakiDlg::CFalakiDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CFalakiDlg"));
    widgets::DressWindow(*this, texts::kZodiacCaption);
    setWindowFlag(Qt::WindowContextHelpButtonHint);

    hintAnchor_ = new QWidget(this);
    hintAnchor_->setObjectName(QStringLiteral("hintAnchor"));
    hintAnchor_->setFixedSize(kAnchorSize);
    balloon_ = new widgets::BalloonTip(this);

    list_ = new deco::ColourList(this);
    list_->setObjectName(QStringLiteral("zodiacList"));
    list_->setFont(FontOfHeight(kListFontHeight));
    list_->setLayoutDirection(Qt::RightToLeft);
    NameAfterWindow(*list_);
    for (const ZodiacMonth& month : kZodiacMonths)
        list_->addLine(month.colour, kPaletteWhite, qt(month.line));
    list_->scrollToTop();
    // The twelve lines show whole, without a scroll bar. Counted in lines, the list's range
    // kept one step of scrolling though every line was in view; counted in pixels it has none.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    const int lineHeight = list_->sizeHintForRow(0);
    list_->setFixedSize(
        std::max(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + kLineRoom,
                 captionBarWidth(*this) - 2 * kMargin),
        lineHeight * static_cast<int>(kZodiacMonths.size()) + 2 * list_->frameWidth() + kLineAir);
    connect(list_, &deco::ColourList::lineDoubleClicked, this, &CFalakiDlg::showPicture);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin);
    layout->setSpacing(kMargin / 2);
    layout->addWidget(hintAnchor_, 0, Qt::AlignLeading);
    layout->addWidget(list_);
}

void CFalakiDlg::showHint() {
    balloon_->showBeside(hintAnchor_, frameGeometry(), qt(texts::kTipHeader),
                         qt(texts::kZodiacHint), widgets::ProgramIcon(widgets::IconId::Window));
}

bool CFalakiDlg::event(QEvent* event) {
    // The press then goes on as usual: the desktop moves or closes the window.
    if (event->type() == QEvent::NonClientAreaMouseButtonPress)
        showHint();
    return QDialog::event(event);
}

void CFalakiDlg::mousePressEvent(QMouseEvent* event) {
    showHint();
    QDialog::mousePressEvent(event);
}

void CFalakiDlg::showPicture(int line) {
    choice_.choose(line);
    CFalakiPicDlg picture(choice_, this);
    picture.exec();
}

void OpenZodiacMonths(QWidget* parent) {
    CFalakiDlg window(parent);
    window.exec();
}

}  // namespace tarvex::lists
