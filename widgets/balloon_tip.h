// The balloon tip: a small bubble with an icon, an optional bold title and a text, whose tail
// points at a field. It goes away by itself after a few seconds or when clicked.
#pragma once

#include <QIcon>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace tarvex::widgets {

class BalloonTip final : public QWidget {
    Q_OBJECT
  public:
    // The parent is the window that owns the balloon; it closes with it.
    explicit BalloonTip(QWidget* parent);

    void showAt(const QWidget* anchor, const QString& title, const QString& text,
                const QIcon& icon);
    QString text() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QPainterPath bubble() const;

    QLabel* icon_;
    QLabel* title_;
    QLabel* text_;
    QTimer expiry_;
};

}  // namespace tarvex::widgets
