#pragma once

#include <cstddef>

// How many bytes the UTF-8 sequence that Lead begins takes.
constexpr std::size_t Utf8SequenceLength(unsigned char Lead)
{
    return Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
}
