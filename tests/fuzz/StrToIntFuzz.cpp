// Checks StrToInt against a second, deliberately plain reading of the same
// rules, and IntToStr against StrToInt.
#include "runtime/Conversions.h"
#include "runtime/Exceptions.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

const std::string Decimal = "0123456789";
const std::string Hex = "0123456789abcdefABCDEF";

// Empty text counts as false, which is what rejects a lone "-" or "0x".
bool OnlyOf(const std::string& Text, const std::string& Allowed)
{
    return !Text.empty() && Text.find_first_not_of(Allowed) == std::string::npos;
}

// "007" becomes "7" and "000" becomes "0", so the length checks below measure the number and not
// its padding.
std::string WithoutLeadingZeros(const std::string& Digits)
{
    const auto First = Digits.find_first_not_of('0');
    return First == std::string::npos ? "0" : Digits.substr(First);
}

// No value means that StrToInt has to throw.
std::optional<std::int32_t> Model(const std::string& Input)
{
    // Only leading spaces are skipped. A tab or a trailing space stays in the text and fails the
    // digit check.
    const auto Start = Input.find_first_not_of(' ');
    if (Start == std::string::npos)
        return std::nullopt;
    const std::string Text = Input.substr(Start);

    // A sign before a prefix is not allowed: "-0x5" matches none of these and fails as decimal on
    // its x.
    for (const std::string Prefix : {"0x", "0X", "$", "x", "X"}) {
        if (Text.rfind(Prefix, 0) == 0) {
            const std::string Digits = Text.substr(Prefix.size());
            if (!OnlyOf(Digits, Hex))
                return std::nullopt;
            const std::string Significant = WithoutLeadingZeros(Digits);
            // Eight hex digits are exactly 32 bits, so the conversion below cannot lose any.
            if (Significant.size() > 8)
                return std::nullopt;
            const auto Bits = static_cast<std::uint32_t>(std::strtoull(Significant.c_str(), nullptr, 16));
            std::int32_t Value;
            // Keeps the bit pattern: FFFFFFFF reads as -1 and 80000000 as the smallest integer.
            std::memcpy(&Value, &Bits, sizeof Value);
            return Value;
        }
    }

    const bool Negative = Text[0] == '-';
    const std::string Digits = (Text[0] == '-' || Text[0] == '+') ? Text.substr(1) : Text;
    if (!OnlyOf(Digits, Decimal))
        return std::nullopt;
    const std::string Significant = WithoutLeadingZeros(Digits);
    // Ten digits always fit a long long, so stoll cannot throw. The range check then rejects
    // 2147483648 but accepts it with a minus.
    if (Significant.size() > 10)
        return std::nullopt;
    const long long Value = std::stoll(Significant) * (Negative ? -1 : 1);
    if (Value < INT32_MIN || Value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

// Aborting is how a failed check is reported to the fuzzer; unlike assert it also works with
// NDEBUG.
void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    // Built with its length, so NUL bytes stay part of the input.
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const auto Expected = Model(Input);
    try {
        const std::int32_t Value = StrToInt(Input);
        Check(Expected && *Expected == Value);
        Check(StrToInt(IntToStr(Value)) == Value);
    } catch (const EConvertError& E) {
        Check(!Expected);
        // The message quotes the whole input, blanks included.
        Check(E.Message() == "'" + Input + "' ist kein g\xC3\xBCltiger Integerwert");
    }

    // The same bytes read as a raw number reach any integer directly, which random text seldom
    // spells.
    if (Size >= 4) {
        std::int32_t Number;
        std::memcpy(&Number, Data, sizeof Number);
        const std::string Text = IntToStr(Number);
        Check(StrToInt(Text) == Number);
        Check(Text == std::to_string(Number));
    }
    return 0;
}
