// Pictures of the list windows: the Shamsi leap list with its tooltip (with and without a
// compositing desktop), the year-detail window, the two year day lists (the Shamsi one also under
// the official rule), the all-dates table filtered on Friday (also at a large desktop font) and
// scrolled to the middle of a year, and the zodiac months with their balloon and one
// constellation's picture.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include "calendar/rules.h"
#include "lists/all_dates_dialog.h"
#include "lists/leap_list_dialog.h"
#include "lists/year_detail_dialog.h"
#include "lists/year_list_dialog.h"
#include "lists/zodiac_dialog.h"
#include "platform/atomic_file_writer.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box.h"
#include "screenshots/desktop_look.h"
#include "screenshots/shot.h"
#include "screenshots/tip_picture.h"
#include "widgets/balloon_tip.h"
#include "widgets/decorations/colour_list.h"
#include "widgets/decorations/super_tooltip.h"

namespace {

using namespace tarvex;

// Saving is not part of the pictures.
class NoChooser final : public SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const SaveRequest&) override { return {}; }
};

template <typename T>
T* find(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

void enter(QDialog& window, const char* year) {
    find<QLineEdit>(window, "yearField")->setText(QString::fromLatin1(year));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
}

void save(QDialog& window, const QDir& out, const char* file, QWidget* tip = nullptr) {
    window.show();
    shots::WithTip(window, tip).save(out.filePath(QString::fromLatin1(file)));
}

void renderLeap(const QDir& out, NoChooser& chooser, FileWriter& files, Reporter& messages) {
    lists::CLeapYearDlg window(chooser, files, messages);
    window.show();
    QApplication::processEvents();
    auto* list = find<deco::ColourList>(window, "leapList");
    auto* tip = find<deco::SuperTooltip>(window, "leapTip");
    // With a compositing desktop, then without one (a plain card in a thin border).
    tip->setComposited(true);
    tip->showAt(list->viewport()->mapToGlobal(QPoint(40, 60)));
    save(window, out, "leap-shamsi.png", tip);
    tip->hide();
    tip->setComposited(false);
    tip->showAt(list->viewport()->mapToGlobal(QPoint(40, 60)));
    save(window, out, "leap-shamsi-no-compositor.png", tip);

    lists::CMOONDlg detail(YearDetailOf("1375*"));
    save(detail, out, "year-detail.png");
}

void renderYearLists(const QDir& out, NoChooser& chooser, FileWriter& files, Reporter& messages) {
    MemorySettingsStore settings;
    lists::CListYearDayDlg shamsi(settings, chooser, files, messages);
    shamsi.show();
    enter(shamsi, "1403");
    find<deco::ColourList>(shamsi, "dayList")->scrollToTop();
    save(shamsi, out, "year-shamsi.png");
    {
        // The last days of 1403 under the official rule, which gives it a 30 Esfand.
        const cal::ScopedRules official({&cal::kShamsiOfficialRule, &cal::kQamariCycleRule, 0});
        enter(shamsi, "1403");
        find<deco::ColourList>(shamsi, "dayList")->scrollToBottom();
        save(shamsi, out, "year-shamsi-official.png");
    }

    lists::CStartDlg miladi(chooser, files, messages);
    miladi.show();
    enter(miladi, "2024");
    find<deco::ColourList>(miladi, "dayList")->scrollToTop();
    save(miladi, out, "year-miladi.png");
}

void renderAllDates(const QDir& out, NoChooser& chooser, FileWriter& files, Reporter& messages,
                    const char* file = "all-dates.png") {
    lists::CDateKolDlg window(chooser, files, messages);
    window.show();
    enter(window, "1403");
    auto* filter = find<QComboBox>(window, "weekdayFilter");
    // Friday, the last item, chosen as the user chooses it.
    const int friday = filter->count() - 1;
    filter->setCurrentIndex(friday);
    emit filter->activated(friday);
    save(window, out, file);
}

void renderAllDatesScrolled(const QDir& out, NoChooser& chooser, FileWriter& files,
                            Reporter& messages) {
    // The whole year scrolled to its middle: the column headers stay above the days.
    lists::CDateKolDlg year(chooser, files, messages);
    year.show();
    enter(year, "1403");
    auto* table = find<QTableWidget>(year, "dateTable");
    constexpr int kMiddleRow = 183;
    table->setCurrentCell(kMiddleRow, 1);
    table->scrollToItem(table->item(kMiddleRow, 1), QAbstractItemView::PositionAtCenter);
    save(year, out, "all-dates-scrolled.png");
}

void renderZodiac(const QDir& out) {
    lists::CFalakiDlg window;
    window.show();
    QApplication::processEvents();
    save(window, out, "zodiac.png", find<widgets::BalloonTip>(window, "balloonTip"));

    ZodiacChoice choice;
    choice.choose(4);
    lists::CFalakiPicDlg picture(choice);
    picture.show();
    // A few frames into the loop, so that the stars have come out.
    constexpr int kShownMs = 600;
    QEventLoop wait;
    QTimer::singleShot(kShownMs, &wait, &QEventLoop::quit);
    wait.exec();
    save(picture, out, "zodiac-picture.png");
}

const tarvex::shots::Registration reg{"lists", [](const QDir& out) {
                                          NoChooser chooser;
                                          AtomicFileWriter files;
                                          SilentReporter messages;  // the pictures raise none
                                          renderLeap(out, chooser, files, messages);
                                          renderYearLists(out, chooser, files, messages);
                                          renderAllDates(out, chooser, files, messages);
                                          renderAllDatesScrolled(out, chooser, files, messages);
                                          shots::AtDesktopFont(shots::kLargeFontPoints, [&] {
                                              renderAllDates(out, chooser, files, messages,
                                                             "all-dates-large-font.png");
                                          });
                                          renderZodiac(out);
                                      }};

}  // namespace
