#pragma once

#include <cstdint>

// Blocks the calling thread; nothing else of the program runs meanwhile.
void Sleep(std::uint32_t Milliseconds);
