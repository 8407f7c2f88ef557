#include "Random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937& Generator()
{
    static std::mt19937 Instance;
    return Instance;
}

std::uint32_t MillisecondsSinceMidnightUtc()
{
    using namespace std::chrono;
    const auto SinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    // system_clock counts UTC without leap seconds, so every day is 86 400 000 ms.
    return static_cast<std::uint32_t>(SinceEpoch.count() % 86'400'000);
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
