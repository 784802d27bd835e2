// A label whose words read in the label's own direction instead of the direction of their first
// letter.
#pragma once

#include <QLabel>

namespace tarvex::widgets {

// QLabel reads a plain text in the direction of its first letter, so "Tarvex   نسخه 2" in a
// right-to-left window would read left to right and put the version before the program's name.
// This label lays its one line out in its layout direction; its text stays as given.
class DirectedLabel final : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvex::widgets
