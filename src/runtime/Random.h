#pragma once

#include <cstdint>

// Seeds the generator from the clock: milliseconds since midnight, UTC.
void Randomize();

// Seeds the generator with a fixed value, for repeatable sequences.
void RandomizeWith(std::uint32_t Seed);

// A pseudo-random integer from 0 to Range - 1, each equally likely;
// 0 when Range is not positive.
std::int32_t Random(std::int32_t Range);
