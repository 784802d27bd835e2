// The About box's widgets, its clock and its opening and closing animation.
#include "app/about_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScreen>

#include "app/about_model.h"
#include "platform/fonts.h"
#include "platform/owner_modal.h"
#include "platform/qt_text.h"
#include "platform/rgb.h"
#include "widgets/decorations/analog_clock.h"
#include "widgets/decorations/pictures.h"
#include "widgets/decorations/window_animation.h"
#include "widgets/directed_label.h"
#include "widgets/program_icon.h"

namespace tarvex::app {

namespace {

constexpr int kProgramLineHeight = 25;  // logical units, as the box names its font
constexpr int kIconSide = 48;
constexpr int kMargin = 18;
constexpr int kSpacing = 14;
const QColor kTextBlue(0, 0, 255);

QDateTime toDateTime(const LocalDateTime& moment) {
    return {QDate(moment.year, moment.month, moment.day),
            QTime(moment.hour, moment.minute, moment.second, moment.millisecond)};
}

}  // namespace

CAboutDlg1::CAboutDlg1(const SettingsStore& settings, const Clock& clock, QWidget* parent,
                       std::unique_ptr<Ticker> clockTicker)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("CAboutDlg1"));
    MakeOwnerModal(*this);
    const AboutView view = ReadAboutView(settings);
    setWindowTitle(qt(view.title));
    setWindowIcon(widgets::ProgramIcon(widgets::IconId::Window));
    setLayoutDirection(view.english ? Qt::LeftToRight : Qt::RightToLeft);
    setFont(WindowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(kDefaultBackground.red, kDefaultBackground.green,
                                              kDefaultBackground.blue));
    palette.setColor(QPalette::WindowText, kTextBlue);
    setPalette(palette);
    setAutoFillBackground(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(widgets::ProgramIcon(widgets::IconId::Window).pixmap(kIconSide, kIconSide));

    // The Persian line starts with the program's Latin name and still reads right to left.
    auto* line = new widgets::DirectedLabel(qt(view.programLine), this);
    line->setObjectName(QStringLiteral("programLine"));
    line->setFont(FontOfHeight(kProgramLineHeight));

    // The clock's face and date window are drawn for the screen the box opens on, and the
    // control takes the face's size.
    clock_ = new deco::AnalogClock(
        this, [&clock] { return toDateTime(clock.now()); }, std::move(clockTicker));
    clock_->setObjectName(QStringLiteral("aboutClock"));
    const qreal density = devicePixelRatioF();
    clock_->setPictures(deco::bitmap(deco::kClockFaceBitmap, density),
                        deco::bitmap(deco::kDateWindowBitmap, density));
    clock_->setFixedSize(clock_->naturalSize());
    clock_->start();

    auto* top = new QHBoxLayout;
    top->setSpacing(kSpacing);
    top->addWidget(icon);
    top->addWidget(line);
    top->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addLayout(top);
    layout->addWidget(clock_, 0, Qt::AlignHCenter);
}

void CAboutDlg1::placeBeforeShowing() {
    adjustSize();
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner != nullptr && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = this->screen())
        area = screen->availableGeometry();
    QRect place(QPoint(0, 0), size());
    place.moveCenter(area.center());
    move(place.topLeft());
}

void CAboutDlg1::setVisible(bool visible) {
    // The outlines zoom out to where the box will stand before it is drawn there, once.
    if (visible && !opened_) {
        opened_ = true;
        placeBeforeShowing();
        deco::WindowAnimation::open(geometry());
    }
    QDialog::setVisible(visible);
}

void CAboutDlg1::done(int result) {
    // Hidden first, then the outlines shrink back over the place it stood.
    if (isVisible()) {
        const QRect place = geometry();
        clock_->stop();
        hide();
        deco::WindowAnimation::close(place);
    }
    QDialog::done(result);
}

}  // namespace tarvex::app
