// The desktop style draws the group box frame; its fill, the colour that covers the frame's
// inside, is taken out again, leaving the border and its shading.
#include "widgets/group_frame.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <map>

namespace tarvex::widgets {

namespace {

class PlainGroupFrameStyle final : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || option->rect.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatioF();
        QImage frame(option->rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        {
            QPainter framePainter(&frame);
            framePainter.translate(-option->rect.topLeft());
            QProxyStyle::drawPrimitive(element, option, &framePainter, widget);
        }
        takeOutFill(frame);
        painter->drawImage(option->rect.topLeft(), frame);
    }

  private:
    // The fill is the colour most of the frame's middle column has once the frame has begun.
    static void takeOutFill(QImage& frame) {
        std::map<QRgb, int> counts;
        const int middle = frame.width() / 2;
        for (int y = 0; y < frame.height(); ++y) {
            const QRgb pixel = frame.pixel(middle, y);
            if (qAlpha(pixel) != 0)
                ++counts[pixel];
        }
        if (counts.empty())
            return;
        QRgb fill = counts.begin()->first;
        for (const auto& [pixel, count] : counts) {
            if (count > counts[fill])
                fill = pixel;
        }
        for (int y = 0; y < frame.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                if (line[x] == fill)
                    line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
};

// Waits for the window's polish, when its group boxes are all built, and frames them.
class GroupFramer final : public QObject {
  public:
    explicit GroupFramer(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Polish)
            return false;
        for (QGroupBox* group : watched->findChildren<QGroupBox*>()) {
            auto* style = new PlainGroupFrameStyle;
            style->setParent(group);
            group->setStyle(style);
        }
        watched->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

}  // namespace

void FrameGroupsPlainly(QWidget& window) {
    new GroupFramer(window);
}

}  // namespace tarvex::widgets
