/*
 * Converts 32-bit integers to text and back without regard to the locale. TryStrToInt skips
 * leading blanks and picks the hexadecimal or the decimal parser by the prefix; both answer bad
 * text with nullopt. StrToInt builds on it and turns that nullopt into an exception.
 */
#include "Conversions.h"

#include "Exceptions.h"

namespace {

// Deliberately not <cctype>: classification must not depend on the locale.
bool IsDecimalDigit(char C)
{
    return C >= '0' && C <= '9';
}

std::optional<unsigned> HexDigitValue(char C)
{
    if (IsDecimalDigit(C))
        return static_cast<unsigned>(C - '0');
    if (C >= 'a' && C <= 'f')
        return static_cast<unsigned>(C - 'a' + 10);
    if (C >= 'A' && C <= 'F')
        return static_cast<unsigned>(C - 'A' + 10);
    return std::nullopt;
}

// The digits give the bit pattern, not a magnitude: "FFFFFFFF" reads as -1 and "80000000" as
// -2147483648.
std::optional<std::int32_t> ParseHexadecimal(std::string_view Digits)
{
    if (Digits.empty())
        return std::nullopt;
    constexpr int MaxSignificantDigits = 8;
    std::uint32_t Value = 0;
    int Significant = 0;
    for (char C : Digits) {
        const auto Digit = HexDigitValue(C);
        if (!Digit)
            return std::nullopt;
        // Leading zeros do not use up the eight digits: "000000001F" has two significant ones and
        // gives 31.
        if (Significant == 0 && *Digit == 0)
            continue;
        if (++Significant > MaxSignificantDigits)
            return std::nullopt;
        Value = (Value << 4) | *Digit;
    }
    // Two's complement: since C++20 this conversion is defined modulo 2^32.
    return static_cast<std::int32_t>(Value);
}

std::optional<std::int32_t> ParseDecimal(std::string_view Text)
{
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty())
        return std::nullopt;
    // The negative range reaches one further: "-2147483648" passes, "2147483648" does not.
    const std::int64_t Limit = Negative ? 2147483648LL : 2147483647LL;
    std::int64_t Magnitude = 0;
    for (char C : Text) {
        if (!IsDecimalDigit(C))
            return std::nullopt;
        Magnitude = Magnitude * 10 + (C - '0');
        // Checked after each digit, so Magnitude stays far below the 64-bit limit however long the
        // text is.
        if (Magnitude > Limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

} // namespace

std::string IntToStr(std::int32_t Value)
{
    return std::to_string(Value);
}

std::optional<std::int32_t> TryStrToInt(std::string_view S)
{
    const auto FirstNonBlank = S.find_first_not_of(' ');
    if (FirstNonBlank == std::string_view::npos)
        return std::nullopt;
    // Only spaces are skipped; a leading tab reaches ParseDecimal and fails there.
    S.remove_prefix(FirstNonBlank);

    if (S.starts_with('$') || S.starts_with('x') || S.starts_with('X'))
        return ParseHexadecimal(S.substr(1));
    if (S.starts_with("0x") || S.starts_with("0X"))
        return ParseHexadecimal(S.substr(2));
    // A sign goes with decimal digits only: "-$5" lands here and fails at the "$".
    return ParseDecimal(S);
}

std::int32_t StrToInt(const std::string& S)
{
    if (const auto Value = TryStrToInt(S))
        return *Value;
    throw EConvertError("'" + S + "' ist kein gültiger Integerwert");
}
