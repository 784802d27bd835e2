// The all-dates window: the year and filter rows, the animal row, the 367-row table and the save
// button, right to left on the light background. The table's own header shows what row 0 holds,
// so the column names stay in view while the days scroll; row 0 itself is not shown twice.
#include "lists/all_dates_dialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <utility>

#include "lists/list_dialog.h"
#include "lists/list_texts.h"
#include "platform/atomic_file_writer.h"
#include "platform/fonts.h"
#include "platform/grid_check.h"
#include "widgets/decorations/clip_player.h"

namespace tarvex::lists {

namespace {

namespace texts = list_texts;

constexpr int kLeapLabelHeight = 30;
constexpr int kMargin = 12;
constexpr int kSpacing = 8;
// A column holds "سه شنبه" or a date of ten characters with air around it.
constexpr const char* kWidestCell = "0000/00/00";
constexpr int kCellAir = 36;
// A row is one line of text with a little air; the window opens with this many rows in view.
constexpr int kRowAir = 4;
constexpr int kRowsInView = 16;
const QColor kHeaderBack(228, 234, 244);
const QColor kHeaderText(0, 0, 0);

// A cell that draws its own grid lines, its lower edge and its edge toward the next column,
// inside itself. Right to left, the table's own grid puts a cell's painted area one pixel past
// the area a moving selection repaints, so the old selection's colour stayed as one-pixel marks
// beside the column lines while the days scrolled; drawn inside the cell, a line is repainted
// whenever its cell is.
class CellWithLines final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect cell = option.rect;
        const int edge = option.direction == Qt::RightToLeft ? cell.left() : cell.right();
        painter->save();
        painter->setPen(gridColour(option));
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->drawLine(edge, cell.top(), edge, cell.bottom());
        painter->restore();
    }

  private:
    static QColor gridColour(const QStyleOptionViewItem& option) {
        const QStyle* style = option.widget != nullptr ? option.widget->style() : nullptr;
        const int hint =
            style != nullptr ? style->styleHint(QStyle::SH_Table_GridLineColor, &option) : -1;
        return hint != -1 ? QColor::fromRgba(static_cast<QRgb>(hint))
                          : option.palette.color(QPalette::Mid);
    }
};

void setCell(QTableWidget& table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table.item(row, column);
    if (item->text() != text)
        item->setText(text);
}

}  // namespace

int FillAllDatesTable(QTableWidget& table, const AllDatesOutcome& outcome, int filledRows) {
    const int rows = 1 + static_cast<int>(outcome.rows.size());
    const AllDatesRow& headers = AllDatesHeaders();
    for (int column = 0; column < kAllDatesTableColumns; ++column) {
        const auto at = static_cast<std::size_t>(column);
        setCell(table, 0, column, outcome.headers ? qt(headers[at]) : QString());
        QTableWidgetItem* header = table.horizontalHeaderItem(column);
        if (header != nullptr && header->text() != table.item(0, column)->text())
            header->setText(table.item(0, column)->text());
        for (int row = 1; row < rows; ++row)
            setCell(table, row, column, qt(outcome.rows[static_cast<std::size_t>(row - 1)][at]));
        for (int row = rows; row < filledRows; ++row) setCell(table, row, column, QString());
    }
    return rows;
}

