// The leap-year list windows: blue years in columns on white, filled once at opening, and the
// super tooltip over the list with its save link.
#include "lists/leap_list_dialog.h"

#include <QBoxLayout>

#include "lists/leap_lists.h"
#include "lists/list_dialog.h"
#include "lists/list_texts.h"
#include "lists/year_detail_dialog.h"
#include "platform/atomic_file_writer.h"
#include "platform/fonts.h"
#include "widgets/decorations/colour_list.h"
#include "widgets/decorations/pictures.h"
#include "widgets/decorations/super_tooltip.h"

namespace tarvex::lists {

namespace {

namespace texts = list_texts;

constexpr int kPaletteBlue = 13;
constexpr int kPaletteWhite = 1;
constexpr int kListFontHeight = 16;
// A column holds the widest line, "4001*", with air on both sides.
constexpr const char* kWidestLine = "00000*";
constexpr int kColumnAir = 16;
constexpr int kListWidth = 520;
constexpr int kListHeight = 320;
constexpr int kMargin = 10;

constexpr int kTipWidth = 400;
constexpr int kMiladiTipWidth = 350;
// The tooltip takes F1 while it shows; the window has nothing to do with the report.
constexpr int kTipKeyId = 12345;
constexpr int kTipTransparency = 30;
const QColor kTipBegin(255, 254, 207);
const QColor kTipMiddle(254, 248, 125);
const QColor kTipEnd(225, 119, 24);
const QColor kTipBorder(255, 0, 0);
constexpr QSize kTipBorderSize(3, 3);
constexpr int kShadowDarkness = 50;
const deco::SuperTooltip::Shadow kTipShadow{QPoint(20, 20), kShadowDarkness, true, QSize(15, 15)};
// The footer link's name, which the tooltip reports when the link is clicked.
constexpr const char* kSaveLinkName = "F1";

const LeapListKind kShamsi{"CLeapYearDlg", texts::kShamsiLeapCaption,    texts::kShamsiLeapTip,
                           kTipWidth,      list_files::kShamsiLeapYears, &ShamsiLeapLines};
const LeapListKind kQamari{"CHijriLeapDlg", texts::kQamariLeapCaption,    texts::kQamariLeapTip,
                           kTipWidth,       list_files::kQamariLeapYears, &QamariLeapLines};
const LeapListKind kMiladi{"CMiladiLeapyearDlg",         texts::kMiladiLeapCaption,
                           texts::kMiladiLeapTip,        kMiladiTipWidth,
                           list_files::kMiladiLeapYears, &MiladiLeapLines};

template <typename Dialog>
void openModally(QWidget& parent, WindowMessages& messages) {
    QtSaveFileChooser chooser = ListFileChooser();
    AtomicFileWriter files;
    OwnedReporter reporter(messages, parent);
    Dialog window(chooser, files, reporter, &parent);
    reporter.setOwner(window);
    chooser.setOwner(&window);
    window.exec();
}

}  // namespace

LeapListDialog::LeapListDialog(const LeapListKind& kind, SaveFileChooser& chooser,
                               FileWriter& files, Reporter& messages, QWidget* parent)
    : QDialog(parent),
      lines_(kind.fileDefaults, kind.lines()),
      chooser_(chooser),
      files_(files),
      messages_(messages) {
    setObjectName(QString::fromLatin1(kind.objectName));
    widgets::DressWindow(*this, kind.caption);

    list_ = new deco::ColourList(this);
    list_->setObjectName(QStringLiteral("leapList"));
    list_->setFont(FontOfHeight(kListFontHeight));
    list_->setColumnWidth(list_->fontMetrics().horizontalAdvance(qt(kWidestLine)) + kColumnAir);
    list_->setMinimumSize(DesktopSized(kListWidth), DesktopSized(kListHeight));
    NameAfterWindow(*list_);
    QList<deco::ColourList::Line> lines;
    for (const std::string& line : lines_.lines())
        lines.append({kPaletteBlue, kPaletteWhite, qt(line)});
    list_->addLines(lines);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(list_);

    attachTooltip(kind);
}

void LeapListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Adding scrolled to the last year; the window opens on the first ones.
    if (list_->lineCount() > 0)
        list_->scrollToItem(list_->item(0));
}

void LeapListDialog::attachTooltip(const LeapListKind& kind) {
    tip_ = new deco::SuperTooltip(list_);
    tip_->setObjectName(QStringLiteral("leapTip"));
    tip_->setHeader(qt(texts::kTipHeader));
    tip_->setBody(qt(kind.tipBody));
    // The link keeps its message name as written.
    tip_->setFooter(qtAsIs(texts::kSaveLink));
    tip_->setSeparators(true, true);
    tip_->setFooterPicture(deco::bitmap(deco::kSavePictureBitmap, devicePixelRatio()));
    tip_->setTipWidth(kind.tipWidth);
    tip_->setGradient(kTipBegin, kTipMiddle, kTipEnd);
    tip_->setTextColour(Qt::black);
    tip_->setShadow(kTipShadow);
    tip_->setBorder(kTipBorder, kTipBorderSize);
    tip_->setTransparency(kTipTransparency);
    tip_->setKey(Qt::Key_F1, kTipKeyId);
    connect(tip_, &deco::SuperTooltip::linkActivated, this, [this](const QString& name) {
        if (name == QLatin1String(kSaveLinkName))
            saveList();
    });
}

void LeapListDialog::saveList() {
    SaveShownList(lines_, *list_, chooser_, files_, messages_);
}

CLeapYearDlg::CLeapYearDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                           QWidget* parent)
    : LeapListDialog(kShamsi, chooser, files, messages, parent) {
    connect(list_, &deco::ColourList::lineDoubleClicked, this, &CLeapYearDlg::showYearDetail);
}

void CLeapYearDlg::showYearDetail(int line) {
    const std::vector<std::string>& years = lines_.lines();
    const bool listed = line >= 0 && static_cast<std::size_t>(line) < years.size();
    CMOONDlg detail(YearDetailOf(listed ? years[static_cast<std::size_t>(line)] : ""), this);
    detail.exec();
}

CHijriLeapDlg::CHijriLeapDlg(SaveFileChooser& chooser, FileWriter& files, Reporter& messages,
                             QWidget* parent)
    : LeapListDialog(kQamari, chooser, files, messages, parent) {}

CMiladiLeapyearDlg::CMiladiLeapyearDlg(SaveFileChooser& chooser, FileWriter& files,
                                       Reporter& messages, QWidget* parent)
    : LeapListDialog(kMiladi, chooser, files, messages, parent) {}

void OpenShamsiLeapList(QWidget& parent, WindowMessages& messages) {
    openModally<CLeapYearDlg>(parent, messages);
}

void OpenQamariLeapList(QWidget& parent, WindowMessages& messages) {
    openModally<CHijriLeapDlg>(parent, messages);
}

void OpenMiladiLeapList(QWidget& parent, WindowMessages& messages) {
    openModally<CMiladiLeapyearDlg>(parent, messages);
}

}  // namespace tarvex::lists
