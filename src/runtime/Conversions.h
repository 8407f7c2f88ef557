#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Plain decimal: no grouping, no leading zeros, "-" for negative values.
std::string IntToStr(std::int32_t Value);

// Reads a whole number or throws EConvertError naming the text:
// leading blanks, then an optional sign and decimal digits (signed 32-bit),
// or "$", "x", "X", "0x", "0X" and at most eight significant hex digits
// (32-bit two's complement). Nothing may follow the last digit.
std::int32_t StrToInt(const std::string& S);

// The same rules without the exception.
std::optional<std::int32_t> TryStrToInt(std::string_view S);
