// The balloon tip: a small bubble with an icon, an optional bold title and a text, whose tail
// points at a field. It goes away by itself after a few seconds or when clicked; a long text
// wraps onto more lines.
#pragma once

#include <QIcon>
#include <QPainterPath>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QBoxLayout;

namespace tarvex::widgets {

class BalloonTip final : public QWidget {
    Q_OBJECT
  public:
    // The parent is the window that owns the balloon; it closes with it.
    explicit BalloonTip(QWidget* parent);

    // Stands outside keepClear (global coordinates), beside it at the anchor's height where the
    // screen has room (the anchor's reading end first), else below or above it, the tail
    // pointing at the anchor. It goes away at the next mouse press anywhere in the program (and
    // that press still reaches whatever it was meant for), and with its window: when the window
    // is minimised, hidden, moved, put on another screen or loses the focus to another program
    // (a press on its title bar or elsewhere on the desktop, which the program never sees).
    void showBeside(const QWidget* anchor, const QRect& keepClear, const QString& title,
                    const QString& text, const QIcon& icon);
    QString text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The side of the bubble the tail leaves from.
    enum class Tail { Top, Bottom, Left, Right };
    // Where the balloon may stand: the side its tail leaves from and the point the tip touches.
    struct Choice {
        Tail tail;
        QPoint target;
    };

    void fill(const QString& title, const QString& text, const QIcon& icon);
    // The balloon's size with its tail on that side.
    QSize sizeFor(Tail tail) const;
    QPoint placeFor(Tail tail, const QPoint& target) const;
    // The place at slid along the side its tail leaves from, as far as needed to be in room.
    QPoint keptOn(const QRect& room, const QPoint& at, Tail tail) const;
    static int tailAlong(Tail tail, const QSize& size);
    void showPlaced(Tail tail, const QPoint& topLeft);
    // Lays the balloon out with its tail on that side; the outline and the mask are made again
    // only when the side or the size differ from the last ones.
    void shapeFor(Tail tail);
    static QPainterPath bubble(Tail tail, const QSize& size);
    bool concernsOwner(const QObject* watched) const;

    QLabel* icon_;
    QLabel* title_;
    QLabel* text_;
    QBoxLayout* row_;
    QTimer expiry_;
    QSize bodySize_;  // without a tail
    Tail tail_ = Tail::Top;
    QSize shapedSize_;
    QPainterPath outline_;
    QMetaObject::Connection screenWatch_;
};

}  // namespace tarvex::widgets
