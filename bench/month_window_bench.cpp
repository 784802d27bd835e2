// The month window's Page Down timed whole, as the user holds it: the key sent to the chosen day,
// the model's move, every cell and the pane refilled, and (in the second figure) the repaint the
// event loop does after it, drawn into the window's backing picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "bench/application.h"
#include "month/month_dialog.h"
#include "month/program_events.h"
#include "platform/clock.h"
#include "platform/single_shot.h"

namespace {

constexpr tarvex::LocalDateTime kToday{2025, 3, 21, 9, 0, 0, 0};

void RunPageDowns(benchmark::State& state, bool withPaint) {
    tarvex::bench::EnsureApplication();
    const tarvex::FixedClock clock(kToday);
    const tarvex::month::EventIndex events(
        tarvex::month::ReadEventsFile(tarvex::month::ShippedEventsText()).events);
    tarvex::month::MonthDialog window(tarvex::cal::kDefaultRules, tarvex::Language(), events, clock,
                                      nullptr, std::make_unique<tarvex::ManualSingleShot>());
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QWidget* chosen = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(chosen, &press);
        if (withPaint)
            window.repaint();
    }
}

// The key press: the page and every text of the window set, no painting.
void MonthWindowPageDown(benchmark::State& state) {
    RunPageDowns(state, false);
}
BENCHMARK(MonthWindowPageDown)->Name("monthWindow/PageDown")->Unit(benchmark::kMicrosecond);

// The key press and the window painted at once, all 42 cells and the pane.
void MonthWindowPageDownAndPaint(benchmark::State& state) {
    RunPageDowns(state, true);
}
BENCHMARK(MonthWindowPageDownAndPaint)
    ->Name("monthWindow/PageDownAndPaint")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
