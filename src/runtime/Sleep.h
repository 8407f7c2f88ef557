#pragma once

#include <cstdint>

// Pauses the program for Milliseconds; nothing of its own runs meanwhile.
// Where a window system is up, it waits its own way (SetSleepWait), so that
// the windows go on answering all but the user.
void Sleep(std::uint32_t Milliseconds);

// How a pause is spent; none: the thread just sleeps.
using SleepWait = void (*)(std::uint32_t Milliseconds);
void SetSleepWait(SleepWait Wait);
SleepWait InstalledSleepWait();