CDateKolDlg::CDateKolDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                         QWidget* parent)
    : QDialog(parent), chooser_(chooser), files_(files), messages_(messages) {
    setObjectName(QStringLiteral("CDateKolDlg"));
    widgets::DressWindow(*this, texts::kAllDatesCaption);

    yearField_ = MakeYearField(this, "yearField");
    leapLabel_ = MakeLabel(this, "leapLabel", {}, kLeapLabelHeight);
    leapLabel_->setMinimumWidth(leapLabel_->fontMetrics().horizontalAdvance(qt(texts::kLeapWord)));
    animalButton_ = MakeAnimalButton(this);
    clip_ = MakeAnimalClip(this);

    filter_ = new QComboBox(this);
    filter_->setObjectName(QStringLiteral("weekdayFilter"));
    for (std::string_view item : AllDatesFilterItems()) filter_->addItem(qt(item));
    filter_->setCurrentIndex(-1);
    connect(filter_, &QComboBox::activated, this, [this](int index) {
        const std::string chosen = filter_->itemText(index).toStdString();
        build(std::string_view(chosen));
    });

    table_ = new QTableWidget(kAllDatesTableRows, kAllDatesTableColumns, this);
    table_->setObjectName(QStringLiteral("dateTable"));
    table_->setFont(WindowFont());
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setItemDelegate(new CellWithLines(table_));
    // The arrows move through the days; Tab goes on to the next control.
    table_->setTabKeyNavigation(false);
    NameAfterWindow(*table_);
    // Every cell has its item from the start; a build only changes texts.
    for (int row = 0; row < kAllDatesTableRows; ++row) {
        for (int column = 0; column < kAllDatesTableColumns; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(row, column, item);
        }
    }
    table_->setRowHidden(0, true);
    dressHeader();
    const int rowHeight = table_->fontMetrics().height() + kRowAir;
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    const int cellWidth = table_->fontMetrics().horizontalAdvance(qt(kWidestCell)) + kCellAir;
    table_->horizontalHeader()->setMinimumSectionSize(cellWidth);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setMinimumSize(kAllDatesTableColumns * cellWidth + table_->frameWidth() * 2 +
                               table_->verticalScrollBar()->sizeHint().width(),
                           table_->horizontalHeader()->sizeHint().height() +
                               kRowsInView * rowHeight + table_->frameWidth() * 2);

    saveButton_ = new QPushButton(qt(texts::kSaveButton), this);
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    saveButton_->setAutoDefault(false);
    connect(saveButton_, &QPushButton::clicked, this, &CDateKolDlg::saveList);

    auto* yearRow = new QHBoxLayout;
    yearRow->setSpacing(kSpacing);
    QLabel* yearLabel = MakeLabel(this, "yearLabel", texts::kShamsiYearLabel);
    yearLabel->setBuddy(yearField_);
    QLabel* filterLabel = MakeLabel(this, "filterLabel", texts::kFilterLabel);
    filterLabel->setBuddy(filter_);
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(yearField_);
    yearRow->addWidget(leapLabel_);
    yearRow->addStretch();
    yearRow->addWidget(filterLabel);
    yearRow->addWidget(filter_);

    QHBoxLayout* animalRow = MakeAnimalRow(this, *animalButton_, *clip_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addLayout(yearRow);
    layout->addLayout(animalRow);
    layout->addWidget(table_, 1);
    layout->addWidget(saveButton_, 0, Qt::AlignHCenter);
}

void CDateKolDlg::dressHeader() {
    QHeaderView* header = table_->horizontalHeader();
    QFont bold = WindowFont();
    bold.setBold(true);
    header->setFont(bold);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Button, kHeaderBack);
    palette.setColor(QPalette::ButtonText, kHeaderText);
    header->setPalette(palette);
    for (int column = 0; column < kAllDatesTableColumns; ++column) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        table_->setHorizontalHeaderItem(column, item);
    }
}

void CDateKolDlg::build(std::optional<std::string_view> weekdayFilter) {
    AllDatesOutcome outcome = BuildAllDates(Utf16Of(yearField_->text()), weekdayFilter);
    showTable(outcome);
    PlayAnimalClip(*clip_, outcome.animalClip);
    if (outcome.message) {
        messages_.report(*outcome.message);
        return;
    }
    if (outcome.leapYear)
        SetFieldBackground(*yearField_, *outcome.leapYear ? kLeapField : kCommonField);
    if (outcome.leapLabel)
        leapLabel_->setText(qt(*outcome.leapLabel));
    if (outcome.animalName)
        animalButton_->setText(qt(*outcome.animalName));
    if (outcome.saveLines)
        lines_.replace(std::move(*outcome.saveLines));
}

void CDateKolDlg::showTable(const AllDatesOutcome& outcome) {
    // One repaint for the whole table, once every text is in.
    table_->setUpdatesEnabled(false);
    const QSignalBlocker quiet(table_->model());
    filledRows_ = FillAllDatesTable(*table_, outcome, filledRows_);
    table_->setUpdatesEnabled(true);
    table_->viewport()->update();
    table_->horizontalHeader()->viewport()->update();
}

void CDateKolDlg::saveList() {
    lines_.save(chooser_, files_, messages_);
}

void CDateKolDlg::done(int result) {
    clip_->stop();
    clip_->closeClip();
    QDialog::done(result);
}

void CDateKolDlg::keyPressEvent(QKeyEvent* event) {
    // Enter builds the whole year, whatever the filter shows; Esc still closes the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        build(std::nullopt);
        return;
    }
    QDialog::keyPressEvent(event);
}

void OpenAllDatesTable(QWidget& parent, WindowMessages& messages) {
    // Qt's table is part of the program: the window opens whatever the check says.
    EnsureGridRegistered();
    QtSaveFileChooser chooser = ListFileChooser();
    AtomicFileWriter files;
    OwnedReporter reporter(messages, parent);
    CDateKolDlg window(chooser, files, reporter, &parent);
    reporter.setOwner(window);
    chooser.setOwner(&window);
    window.exec();
}

}  // namespace tarvex::lists
