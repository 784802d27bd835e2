// The list windows timed: building a Shamsi year day list, each leap list, the all-dates model,
// and (with the windows built) filling the all-dates table and pressing Enter in its window.
#include <benchmark/benchmark.h>

#include <string_view>

#include "commands/language.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/year_days.h"

#ifdef TARVEX_BENCH_WIDGETS
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "bench/application.h"
#include "bench/counting_reporter.h"
#include "lists/all_dates_dialog.h"
#include "lists/leap_list_dialog.h"
#include "platform/atomic_file_writer.h"
#endif

namespace {

constexpr std::u16string_view kLeapYear = u"1403";
constexpr std::u16string_view kCommonYear = u"1404";
constexpr tarvex::Language kPersian;

void ShamsiYearList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::BuildShamsiYearList(kLeapYear, kPersian));
}
BENCHMARK(ShamsiYearList)->Name("lists/ShamsiYearList")->Unit(benchmark::kMicrosecond);

void MiladiYearList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::BuildMiladiYearList(u"2024"));
}
BENCHMARK(MiladiYearList)->Name("lists/MiladiYearList")->Unit(benchmark::kMicrosecond);

void ShamsiLeapList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::ShamsiLeapLines());
}
BENCHMARK(ShamsiLeapList)->Name("lists/ShamsiLeapLines")->Unit(benchmark::kMicrosecond);

void QamariLeapList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::QamariLeapLines());
}
BENCHMARK(QamariLeapList)->Name("lists/QamariLeapLines")->Unit(benchmark::kMicrosecond);

void MiladiLeapList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::MiladiLeapLines());
}
BENCHMARK(MiladiLeapList)->Name("lists/MiladiLeapLines")->Unit(benchmark::kMicrosecond);

void AllDatesModel(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tarvex::BuildAllDates(kLeapYear));
}
BENCHMARK(AllDatesModel)->Name("lists/AllDatesModel")->Unit(benchmark::kMicrosecond);

#ifdef TARVEX_BENCH_WIDGETS

using tarvex::bench::EnsureApplication;

class CancellingChooser final : public tarvex::SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const tarvex::SaveRequest&) override { return {}; }
};

// The longest leap list window made and filled, as it opens.
void QamariLeapWindow(benchmark::State& state) {
    EnsureApplication();
    tarvex::bench::CountingReporter messages;
    CancellingChooser chooser;
    tarvex::AtomicFileWriter files;
    for (auto _ : state) {
        tarvex::lists::CHijriLeapDlg window(chooser, files, messages);
        window.show();
        window.repaint();
    }
}
BENCHMARK(QamariLeapWindow)->Name("lists/QamariLeapWindow")->Unit(benchmark::kMillisecond);

// Two whole years one after the other, so that every cell changes at each fill.
void AllDatesTableFill(benchmark::State& state) {
    EnsureApplication();
    const tarvex::AllDatesOutcome years[] = {tarvex::BuildAllDates(kLeapYear),
                                             tarvex::BuildAllDates(kCommonYear)};
    tarvex::bench::CountingReporter messages;
    CancellingChooser chooser;
    tarvex::AtomicFileWriter files;
    tarvex::lists::CDateKolDlg window(chooser, files, messages);
    window.show();
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("dateTable"));
    int filled = 0;
    int next = 0;
    for (auto _ : state) {
        table->setUpdatesEnabled(false);
        filled = tarvex::lists::FillAllDatesTable(*table, years[next], filled);
        table->setUpdatesEnabled(true);
        table->repaint();
        next = 1 - next;
    }
}
BENCHMARK(AllDatesTableFill)->Name("lists/AllDatesTableFill")->Unit(benchmark::kMillisecond);

// Enter in the all-dates window as the user presses it: the model, the table, the save list and
// the repaint of the window.
void AllDatesEnter(benchmark::State& state) {
    EnsureApplication();
    tarvex::bench::CountingReporter messages;
    CancellingChooser chooser;
    tarvex::AtomicFileWriter files;
    tarvex::lists::CDateKolDlg window(chooser, files, messages);
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("yearField"));
    const QString years[] = {QStringLiteral("1403"), QStringLiteral("1404")};
    int next = 0;
    for (auto _ : state) {
        field->setText(years[next]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        window.repaint();
        next = 1 - next;
    }
}
BENCHMARK(AllDatesEnter)->Name("lists/AllDatesEnter")->Unit(benchmark::kMillisecond);

#endif

}  // namespace
