#include "runtime/Random.h"
#include "NamedRows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

struct Uniformity {
    const char* Name;
    int Range;
    unsigned Seed;
    friend void PrintTo(const Uniformity& U, std::ostream* Out) { *Out << U.Name; }
};

class RandomIsUniform : public testing::TestWithParam<Uniformity> {};

// Chi-square against the uniform distribution over a fixed seed; the
// critical values are those at the 0.1 % level, so the test is not fragile
// yet catches a bias of a few per cent.
TEST_P(RandomIsUniform, EveryValueEquallyLikely)
{
    const int Range = GetParam().Range;
    RandomizeWith(GetParam().Seed);
    constexpr int Buckets = 12;
    constexpr int Draws = 240000;
    std::vector<int> Count(Range <= 20 ? Range : Buckets, 0);
    for (int I = 0; I < Draws; ++I) {
        const int Value = Random(Range);
        ASSERT_TRUE(Value >= 0 && Value < Range) << Value;
        if (Range <= 20)
            ++Count[Value];
        else // equal-width buckets, so a bias towards low values shows
            ++Count[static_cast<long long>(Value) * Buckets / Range];
    }
    const double Expected = double(Draws) / Count.size();
    double ChiSquare = 0;
    for (int C : Count)
        ChiSquare += (C - Expected) * (C - Expected) / Expected;
    const double Critical[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 31.26, 0, 0, 36.12, 0, 0, 0, 0, 43.82};
    EXPECT_LT(ChiSquare, Critical[Count.size() - 1]);
}

// The drill's ranges, and one where modulo bias of a 32-bit source shows.
INSTANTIATE_TEST_SUITE_P(Ranges, RandomIsUniform,
                         testing::Values(Uniformity{"12", 12, 1}, Uniformity{"15", 15, 2}, Uniformity{"20", 20, 3},
                                         Uniformity{"three quarters of 2^31", 1610612736, 4}),
                         RowName);

TEST(Random, EmptyRangeGivesZero)
{
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, SameSeedSameSequence)
{
    std::vector<int> First, Second;
    RandomizeWith(42);
    for (int I = 0; I < 100; ++I)
        First.push_back(Random(1000));
    RandomizeWith(42);
    for (int I = 0; I < 100; ++I)
        Second.push_back(Random(1000));
    EXPECT_EQ(First, Second);
}

// The seed is the milliseconds since midnight, UTC: a draw after Randomize
// is the draw after seeding with that number, taken in the same millisecond.
TEST(Random, RandomizeSeedsWithTheMillisecondsSinceMidnightUtc)
{
    const auto Now = [] {
        using namespace std::chrono;
        return static_cast<std::uint32_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()
                                          % 86400000);
    };
    bool Compared = false;
    for (int Try = 0; Try < 100 && !Compared; ++Try) {
        const std::uint32_t Before = Now();
        Randomize();
        const int Drawn = Random(1000000);
        if (Now() != Before)
            continue;
        RandomizeWith(Before);
        EXPECT_EQ(Drawn, Random(1000000));
        Compared = true;
    }
    EXPECT_TRUE(Compared);
}

} // namespace
