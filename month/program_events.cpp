// Loading the events: the built-in list first, so that the user's lines follow Iran's on a day
// they share, then the user's file, each bad line of it kept for one report.
#include "month/program_events.h"

#include <utility>

#include "commands/digits.h"
#include "platform/config_folder.h"
#include "platform/settings_file.h"

namespace tarvex::month {

// The bytes of resources/events/iran.tsv, written into a source file by the build.
extern const char kShippedEventsBytes[];
extern const std::size_t kShippedEventsSize;

std::string_view ShippedEventsText() {
    return {kShippedEventsBytes, kShippedEventsSize};
}

ProgramEvents LoadProgramEvents(const std::string& userFile) {
    ProgramEvents loaded;
    loaded.userFile = userFile;
    std::vector<Event> events = ReadEventsFile(ShippedEventsText()).events;

    std::string text;
    bool tooLong = false;
    const SettingsFileRead::State state =
        ReadSettingsFilePieces(userFile, [&](std::string_view piece) {
            if (tooLong || text.size() + piece.size() > kMostUserFileBytes) {
                tooLong = true;
                return;
            }
            text.append(piece);
        });
    if (state == SettingsFileRead::State::Unusable) {
        loaded.unreadable = ProgramEvents::Unreadable::NotAFile;
    } else if (tooLong) {
        loaded.unreadable = ProgramEvents::Unreadable::TooLarge;
    } else if (state == SettingsFileRead::State::Read) {
        EventsFile own = ReadEventsFile(text);
        events.insert(events.end(), std::make_move_iterator(own.events.begin()),
                      std::make_move_iterator(own.events.end()));
        loaded.malformed = std::move(own.malformed);
    }
    loaded.index = EventIndex(std::move(events));
    return loaded;
}

std::string UserEventsPath() {
    return ConfigFolder() + "/" + std::string(kUserEventsFileName);
}

std::vector<std::string> EventsFileReport(const ProgramEvents& events, bool persian) {
    std::vector<std::string> lines;
    using Unreadable = ProgramEvents::Unreadable;
    if (events.unreadable != Unreadable::None) {
        const bool large = events.unreadable == Unreadable::TooLarge;
        if (persian) {
            // The path stands inside the sentence, so that the line reads right to left; a
            // left-to-right mark keeps its leading slash at its left.
            lines.push_back("پرونده \u200e" + events.userFile +
                            (large ? " بزرگ\u200cتر از ۱ مگابايت است" : " خوانده نمي\u200cشود") +
                            "؛ مناسبت\u200cهاي آن نشان داده نمي\u200cشود");
        } else {
            lines.push_back(events.userFile +
                            (large ? " is larger than 1 MiB" : " cannot be read as a file") +
                            "; its events are not shown");
        }
    }
    for (const MalformedLine& bad : events.malformed) {
        const std::string problem(LineProblemText(bad.problem, persian));
        if (persian) {
            lines.push_back("سطر " + WithPersianDigits(std::to_string(bad.line)) +
                            " پرونده \u200e" + events.userFile + " ناديده گرفته شد: " + problem);
        } else {
            lines.push_back(events.userFile + ", line " + std::to_string(bad.line) +
                            " skipped: " + problem);
        }
    }
    return lines;
}

}  // namespace tarvex::month
