#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The tests' pause: it returns at once and keeps a record instead.
namespace RecordingSleep {

std::vector<std::uint32_t>& Calls();
// Runs inside each pause, while the program is blocked in it.
void SetDuring(std::function<void()> Action);
void Reset();

} // namespace RecordingSleep
