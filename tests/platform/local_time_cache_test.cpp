// The local time read once a second: the zone is asked again at each new second, never twice in
// one, and the milliseconds always come from the moment asked about.
#include "platform/local_time_cache.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvex {
namespace {

using namespace std::chrono;

TEST(LocalTimeCache, AsksTheZoneOnceASecondAndKeepsTheMilliseconds) {
    // A zone that moves its offset by an hour at second 1000, as a clock change does.
    std::vector<sys_seconds> asked;
    const auto zone = [&asked](sys_seconds second) {
        asked.push_back(second);
        const long long s = second.time_since_epoch().count();
        const long long local = s + (s >= 1000 ? 3600 : 0);
        return LocalDateTime{2025,
                             3,
                             21,
                             static_cast<int>(local / 3600),
                             static_cast<int>(local / 60 % 60),
                             static_cast<int>(local % 60),
                             0};
    };
    struct Case {
        long long ms;
        int hour, minute, second, millisecond;
    };
    const std::vector<Case> cases = {
        {998'100, 0, 16, 38, 100},  // first reading
        {998'900, 0, 16, 38, 900},  // same second: no new reading
        {999'000, 0, 16, 39, 0},    // next second
        {999'999, 0, 16, 39, 999},
        {1'000'000, 1, 16, 40, 0},  // the offset changes on the whole second
        {1'000'001, 1, 16, 40, 1},
        {999'500, 0, 16, 39, 500},  // the clock set back
    };
    LocalTimeCache cache;
    for (const Case& c : cases) {
        const LocalDateTime t = cache.at(sys_time<milliseconds>(milliseconds(c.ms)), zone);
        EXPECT_EQ((LocalDateTime{2025, 3, 21, c.hour, c.minute, c.second, c.millisecond}), t)
            << c.ms << " ms";
    }
    EXPECT_EQ((std::vector<sys_seconds>{sys_seconds(998s), sys_seconds(999s), sys_seconds(1000s),
                                        sys_seconds(999s)}),
              asked);
}

}  // namespace
}  // namespace tarvex
