// CFalakiDlg: the twelve Shamsi months with their zodiac constellations, each line in its
// season's colour, and a balloon that says a double click shows the constellation.
// CFalakiPicDlg: the constellation's moving picture on black, with a stop / play button.
#pragma once

#include <QDialog>

#include "lists/zodiac.h"

class QPushButton;

namespace tarvex::widgets {
class BalloonTip;
}

namespace tarvex::deco {
class ClipPlayer;
class ColourList;
}  // namespace tarvex::deco

namespace tarvex::lists {

class CFalakiPicDlg final : public QDialog {
    Q_OBJECT
  public:
    // Takes the chosen month, if any, and clears the choice again when it closes.
    CFalakiPicDlg(ZodiacChoice& choice, QWidget* parent = nullptr);

    void done(int result) override;

  private:
    void pressButton();

    ZodiacChoice& choice_;
    ZodiacPicture picture_;
    deco::ClipPlayer* clip_ = nullptr;
    QPushButton* button_ = nullptr;
};

class CFalakiDlg final : public QDialog {
    Q_OBJECT
  public:
    explicit CFalakiDlg(QWidget* parent = nullptr);

    void showHint();

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void showPicture(int line);

    ZodiacChoice choice_;
    deco::ColourList* list_ = nullptr;
    QWidget* hintAnchor_ = nullptr;
    widgets::BalloonTip* balloon_ = nullptr;
};

// Opens the zodiac months modally over parent, as the tools menu does.
void OpenZodiacMonths(QWidget* parent);

}  // namespace tarvex::lists
