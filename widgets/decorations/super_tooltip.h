// A rich tooltip bound to one control: bold header, body, footer with a link and a small
// picture, separator lines, a three-colour gradient, border, shadow and transparency where the
// desktop composites windows (a plain card with a thin border where it does not). It follows the
// mouse over its control and reports one chosen key to its owner.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLinearGradient;
class QPainter;

namespace tarvex::deco {

class SuperTooltip : public QWidget {
    Q_OBJECT
  public:
    struct Shadow {
        QPoint offset;            // how far the shadow falls right and down
        int darknessPercent = 0;  // 0 no shadow, 100 black
        bool graded = false;      // edges fading out over depth
        QSize depth;
    };

    // Binds the tooltip to tool and watches the tool's events (and those of its viewport, for
    // a list), so that it follows the mouse over it; the tooltip lives as long as the tool.
    explicit SuperTooltip(QWidget* tool);

    void setHeader(const QString& text);
    void setBody(const QString& text);
    // Footer text; a link is written <a msg=NAME>text</a>, and clicking it emits
    // linkActivated(NAME). A line break ends a line.
    void setFooter(const QString& markup);
    void setSeparators(bool afterHeader, bool beforeFooter);
    void setFooterPicture(const QPixmap& picture);
    // The width of the tip itself, without its shadow.
    void setTipWidth(int pixels);
    void setGradient(const QColor& begin, const QColor& middle, const QColor& end);
    void setTextColour(const QColor& colour);
    void setShadow(const Shadow& shadow);
    void setBorder(const QColor& colour, const QSize& size);
    // 0 opaque to 100 invisible.
    void setTransparency(int percent);
    // Whether the desktop blends translucent windows, asked of the platform when the tip is made.
    // Without it the tip has no shadow and no transparency, and a one-pixel border in the border
    // colour: an unblended shadow would be an opaque black band.
    void setComposited(bool composited);
    bool composited() const { return composited_; }
    // How long the mouse rests on the tool before the tip shows.
    void setDelay(int milliseconds) { showTimer_.setInterval(milliseconds); }
    // While the tip shows, pressing key is taken by it and reported as keyReported(id).
    void setKey(int key, int id);

    // The owner's way to let the tip see an event first: mouse moves over the tool show and
    // move the tip, leaving hides it, the chosen key is taken. True when the event was taken.
    bool relayEvent(QObject* source, QEvent* event);
    // Shows the tip with its corner just beside the given point on the screen.
    void showAt(const QPoint& globalPos);

    // The footer markup turned into the label's rich text, links as "msg:NAME".
    static QString footerHtml(const QString& markup);

  signals:
    void keyReported(int id);
    void linkActivated(const QString& name);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void relayout();
    // The room right and below the tip that its shadow takes.
    QSize shadowRoom() const;
    QRect tipRect() const;
    void paintComposited(QPainter& p, const QLinearGradient& fill);
    void paintPlain(QPainter& p, const QLinearGradient& fill);

    QWidget* tool_;
    QLabel* header_;
    QWidget* headerLine_;
    QLabel* body_;
    QWidget* footerLine_;
    QLabel* footerPicture_;
    QLabel* footer_;
    QTimer showTimer_;
    QTimer hideTimer_;
    QPoint lastMouse_;
    int tipWidth_ = 300;
    QColor gradient_[3];
    QColor border_;
    QSize borderSize_;
    Shadow shadow_;
    int transparency_ = 0;
    bool composited_ = false;
    int key_ = 0;
    int keyId_ = 0;
};

}  // namespace tarvex::deco
