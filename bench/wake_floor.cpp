// tarvex-wake-floor N: a program that does nothing but wake N times a second (poll with a timeout,
// as an event loop sleeps). The idle measurements run it to show what the wake-ups alone cost on
// the machine, below anything a program could do in them.
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

int main(int argc, char** argv) {
    constexpr int kMillisecondsASecond = 1000;
    const int perSecond = argc > 1 ? std::atoi(argv[1]) : 10;
    if (perSecond < 1 || perSecond > kMillisecondsASecond)
        return 2;
    const auto period = std::chrono::milliseconds(kMillisecondsASecond / perSecond);
    auto next = std::chrono::steady_clock::now() + period;
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
        poll(nullptr, 0, static_cast<int>(std::max<long long>(0, left.count())));
        if (std::chrono::steady_clock::now() >= next)
            next += period;
    }
}
