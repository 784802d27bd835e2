// The settings store on 200 MiB settings files of three shapes, as the windows use it: the reads
// the main window and the settings window make as they open, and the settings window's OK.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "platform/ini_settings_store.h"

namespace {

namespace keys = tarvex::settings_keys;

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kDefaultMiB = 200;
constexpr std::size_t kLongestLine = 64;  // of the lines the shapes repeat

// What the program writes, one section a key.
constexpr std::string_view kSettings =
    "[255]\n255=200\n\n[BTRANS]\nBTRANS=1\n\n[COLOR]\nCOLOR=16512754\n\n[DAYLIGHT]\nDAYLIGHT=0\n\n"
    "[QAMARIOFFSET]\nQAMARIOFFSET=0\n\n[QAMARIRULE]\nQAMARIRULE=0\n\n[SHAMSIRULE]\nSHAMSIRULE=1\n";

enum class Shape {
    OneLine,         // one line, no line break: nothing in it is a section or a key
    LinesInSection,  // the settings, with [LANG] holding short key lines before LANG=1
    ManySections,    // short sections of one key each, then the settings
};

std::string fileOf(Shape shape, std::size_t size) {
    std::string file;
    file.reserve(size + kSettings.size() + kLongestLine);
    char line[kLongestLine];
    switch (shape) {
        case Shape::OneLine:
            file.assign(size, 'x');
            break;
        case Shape::LinesInSection:
            file.append(kSettings).append("\n[LANG]\n");
            for (unsigned i = 0; file.size() < size; ++i) {
                std::snprintf(line, sizeof line, "NOTE%08u=a note kept by hand\n", i);
                file.append(line);
            }
            file.append("LANG=1\n");
            break;
        case Shape::ManySections:
            for (unsigned i = 0; file.size() < size; ++i) {
                std::snprintf(line, sizeof line, "[S%08u]\nK=%u\n", i, i);
                file.append(line);
            }
            file.append(kSettings).append("\n[LANG]\nLANG=1\n");
            break;
    }
    return file;
}

// Each shape's file, made at its first use in a folder kept until the program ends.
const QString& pathOf(Shape shape, std::size_t mebibytes) {
    static QTemporaryDir folder;
    static std::map<std::pair<Shape, std::size_t>, QString> made;
    const auto found = made.find({shape, mebibytes});
    if (found != made.end())
        return found->second;
    const QString path = folder.filePath(
        QStringLiteral("tarvex-%1-%2.INI").arg(static_cast<int>(shape)).arg(mebibytes));
    const std::string bytes = fileOf(shape, mebibytes * kMiB);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        std::fprintf(stderr, "settings_bench: cannot write %s\n", qPrintable(path));
    return made.emplace(std::pair{shape, mebibytes}, path).first->second;
}

// Each turn on a new store, which reads the file as a window opening on a changed file does:
// main() puts the rules in force, then the window reads its colour, language and glass mode.
void MainWindowReads(benchmark::State& state, Shape shape) {
    const QString& path = pathOf(shape, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const tarvex::IniSettingsStore store(path);
        benchmark::DoNotOptimize(store.readInt(keys::kShamsiRule, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kQamariRule, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kQamariOffset, 0));
        benchmark::DoNotOptimize(store.readText(keys::kColor, ""));
        benchmark::DoNotOptimize(store.readInt(keys::kLanguage, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kGlass, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kOpacity, 0));
    }
}

// The settings model's reads as the window opens.
void SettingsWindowReads(benchmark::State& state, Shape shape) {
    const QString& path = pathOf(shape, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const tarvex::IniSettingsStore store(path);
        benchmark::DoNotOptimize(store.readText(keys::kColor, ""));
        benchmark::DoNotOptimize(store.readInt(keys::kGlass, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kOpacity, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kDaylight, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kShamsiRule, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kQamariRule, 0));
        benchmark::DoNotOptimize(store.readInt(keys::kQamariOffset, 0));
    }
}

// The settings window's OK: seven keys, with a colour that differs at every turn so that every
// turn replaces the file.
void SettingsOk(benchmark::State& state, Shape shape) {
    const QString& path = pathOf(shape, static_cast<std::size_t>(state.range(0)));
    int turn = 0;
    for (auto _ : state) {
        tarvex::IniSettingsStore store(path);
        const tarvex::SettingsValue values[] = {
            {keys::kColor, ++turn % 2 == 0 ? "16512754" : "255"},
            {keys::kGlass, "1"},
            {keys::kOpacity, "200"},
            {keys::kDaylight, "0"},
            {keys::kShamsiRule, "1"},
            {keys::kQamariRule, "0"},
            {keys::kQamariOffset, "0"}};
        store.write(values);
    }
}

void registerShape(const char* name, Shape shape) {
    const auto add = [&](const char* what, void (*run)(benchmark::State&, Shape)) {
        benchmark::RegisterBenchmark((std::string("settings/") + what + "/" + name).c_str(), run,
                                     shape)
            ->Arg(kDefaultMiB)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    };
    add("MainWindowReads", MainWindowReads);
    add("SettingsWindowReads", SettingsWindowReads);
    add("SettingsOk", SettingsOk);
}

}  // namespace

int main(int argc, char** argv) {
    registerShape("OneLine", Shape::OneLine);
    registerShape("LinesInSection", Shape::LinesInSection);
    registerShape("ManySections", Shape::ManySections);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
