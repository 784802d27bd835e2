// A list box whose lines each carry a text colour and a background colour from the palette;
// it can also lay its lines out in columns filled top to bottom, as the long year lists do.
#pragma once

#include <QListWidget>
#include <QString>

namespace tarvex::deco {

class ColourList : public QListWidget {
    Q_OBJECT
  public:
    // The list box's own limit on lines; when it is reached the first lines make room.
    static constexpr int kDefaultCapacity = 32767;
    // How many of the first lines go when the list is full.
    static constexpr int kLinesDroppedWhenFull = 20;

    explicit ColourList(QWidget* parent = nullptr);

    struct Line {
        int textColour;
        int backColour;
        QString text;
    };

    // Appends text in the palette colours textColour on backColour, scrolls it into view and
    // leaves no line selected. A CR LF in the text is shown as one blank.
    void addLine(int textColour, int backColour, const QString& text);
    // The same for many lines at once: what shows afterwards is what adding them one by one
    // shows (the last line in view, none selected), laid out and scrolled only once.
    void addLines(const QList<Line>& lines);
    // The text of line index exactly as it was added, or the empty text for no such line.
    QString lineText(int index) const;
    int lineCount() const { return count(); }
    void clearLines() { clear(); }
    // The selected line, or -1 when none is.
    int selectedLine() const;

    // Columns of columnWidth pixels filled one after the other, top to bottom, scrolling
    // sideways; a width of 0 goes back to one column scrolling downwards.
    void setColumnWidth(int columnWidth);
    void setCapacity(int lines) { capacity_ = lines; }

  signals:
    void lineDoubleClicked(int index);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void append(const Line& line);
    void applyColumns();

    int capacity_ = kDefaultCapacity;
    int columnWidth_ = 0;
};

}  // namespace tarvex::deco
