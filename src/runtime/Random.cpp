#include "Random.h"

#include <random>

#if defined(__EMSCRIPTEN__)
#include <time.h>
#else
#include <chrono>
#endif

namespace {

std::mt19937& Generator()
{
    static std::mt19937 Instance;
    return Instance;
}

std::uint32_t MillisecondsSinceMidnightUtc()
{
    // The clock counts UTC without leap seconds, so every day is 86 400 000 ms.
#if defined(__EMSCRIPTEN__)
    // libc++'s system_clock brings its error texts and printf along: a
    // quarter of the page's code.
    timespec Now{};
    timespec_get(&Now, TIME_UTC);
    const auto SinceEpoch
        = static_cast<std::uint64_t>(Now.tv_sec) * 1000 + static_cast<std::uint64_t>(Now.tv_nsec) / 1'000'000;
#else
    using namespace std::chrono;
    const auto SinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
#endif
    return static_cast<std::uint32_t>(SinceEpoch % 86'400'000);
}

} // namespace

void Randomize()
{
    RandomizeWith(MillisecondsSinceMidnightUtc());
}

void RandomizeWith(std::uint32_t Seed)
{
    Generator().seed(Seed);
}

std::int32_t Random(std::int32_t Range)
{
    if (Range <= 0)
        return 0;
    // The distribution rejects the generator's surplus values: no modulo bias.
    std::uniform_int_distribution<std::int32_t> Distribution(0, Range - 1);
    return Distribution(Generator());
}
