// The main window's press timed whole, as the user makes it: the date put into the input field and
// the Shamsi -> Miladi button clicked, through the real window on the program's settings file,
// with the other services faked as the window tests fake them. Beside it, the two costs a press
// no longer pays: drawing the program icon at every size and reading the settings file.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>

#include "app/tarvex_dlg.h"
#include "bench/application.h"
#include "platform/ini_settings_store.h"
#include "platform/settings_file.h"
#include "tests/app/fake_tray.h"
#include "tests/app/fakes.h"
#include "widgets/program_icon.h"

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The window on a settings file in a folder of its own, shown, with its input and button found.
class PressedWindow {
  public:
    PressedWindow()
        : settings_(folder_.filePath(QStringLiteral("tarvex.INI"))),
          window_({settings_, clock_, messages_, ending_, tray_, colours_}) {
        settings_.writeInt(tarvex::settings_keys::kLanguage, 0);
        window_.show();
        input_ = window_.findChild<QLineEdit*>(QStringLiteral("inputField"));
        button_ = window_.findChild<QPushButton*>(QStringLiteral("shamsiToMiladiButton"));
    }
    bool ready() const { return folder_.isValid() && input_ != nullptr && button_ != nullptr; }
    // Two dates in turn, so that every press changes what the fields show.
    void press(int turn) {
        input_->setText(kDates[static_cast<std::size_t>(turn % 2)]);
        button_->click();
    }
    bool refused() const { return !messages_.messages.empty(); }

  private:
    inline static const std::array<QString, 2> kDates = {QStringLiteral("1403/01/01"),
                                                         QStringLiteral("1402/12/29")};
    QTemporaryDir folder_;
    tarvex::IniSettingsStore settings_;
    tarvex::FixedClock clock_{{2024, 3, 20, 9, 0, 0, 0}};
    tarvex::testing::RecordingReporter messages_;
    tarvex::testing::RecordingEnd ending_;
    tarvex::testing::FakeTray tray_;
    tarvex::testing::ScriptedColourChooser colours_;
    tarvex::app::CTarvexDlg window_;
    QLineEdit* input_ = nullptr;
    QPushButton* button_ = nullptr;
};

// Presses the window over and over; with events, each press is followed by what the event loop
// does after it.
void RunPresses(benchmark::State& state, bool withEvents) {
    tarvex::bench::EnsureApplication();
    PressedWindow window;
    if (!window.ready()) {
        state.SkipWithError("the window could not be made");
        return;
    }
    int turn = 0;
    for (auto _ : state) {
        window.press(turn++);
        if (withEvents)
            QCoreApplication::sendPostedEvents();
    }
    if (window.refused())
        state.SkipWithError("a press was refused");
}

// setText + click(): the model's press, the fields, captions and marks set, the balloon placed.
// The repaint that follows on the event loop's next pass is not in it.
void MainWindowPress(benchmark::State& state) {
    RunPresses(state, false);
}
BENCHMARK(MainWindowPress)->Name("mainWindow/Press")->Unit(benchmark::kMicrosecond);

// The same press followed by what the event loop does after it: the repaint of what changed, the
// balloon's placing.
void MainWindowPressAndEvents(benchmark::State& state) {
    RunPresses(state, true);
}
BENCHMARK(MainWindowPressAndEvents)
    ->Name("mainWindow/PressAndEvents")
    ->Unit(benchmark::kMicrosecond);

// What every press and every tool window's opening used to pay: the icon drawn at all sizes.
void ProgramIconDrawn(benchmark::State& state) {
    tarvex::bench::EnsureApplication();
    for (auto _ : state) {
        for (int size : kIconSizes) {
            benchmark::DoNotOptimize(
                tarvex::widgets::DrawProgramIcon(tarvex::widgets::IconId::Window, size));
        }
    }
}
BENCHMARK(ProgramIconDrawn)->Name("mainWindow/ProgramIconAllSizes")->Unit(benchmark::kMicrosecond);

// The language read of a press: the settings file opened and read, as every press did, and the
// store's read now, which looks at the file's stamp and reads only when it changed.
void LanguageRead(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tarvex.INI"));
    tarvex::IniSettingsStore settings(path);
    settings.writeInt(tarvex::settings_keys::kLanguage, 1);
    const std::string file = path.toStdString();
    const bool wholeFile = state.range(0) == 0;
    for (auto _ : state) {
        if (wholeFile)
            benchmark::DoNotOptimize(tarvex::ReadSettingsFile(file));
        else
            benchmark::DoNotOptimize(settings.readInt(tarvex::settings_keys::kLanguage, 0));
    }
}
BENCHMARK(LanguageRead)->Name("mainWindow/SettingsFileRead")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(LanguageRead)->Name("mainWindow/LanguageRead")->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
