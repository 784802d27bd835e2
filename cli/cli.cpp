// Reading tarvex-cli's command line: the global options (--now and the calendar rules), the
// command with its words and options, help and usage errors; then the command's handler.
#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "calendar/rules.h"
#include "cli/command_table.h"
#include "cli/output.h"
#include "cli/rule_names.h"
#include "tarvex/version.h"

namespace tarvex::cli {

namespace {

// A whole number from -2 to +2; the plus sign may be written, as the settings file takes it.
std::optional<int> readOffset(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] >= '0' && text[1] <= '9')
        text.remove_prefix(1);
    int offset = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, offset);
    if (error != std::errc() || stop != end || offset < -cal::kQamariDayOffsetLimit ||
        offset > cal::kQamariDayOffsetLimit) {
        return std::nullopt;
    }
    return offset;
}

void write(std::FILE* stream, std::string_view text) {
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void WriteLine(std::FILE* stream, std::string_view text) {
    write(stream, text);
    std::fputc('\n', stream);
}

void StreamReporter::report(std::string_view message) {
    WriteLine(stream_, message);
    std::fflush(stream_);
}

int Refuse(const Streams& io, std::string_view message) {
    WriteLine(io.err, message);
    return kExitRefused;
}

int UsageError(const Streams& io, std::string_view problem, std::string_view command) {
    write(io.err, "tarvex-cli: ");
    write(io.err, problem);
    write(io.err, " (see tarvex-cli ");
    if (!command.empty()) {
        write(io.err, command);
        write(io.err, " ");
    }
    write(io.err, "--help)\n");
    return kExitUsage;
}

namespace {

// The values of the options before the command, as typed, every time one is given: each must
// be good, and the last one holds.
struct GlobalOptions {
    std::vector<std::string> now;
    std::vector<std::string> shamsi;
    std::vector<std::string> qamari;
    std::vector<std::string> qamariOffset;
};

// The rules and the fixed moment the global options name, or the usage error they make.
std::optional<int> readGlobalOptions(const GlobalOptions& typed, const Streams& io,
                                     cal::Rules& rules, std::optional<Moment>& fixed) {
    for (const std::string& value : typed.now) {
        const auto seconds = ParseMoment(value);
        if (!seconds)
            return UsageError(io, "--now needs an ISO 8601 moment");
        fixed = MomentAt(*seconds);
    }
    for (const std::string& value : typed.shamsi) {
        rules.shamsi = RuleNamed(kShamsiRuleNames, value);
        if (!rules.shamsi)
            return UsageError(io, "--shamsi needs arithmetic or official");
    }
    for (const std::string& value : typed.qamari) {
        rules.qamari = RuleNamed(kQamariRuleNames, value);
        if (!rules.qamari)
            return UsageError(io, "--qamari needs tabular, umalqura, iran or iran-computed");
    }
    for (const std::string& value : typed.qamariOffset) {
        const auto offset = readOffset(value);
        if (!offset)
            return UsageError(io, "--qamari-offset needs a whole number from -2 to +2");
        rules.qamariDayOffset = *offset;
    }
    return std::nullopt;
}

const Subcommand* findCommand(std::string_view name) {
    for (const Subcommand& command : Subcommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// The command the parser read, if any.
const CLI::App* chosenCommand(const CLI::App& app) {
    const auto chosen = app.get_subcommands();
    return chosen.empty() ? nullptr : chosen.front();
}

// A word the parser could not place: in the command when one was read, else before it.
int extraWordError(const CLI::App& app, const Streams& io) {
    const CLI::App* command = chosenCommand(app);
    std::vector<std::string> extra = app.remaining();
    std::string_view where;
    if (extra.empty() && command) {
        extra = command->remaining();
        where = command->get_name();
    }
    const std::string word = extra.empty() ? std::string() : extra.front();
    if (!word.starts_with('-') && where.empty())
        return UsageError(io, "unknown command '" + word + "'");
    // The options of the whole line (the rules, --now) come before the command, so that they
    // are read and checked first.
    const std::string name = word.substr(0, word.find('='));
    if (!where.empty() && app.get_option_no_throw(name) != nullptr)
        return UsageError(io, name + " goes before the command '" + std::string(where) + "'");
    return UsageError(io, "unknown option '" + word + "'", where);
}

// What the parser reads: the global options, and the words and options of the one command read
// (every command shares the places they go to).
struct Parsed {
    GlobalOptions typed;
    std::vector<std::string> words;
    std::vector<std::string> langs;
    std::string save;
    std::string weekday;
    std::string years;
    std::string title;
    std::string holidays;
    bool daylight = false;
    std::string in;
    bool strict = false;
    std::string saveEncoding;
    bool json = false;
    std::string digits;
    std::string format;
};

void declareOptions(CLI::App& app, Parsed& parsed) {
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.require_subcommand(0, 1);
    app.add_flag("--version");
    // Every value of a repeated option is kept, one word each, so that each can be checked.
    const auto everyValue = [](CLI::Option* option) {
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->allow_extra_args(false);
    };
    everyValue(app.add_option("--now", parsed.typed.now));
    everyValue(app.add_option("--shamsi", parsed.typed.shamsi));
    everyValue(app.add_option("--qamari", parsed.typed.qamari));
    everyValue(app.add_option("--qamari-offset", parsed.typed.qamariOffset));
    for (const Subcommand& command : Subcommands()) {
        CLI::App* sub = app.add_subcommand(std::string(command.name));
        sub->add_option("words", parsed.words);
        const unsigned options = command.options | kEveryCommand;
        if (options & kJson)
            sub->add_flag("--json", parsed.json);
        if (options & kDigits)
            sub->add_option("--digits", parsed.digits);
        if (options & kFormat)
            sub->add_option("--format", parsed.format);
        if (command.options & kLang)
            everyValue(sub->add_option("--lang", parsed.langs));
        if (command.options & kSave)
            sub->add_option("--save", parsed.save);
        if (command.options & kWeekday)
            sub->add_option("--weekday", parsed.weekday);
        if (command.options & kDaylight)
            sub->add_flag("--daylight", parsed.daylight);
        if (command.options & kIn)
            sub->add_option("--in", parsed.in);
        if (command.options & kYears)
            sub->add_option("--years", parsed.years);
        if (command.options & kTitle)
            sub->add_option("--title", parsed.title);
        if (command.options & kHolidays)
            sub->add_option("--holidays", parsed.holidays);
        if (command.options & kStrict)
            sub->add_flag("--strict", parsed.strict);
        if (command.options & kSaveEncoding)
            sub->add_option("--save-encoding", parsed.saveEncoding);
    }
    // The older spelling of --help, and help COMMAND for a command's own.
    app.add_subcommand("help")->add_option("words", parsed.words);
}

// Parses the words; an exit status when they cannot be read. helpAsked is set for --help.
std::optional<int> parse(CLI::App& app, Args args, const Streams& io, bool& helpAsked) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        helpAsked = true;
    } catch (const CLI::ExtrasError&) {
        return extraWordError(app, io);
    } catch (const CLI::ArgumentMismatch&) {
        // Only an option at the end can miss its value: every other takes the next word.
        return UsageError(io, std::string(args.back()) + " needs a value",
                          chosenCommand(app) ? chosenCommand(app)->get_name() : std::string());
    } catch (const CLI::ParseError& error) {
        return UsageError(io, error.what());
    }
    return std::nullopt;
}

// The usage of a command, or of the program when none is known.
int writeUsage(const Subcommand* known, const Streams& io) {
    write(io.out, known ? CommandUsageText(*known) : UsageText());
    return kExitOk;
}

// Runs the chosen command with what was given to it.
int runCommand(const CLI::App& chosen, const Parsed& parsed, const Streams& io,
               const std::optional<Moment>& fixed) {
    const Subcommand& command = *findCommand(chosen.get_name());
    const std::vector<std::string_view> words(parsed.words.begin(), parsed.words.end());
    const std::vector<std::string_view> langs(parsed.langs.begin(), parsed.langs.end());
    CommandLine line{};
    line.name = command.name;
    line.words = words;
    line.daylight = parsed.daylight;
    // An option the command does not take is not in its parser at all.
    const auto given = [&](CommandOption option, const char* name) {
        return ((command.options | kEveryCommand) & option) != 0 && chosen.count(name) > 0;
    };
    line.json = given(kJson, "--json");
    if (given(kDigits, "--digits"))
        line.digits = parsed.digits;
    if (given(kFormat, "--format"))
        line.format = parsed.format;
    if (const auto problem = OutputOptionsProblem(line))
        return UsageError(io, *problem, command.name);
    if (given(kLang, "--lang"))
        line.langs = langs;
    if (given(kSave, "--save"))
        line.save = parsed.save;
    if (given(kWeekday, "--weekday"))
        line.weekday = parsed.weekday;
    if (given(kIn, "--in"))
        line.in = parsed.in;
    if (given(kYears, "--years"))
        line.years = parsed.years;
    if (given(kTitle, "--title"))
        line.title = parsed.title;
    if (given(kHolidays, "--holidays"))
        line.holidays = parsed.holidays;
    line.strict = given(kStrict, "--strict");
    if (given(kSaveEncoding, "--save-encoding"))
        line.saveEncoding = parsed.saveEncoding;
    if (command.run)
        return command.run(line, io);
    return command.runAt(line, io, fixed ? *fixed : SystemMoment());
}

}  // namespace

int Run(Args args, const Streams& io) {
    CLI::App app;
    Parsed parsed;
    declareOptions(app, parsed);
    bool helpAsked = false;
    if (const auto error = parse(app, args, io, helpAsked))
        return *error;

    // The global options are checked first, as they come first.
    std::optional<Moment> fixed;
    cal::Rules rules = cal::kDefaultRules;
    if (const auto error = readGlobalOptions(parsed.typed, io, rules, fixed))
        return *error;
    if (helpAsked) {
        const CLI::App* command = chosenCommand(app);
        return writeUsage(command ? findCommand(command->get_name()) : nullptr, io);
    }
    if (app.count("--version") > 0) {
        write(io.out, "tarvex-cli ");
        WriteLine(io.out, kVersion);
        return kExitOk;
    }
    // The rules hold for this run only; the process (or the test) gets the earlier ones back.
    const cal::ScopedRules inForce(rules);
    const CLI::App* chosen = chosenCommand(app);
    if (!chosen)
        return UsageError(io, "a command is missing");
    if (chosen->get_name() == "help") {
        return writeUsage(parsed.words.empty() ? nullptr : findCommand(parsed.words.front()), io);
    }
    return runCommand(*chosen, parsed, io, fixed);
}

}  // namespace tarvex::cli
