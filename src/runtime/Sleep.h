#pragma once

#include <cstdint>

// Blocks the calling thread; nothing else of the program runs meanwhile.
#if defined(_WIN32)
// On Windows the pause is the system's own.
extern "C" __declspec(dllimport) void __stdcall Sleep(unsigned long Milliseconds);
#else
void Sleep(std::uint32_t Milliseconds);
#endif
