// Pictures of windows with their floating tips.
#include "screenshots/tip_picture.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "widgets/balloon_tip.h"

namespace tarvex::shots {

QImage WithTip(QWidget& window, QWidget* tip) {
    QApplication::processEvents();
    QImage image = window.grab().toImage();
    if (tip == nullptr || !tip->isVisible())
        return image;
    const QPoint at = tip->pos() - window.mapToGlobal(QPoint(0, 0));
    const QRect both = image.rect().united(QRect(at, tip->size()));
    QImage whole(both.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.drawImage(-both.topLeft(), image);
    painter.drawPixmap(at - both.topLeft(), tip->grab());
    return whole;
}

QImage WithBalloon(QWidget& window) {
    return WithTip(window, window.findChild<widgets::BalloonTip*>(QStringLiteral("balloonTip")));
}

}  // namespace tarvex::shots
