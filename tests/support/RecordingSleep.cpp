/*
 * Defines Sleep for the tests: a call is logged, runs the hook if one is set, and returns.
 */
#include "RecordingSleep.h"

#include "runtime/Sleep.h"

namespace {
std::function<void()> During;
}

std::vector<std::uint32_t>& RecordingSleep::Calls()
{
    static std::vector<std::uint32_t> Log;
    return Log;
}

void RecordingSleep::SetDuring(std::function<void()> Action)
{
    During = std::move(Action);
}

void RecordingSleep::Reset()
{
    Calls().clear();
    During = nullptr;
}

void Sleep(std::uint32_t Milliseconds)
{
    // Logged first, so the hook finds its own pause in Calls().
    RecordingSleep::Calls().push_back(Milliseconds);
    if (During)
        During();
}
