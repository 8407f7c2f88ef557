/*
 * Checks both ways a pause can run: slept by the thread itself, or handed to an installed wait.
 */
#include "runtime/Sleep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

std::vector<std::uint32_t> Waited;

// Returns at once, so a pause of 4000 ends early.
void RecordWait(std::uint32_t Milliseconds)
{
    Waited.push_back(Milliseconds);
}

// The pause lasts at least its time, however the machine is loaded.
TEST(Sleep, WithoutAWindowSystemTheThreadSleepsItsTime)
{
    SetSleepWait(nullptr);
    const auto Began = std::chrono::steady_clock::now();
    Sleep(30);
    EXPECT_GE(std::chrono::steady_clock::now() - Began, std::chrono::milliseconds(30));
}

TEST(Sleep, AnInstalledWaitTakesThePauseWhole)
{
    Waited.clear();
    SetSleepWait(RecordWait);
    const auto Began = std::chrono::steady_clock::now();
    Sleep(4000);
    // Taken out again, since an installed wait would outlast this test.
    SetSleepWait(nullptr);
    EXPECT_EQ(Waited, std::vector<std::uint32_t>{4000});
    EXPECT_LT(std::chrono::steady_clock::now() - Began, std::chrono::milliseconds(4000));
}

} // namespace
