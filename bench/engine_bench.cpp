// The engine timed on the sample: the value core (day count both ways, under the default rules
// and under the others, Iran's announced and computed months also on the spans of their tables),
// the text operations of CShamsi, MiladiToShamsi against the older search, and snprintf of a date
// as a reference.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/counting_reporter.h"
#include "bench/each_day.h"
#include "bench/registration.h"
#include "bench/search_baseline.h"
#include "calendar/day_count.h"
#include "calendar/rules.h"
#include "calendar/shamsi.h"
#include "commands/conversions.h"
#include "commands/language.h"

namespace tarvex::bench {

namespace {

constexpr int kDateTextSize = 32;

using TextOperation = std::string (CShamsi::*)(int, int, int);

// The value core's two Qamari directions under a set of rules, the rules in force for the
// benchmark's run.
void RegisterQamariCore(const std::vector<SampleDay>& sample, const std::string& prefix,
                        const cal::Rules& rules) {
    benchmark::RegisterBenchmark(
        (prefix + "QamariToMiladi").c_str(), [&sample, rules](benchmark::State& state) {
            const cal::ScopedRules inForce(rules);
            EachDay(state, sample, [](const SampleDay& day) {
                return cal::miladiFromDays(
                    cal::daysFromQamari(day.qamari.year, day.qamari.month, day.qamari.day));
            });
        });
    benchmark::RegisterBenchmark(
        (prefix + "MiladiToQamari").c_str(), [&sample, rules](benchmark::State& state) {
            const cal::ScopedRules inForce(rules);
            EachDay(state, sample, [](const SampleDay& day) {
                return cal::qamariFromDays(
                    cal::daysFromMiladi(day.miladi.year, day.miladi.month, day.miladi.day));
            });
        });
}

// The value core under a set of rules, the rules in force for the benchmark's run.
void RegisterCore(const std::vector<SampleDay>& sample, const std::string& prefix,
                  const cal::Rules& rules) {
    benchmark::RegisterBenchmark(
        (prefix + "ShamsiToMiladi").c_str(), [&sample, rules](benchmark::State& state) {
            const cal::ScopedRules inForce(rules);
            EachDay(state, sample, [](const SampleDay& day) {
                return cal::miladiFromDays(
                    cal::daysFromShamsi(day.shamsi.year, day.shamsi.month, day.shamsi.day));
            });
        });
    benchmark::RegisterBenchmark(
        (prefix + "MiladiToShamsi").c_str(), [&sample, rules](benchmark::State& state) {
            const cal::ScopedRules inForce(rules);
            EachDay(state, sample, [](const SampleDay& day) {
                return cal::shamsiFromDays(
                    cal::daysFromMiladi(day.miladi.year, day.miladi.month, day.miladi.day));
            });
        });
    RegisterQamariCore(sample, prefix, rules);
}

// One text operation of CShamsi on the sample's dates of one calendar; a refusal would mean the
// figure timed the refusal path, so it fails the benchmark.
void RegisterText(const char* name, const std::vector<SampleDay>& sample, TextOperation operation,
                  Date SampleDay::*from) {
    benchmark::RegisterBenchmark(name, [&sample, operation, from](benchmark::State& state) {
        CountingReporter reporter;
        CShamsi engine(reporter);
        EachDay(state, sample, [&engine, operation, from](const SampleDay& day) {
            const Date& date = day.*from;
            return (engine.*operation)(date.year, date.month, date.day);
        });
        if (reporter.count() != 0)
            state.SkipWithError("the engine refused a sample date");
    });
}

void RegisterTexts(const std::vector<SampleDay>& sample,
                   const std::vector<SampleDay>& searchSample) {
    RegisterText("text/ShamsiToMiladi", sample, &CShamsi::ShamsiToMiladi, &SampleDay::shamsi);
    RegisterText("text/MiladiToShamsi", sample, &CShamsi::MiladiToShamsi, &SampleDay::miladi);
    RegisterText("text/QamariToMiladi", sample, &CShamsi::QamariToMiladi, &SampleDay::qamari);
    RegisterText("text/MiladiToQamari", sample, &CShamsi::MiladiToQamari, &SampleDay::miladi);
    RegisterText("text/ShamsiToQamari", sample, &CShamsi::ShamsiToQamari, &SampleDay::shamsi);
    RegisterText("text/QamariToShamsi", sample, &CShamsi::QamariToShamsi, &SampleDay::qamari);
    RegisterText("text/MiladiToShamsi_622_1096", searchSample, &CShamsi::MiladiToShamsi,
                 &SampleDay::miladi);
}

// A search costs milliseconds, so each repetition runs it exactly once on every date of the
// search sample instead of cycling through the sample for a set time.
void RegisterSearch(const std::vector<SampleDay>& searchSample) {
    benchmark::RegisterBenchmark("search/MiladiToShamsi_622_1096",
                                 [&searchSample](benchmark::State& state) {
                                     EachDay(state, searchSample, [](const SampleDay& day) {
                                         return SearchMiladiToShamsi(
                                             day.miladi.year, day.miladi.month, day.miladi.day);
                                     });
                                 })
        ->Iterations(static_cast<benchmark::IterationCount>(searchSample.size()))
        ->Unit(benchmark::kMicrosecond);
}

// The whole press of the main window's button: the typed text read and checked, the conversion,
// the weekday, captions, leap marks and balloon text.
void RegisterWindowPress(const char* name, const std::vector<SampleDay>& sample, Command command,
                         Date SampleDay::*from) {
    auto texts = std::make_shared<std::vector<std::u16string>>();
    for (const SampleDay& day : sample) {
        const Date& date = day.*from;
        char text[kDateTextSize];
        const int length =
            std::snprintf(text, sizeof text, "%d/%.2d/%.2d", date.year, date.month, date.day);
        texts->emplace_back(text, text + length);
    }
    benchmark::RegisterBenchmark(name, [texts, command](benchmark::State& state) {
        CountingReporter reporter;
        int failedChecks = 0;
        std::size_t next = 0;
        for (auto _ : state) {
            ConversionOutcome outcome =
                RunConversion(command, (*texts)[next], Language(), reporter);
            failedChecks += outcome.failure.has_value() ? 1 : 0;
            benchmark::DoNotOptimize(outcome);
            if (++next == texts->size())
                next = 0;
        }
        state.SetItemsProcessed(state.iterations());
        if (reporter.count() != 0 || failedChecks != 0) {
            state.SkipWithError("a sample date failed its checks or was refused");
        }
    });
}

void RegisterSnprintf(const std::vector<SampleDay>& sample) {
    benchmark::RegisterBenchmark("reference/snprintf_date", [&sample](benchmark::State& state) {
        EachDay(state, sample, [](const SampleDay& day) {
            char text[kDateTextSize];
            std::snprintf(text, sizeof text, "%d/%.2d/%.2d", day.miladi.year, day.miladi.month,
                          day.miladi.day);
            benchmark::DoNotOptimize(text);
            return text[0];
        });
    });
}

}  // namespace

void RegisterEngineBenchmarks(const std::vector<SampleDay>& sample,
                              const std::vector<SampleDay>& searchSample,
                              const std::vector<SampleDay>& iranTableSample,
                              const std::vector<SampleDay>& computedTableSample) {
    RegisterCore(sample, "core/", cal::kDefaultRules);
    // The other rules: official Shamsi years, Umm al-Qura months and a day offset.
    RegisterCore(sample, "rules/", {&cal::kShamsiOfficialRule, &cal::kUmmAlQuraRule, 1});
    // Iran's months beside the tabular ones, over the whole range, where they are mostly tabular,
    // and over the span of the announced months, where every date is looked up in the table.
    constexpr cal::Rules kIran = {&cal::kShamsiCycleRule, &cal::kQamariIranRule, 0};
    RegisterQamariCore(sample, "iran/", kIran);
    RegisterQamariCore(iranTableSample, "iranTable/tabular/", cal::kDefaultRules);
    RegisterQamariCore(iranTableSample, "iranTable/iran/", kIran);
    // The computed months alone beside the tabular ones likewise: over the whole range and over
    // the span of their table (1265 to 3199).
    constexpr cal::Rules kComputed = {&cal::kShamsiCycleRule, &cal::kQamariIranComputedRule, 0};
    RegisterQamariCore(sample, "iranComputed/", kComputed);
    RegisterQamariCore(computedTableSample, "computedTable/tabular/", cal::kDefaultRules);
    RegisterQamariCore(computedTableSample, "computedTable/iran-computed/", kComputed);
    RegisterTexts(sample, searchSample);
    RegisterSearch(searchSample);
    RegisterWindowPress("window/ShamsiToMiladi", sample, Command::ShamsiToMiladi,
                        &SampleDay::shamsi);
    RegisterWindowPress("window/MiladiToShamsi", sample, Command::MiladiToShamsi,
                        &SampleDay::miladi);
    RegisterSnprintf(sample);
}

}  // namespace tarvex::bench
