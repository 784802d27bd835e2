// The colour list: each line keeps the text it was given and shows it in its two colours.
#include "widgets/decorations/colour_list.h"

#include <QEvent>

#include "widgets/decorations/palette.h"

namespace tarvex::deco {

namespace {
constexpr int kTextRole = Qt::UserRole;

QString shownText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}
}  // namespace

ColourList::ColourList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit lineDoubleClicked(row(item)); });
}

void ColourList::append(const Line& line) {
    if (count() >= capacity_) {
        for (int i = 0; i < kLinesDroppedWhenFull && count() > 0; ++i) delete takeItem(0);
    }
    auto* item = new QListWidgetItem(shownText(line.text));
    item->setData(kTextRole, line.text);
    item->setForeground(paletteColour(line.textColour));
    item->setBackground(paletteColour(line.backColour));
    addItem(item);
}

void ColourList::addLine(int textColour, int backColour, const QString& text) {
    addLines({{textColour, backColour, text}});
}

void ColourList::addLines(const QList<Line>& lines) {
    if (lines.isEmpty())
        return;
    setUpdatesEnabled(false);
    for (const Line& line : lines) append(line);
    scrollToItem(item(count() - 1));
    clearSelection();
    setCurrentItem(nullptr);
    setUpdatesEnabled(true);
}

QString ColourList::lineText(int index) const {
    const QListWidgetItem* line = item(index);
    return line ? line->data(kTextRole).toString() : QString();
}

int ColourList::selectedLine() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void ColourList::setColumnWidth(int columnWidth) {
    columnWidth_ = columnWidth;
    applyColumns();
}

void ColourList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyColumns();
}

void ColourList::applyColumns() {
    const bool columns = columnWidth_ > 0;
    setFlow(QListView::TopToBottom);
    setWrapping(columns);
    setResizeMode(columns ? QListView::Adjust : QListView::Fixed);
    // Lines of a column are as high as the font needs plus a little air.
    constexpr int kLineAir = 2;
    setGridSize(columns ? QSize(columnWidth_, fontMetrics().height() + kLineAir) : QSize());
}

}  // namespace tarvex::deco
