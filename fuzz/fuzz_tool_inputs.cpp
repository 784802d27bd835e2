// Arbitrary bytes as what a user types into the tool and list windows: the cross conversion's
// fields, the day-number tools' fields, the time tools, the year fields of the lists and a line
// of the Shamsi leap list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/cross_conversion.h"
#include "commands/date_entry.h"
#include "commands/language.h"
#include "lists/all_dates.h"
#include "lists/leap_lists.h"
#include "lists/year_days.h"
#include "tools/serial.h"
#include "tools/time_tools.h"

namespace {

// The input cut at each 0x01 byte into the texts of several fields.
std::vector<std::u16string> fieldsOf(std::string_view bytes, std::size_t count) {
    std::vector<std::u16string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < count) {
        const std::size_t cut = bytes.find('\x01', start);
        if (cut == std::string_view::npos)
            break;
        fields.push_back(tarvex::Utf8ToUtf16(bytes.substr(start, cut - start)));
        start = cut + 1;
    }
    fields.push_back(tarvex::Utf8ToUtf16(bytes.substr(std::min(start, bytes.size()))));
    while (fields.size() < count) fields.emplace_back();
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string whole = tarvex::Utf8ToUtf16(bytes);
    tarvex::SilentReporter quiet;

    for (auto mode :
         {tarvex::CrossMode::Shamsi, tarvex::CrossMode::Qamari, tarvex::CrossMode::Miladi}) {
        (void)tarvex::RunCrossConversion(mode, whole, quiet);
    }

    const auto f = fieldsOf(bytes, 9);
    tarvex::SerialFields fields{f[0], f[1], f[2],
                                f[3], f[4], f[5],
                                f[6], f[7], size > 0 ? static_cast<int>(data[0] % 9) - 2 : -1};
    for (auto tool : {tarvex::SerialTool::DayToDate, tarvex::SerialTool::DateToDay,
                      tarvex::SerialTool::MiladiToIso, tarvex::SerialTool::NthWeekday}) {
        (void)tarvex::RunSerialTool(tool, fields);
    }

    const tarvex::LocalDateTime now{2024, 3, 20, 12, 30, 15};
    (void)tarvex::ElapsedSeconds(f[0], f[1], 10, 20, 30, now, quiet);
    (void)tarvex::FutureDates(whole, now, quiet);

    (void)tarvex::BuildShamsiYearList(whole, tarvex::Language::fromSetting(0));
    (void)tarvex::BuildShamsiYearList(whole, tarvex::Language::fromSetting(1));
    (void)tarvex::BuildMiladiYearList(whole);
    (void)tarvex::BuildAllDates(whole);
    (void)tarvex::BuildAllDates(whole, tarvex::AllDatesFilterItems()[size % 7]);
    (void)tarvex::YearDetailOf(bytes);
    return 0;
}
