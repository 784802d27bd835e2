// tarvex-bare-clip: the least a Qt Widgets window can do while it shows what the main window shows
// when idle: a 47 x 47 clip of 11 frames, 20 ms each, drawn once into pixmaps and copied at each
// frame (an opaque widget repainted at once), and a label given today's date ten times a second.
// The idle measurements run it beside the program: the cost of Qt's timer, repaint and flush for
// the same wake-ups, with none of the program's own work.
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

namespace {

constexpr int kSide = 47;
constexpr int kFrames = 11;
constexpr int kFrameMs = 20;
constexpr int kLabelMs = 100;

class Clip : public QWidget {
  public:
    explicit Clip(QWidget* parent) : QWidget(parent) {
        setFixedSize(kSide, kSide);
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < kFrames; ++i) {
            QPixmap frame(kSide, kSide);
            frame.fill(Qt::white);
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor::fromHsv(i * 360 / kFrames, 200, 220));
            painter.drawEllipse(QPointF(kSide / 2.0, kSide / 2.0), 4.0 + i * 1.8, 4.0 + i * 1.8);
            frames_[static_cast<std::size_t>(i)] = frame;
        }
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            shown_ = (shown_ + 1) % kFrames;
            repaint();
        });
        timer_.start(kFrameMs);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawPixmap(0, 0, frames_[static_cast<std::size_t>(shown_)]);
    }

  private:
    std::array<QPixmap, kFrames> frames_;
    QTimer timer_;
    int shown_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // As the program does: repaints go through the X connection, with no completion event.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("bare clip"));
    auto* layout = new QHBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    layout->addWidget(new Clip(&dialog));
    layout->addWidget(label);
    QTimer today;
    QObject::connect(&today, &QTimer::timeout, label,
                     [label] { label->setText(QDate::currentDate().toString(Qt::ISODate)); });
    today.start(kLabelMs);
    dialog.show();
    return QApplication::exec();
}
