// The month page timed: a page built with the shipped events under two sets of rules, the same
// page without events beside QCalendar and ICU4C filling the same 42 cells, and the month
// window's whole move to the next month (the page and every text the window shows).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/month_cells.h"
#include "calendar/day_count.h"
#include "calendar/range.h"
#include "calendar/rules.h"
#include "commands/language.h"
#include "month/month_model.h"
#include "month/month_page.h"
#include "month/program_events.h"

namespace tarvex::bench {

namespace {

// Months drawn once with a fixed seed, uniformly from Shamsi years 1 to 4000; each iteration
// builds the page of one and steps to the next, round the sample again at its end.
constexpr std::size_t kSampleMonths = 512;
constexpr std::uint64_t kSeed = 14040101;
constexpr int kMonthsInYear = 12;
constexpr std::int64_t kMonthsInRange = std::int64_t{cal::kLastShamsiYear} * kMonthsInYear;
// The pages are built for the benchmark only: no day of them is today.
constexpr std::int64_t kNoToday = 0;
constexpr cal::Rules kOfficialUmmAlQura = {&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, 0};

const std::vector<month::ShamsiMonth>& SampleMonths() {
    static const std::vector<month::ShamsiMonth> months = [] {
        std::mt19937_64 random(kSeed);
        std::vector<month::ShamsiMonth> drawn;
        for (std::size_t i = 0; i < kSampleMonths; ++i) {
            const auto index = static_cast<std::int64_t>(random() % kMonthsInRange);
            drawn.push_back({cal::kFirstShamsiYear + index / kMonthsInYear,
                             static_cast<int>(index % kMonthsInYear) + 1});
        }
        return drawn;
    }();
    return months;
}

const month::EventIndex& ShippedEvents() {
    static const month::EventIndex index(month::ReadEventsFile(month::ShippedEventsText()).events);
    return index;
}

template <typename Build>
void EachMonth(benchmark::State& state, Build build) {
    const std::vector<month::ShamsiMonth>& months = SampleMonths();
    std::size_t next = 0;
    for (auto _ : state) {
        build(months[next]);
        if (++next == months.size())
            next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void Page(benchmark::State& state, const cal::Rules& rules, bool withEvents) {
    const month::PageSource source =
        month::SourceFor(rules, withEvents ? &ShippedEvents() : nullptr);
    month::MonthPage page;
    EachMonth(state, [&](month::ShamsiMonth shown) {
        month::BuildMonthPage(source, shown, kNoToday, page);
        benchmark::DoNotOptimize(page);
    });
}

void PageShipped(benchmark::State& state) {
    Page(state, cal::kDefaultRules, true);
}
BENCHMARK(PageShipped)->Name("month/Page")->Unit(benchmark::kMicrosecond);

void PageOfficialUmmAlQura(benchmark::State& state) {
    Page(state, kOfficialUmmAlQura, true);
}
BENCHMARK(PageOfficialUmmAlQura)
    ->Name("month/PageOfficialUmmAlQura")
    ->Unit(benchmark::kMicrosecond);

void PageWithoutEvents(benchmark::State& state) {
    Page(state, cal::kDefaultRules, false);
}
BENCHMARK(PageWithoutEvents)->Name("month/PageWithoutEvents")->Unit(benchmark::kMicrosecond);

// The window's move to the next month in Persian, month by month through the whole range from
// Farvardin 1, back to it after Esfand 4000: the page with its events, the header, the weekday
// heads, each cell's numbers and accessible name, and the chosen day's texts.
void ModelMoveMonth(benchmark::State& state) {
    month::MonthModel model(cal::kDefaultRules, Language(), ShippedEvents(),
                            cal::daysFromShamsi(cal::kDefaultRules, cal::kFirstShamsiYear, 1, 1));
    std::int64_t shown = 0;  // months after Farvardin 1
    for (auto _ : state) {
        const std::int64_t step = shown + 1 == kMonthsInRange ? 1 - kMonthsInRange : 1;
        model.moveMonths(step);
        shown += step;
        benchmark::DoNotOptimize(model.view());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ModelMoveMonth)->Name("month/ModelMoveMonth")->Unit(benchmark::kMicrosecond);

// How many sample months a library fills as the engine's page without events does: the month's
// length and every cell in range with the same Shamsi and Miladi dates, and separately the
// Qamari dates (the civil calendars' epoch is a day off the engine's tabular one).
template <typename Library>
void CountAgreement(benchmark::State& state, Library& library) {
    const month::PageSource source = month::SourceFor(cal::kDefaultRules, nullptr);
    month::MonthPage page;
    MonthCells cells;
    int solar = 0;
    int lunar = 0;
    for (const month::ShamsiMonth& shown : SampleMonths()) {
        month::BuildMonthPage(source, shown, kNoToday, page);
        library.Fill(static_cast<int>(shown.year), shown.month, cells);
        bool sameSolar = cells.length == page.length;
        bool sameLunar = true;
        for (int i = 0; i < kCellsOnPage; ++i) {
            const month::PageCell& cell = page.cells[i];
            if (!cell.inRange)
                continue;
            const auto same = [](const Date& date, const cal::Ymd& ymd) {
                return date.year == ymd.year && date.month == ymd.month && date.day == ymd.day;
            };
            sameSolar = sameSolar && same(cells.cells[i].shamsi, cell.dates.shamsi) &&
                        same(cells.cells[i].miladi, cell.dates.miladi);
            sameLunar = sameLunar &&
                        (!cell.dates.hasQamari() || same(cells.cells[i].qamari, cell.dates.qamari));
        }
        solar += sameSolar;
        lunar += sameLunar;
    }
    state.counters["solar_agree"] = solar;
    state.counters["lunar_agree"] = lunar;
}

void QtCells(benchmark::State& state) {
    QtMonthCells library;
    CountAgreement(state, library);
    MonthCells cells;
    EachMonth(state, [&](month::ShamsiMonth shown) {
        library.Fill(static_cast<int>(shown.year), shown.month, cells);
        benchmark::DoNotOptimize(cells);
    });
}
BENCHMARK(QtCells)->Name("qt/MonthCells")->Unit(benchmark::kMicrosecond);

void IcuCells(benchmark::State& state) {
    IcuMonthCells library;
    if (!library.Ready()) {
        state.SkipWithError("ICU could not make its calendars");
        return;
    }
    CountAgreement(state, library);
    MonthCells cells;
    EachMonth(state, [&](month::ShamsiMonth shown) {
        library.Fill(static_cast<int>(shown.year), shown.month, cells);
        benchmark::DoNotOptimize(cells);
    });
}
BENCHMARK(IcuCells)->Name("icu/MonthCells")->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tarvex::bench
