#include "ErrorMessage.h"

#include "Utf8Sequence.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr std::array<const char*, 32> C0Names
    = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",  "VT",  "FF", "CR", "SO", "SI",
       "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS", "GS", "RS", "US"};

// The abbreviation a character is written as, or nothing for one shown as it is.
std::string Abbreviation(char32_t C)
{
    if (C < 0x20)
        return C0Names[C];
    switch (C) {
    case 0x7F:
        return "DEL";
    case 0x061C:
        return "ALM";
    case 0x200E:
        return "LRM";
    case 0x200F:
        return "RLM";
    case 0x2028:
        return "LS";
    case 0x2029:
        return "PS";
    case 0x202A:
        return "LRE";
    case 0x202B:
        return "RLE";
    case 0x202C:
        return "PDF";
    case 0x202D:
        return "LRO";
    case 0x202E:
        return "RLO";
    case 0x2066:
        return "LRI";
    case 0x2067:
        return "RLI";
    case 0x2068:
        return "FSI";
    case 0x2069:
        return "PDI";
    default:
        break;
    }
    if (C >= 0x80 && C < 0xA0) { // the C1 controls: U+0080 to U+009F
        constexpr char Hex[] = "0123456789ABCDEF";
        return std::string("U+00") + Hex[C >> 4] + Hex[C & 0xF];
    }
    return {};
}

// Reads the UTF-8 character at Text[At]; Length is set to its bytes. A
// malformed sequence reads as its first byte alone, which is never named.
char32_t Decode(const std::string& Text, std::size_t At, std::size_t& Length)
{
    const auto Lead = static_cast<unsigned char>(Text[At]);
    Length = Utf8SequenceLength(Lead);
    if (Length == 1 || At + Length > Text.size()) {
        Length = 1;
        return Lead < 0x80 ? Lead : 0xFFFD;
    }
    char32_t C = Lead & (0x7F >> Length);
    for (std::size_t I = 1; I < Length; ++I) {
        const auto Next = static_cast<unsigned char>(Text[At + I]);
        if ((Next & 0xC0) != 0x80) {
            Length = 1;
            return 0xFFFD;
        }
        C = (C << 6) | (Next & 0x3F);
    }
    return C;
}

} // namespace

std::string MessageWithFullStop(const std::string& Message)
{
    // In UTF-8 every byte of a multi-byte character is above '.', as is the
    // character itself, so looking at the last byte is enough.
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        return Message + '.';
    return Message;
}

namespace {

enum class Direction { None, LeftToRight, RightToLeft };

// The direction a character gives a paragraph that starts with it: letters
// give theirs; digits, blanks, signs, symbols and marks give none.
Direction StrongDirection(char32_t C)
{
    const auto In = [C](char32_t First, char32_t Last) { return C >= First && C <= Last; };
    if (In(0x0660, 0x0669) || In(0x06F0, 0x06F9)) // Arabic-Indic digits
        return Direction::None;
    // Hebrew, Arabic, Syriac, Thaana, N'Ko ..., their presentation forms,
    // and the right-to-left scripts beyond the first plane.
    if (In(0x0590, 0x08FF) || In(0xFB1D, 0xFDFF) || In(0xFE70, 0xFEFF) || In(0x10800, 0x10FFF) || In(0x1E800, 0x1EFFF))
        return Direction::RightToLeft;
    if (In('A', 'Z') || In('a', 'z') || (In(0xC0, 0x24F) && C != 0xD7 && C != 0xF7) || In(0x370, 0x58F)
        || In(0x900, 0x1FFF) || In(0x3040, 0x9FFF) || In(0xAC00, 0xD7FF))
        return Direction::LeftToRight;
    return Direction::None;
}

} // namespace

bool StartsRightToLeft(const std::string& Text)
{
    for (std::size_t At = 0, Length = 0; At < Text.size(); At += Length) {
        const Direction D = StrongDirection(Decode(Text, At, Length));
        if (D != Direction::None)
            return D == Direction::RightToLeft;
    }
    return false;
}

std::string ErrorBoxText(const std::string& Message)
{
    const std::string Text = MessageWithFullStop(Message);
    std::string Shown;
    Shown.reserve(Text.size());
    for (std::size_t At = 0, Length = 0; At < Text.size(); At += Length) {
        const std::string Name = Abbreviation(Decode(Text, At, Length));
        if (Name.empty())
            Shown.append(Text, At, Length);
        else
            Shown += "<" + Name + ">";
    }
    // The box lays out what it shows: its first letter sets the direction.
    return StartsRightToLeft(Shown) ? "\u200E" + Shown : Shown;
}

namespace {

// Where each UTF-8 character of Text begins.
std::vector<std::size_t> CharacterStarts(const std::string& Text)
{
    std::vector<std::size_t> Starts;
    for (std::size_t At = 0, Length = 0; At < Text.size(); At += Length) {
        Starts.push_back(At);
        Decode(Text, At, Length);
    }
    return Starts;
}

} // namespace

std::string ShortenedInTheMiddle(const std::string& Text, std::size_t Max, std::size_t Tail)
{
    const std::vector<std::size_t> Starts = CharacterStarts(Text);
    if (Starts.size() <= Max || Max <= Tail)
        return Text;
    const std::size_t Head = Max - Tail - 1;
    const std::string Kept = Tail ? Text.substr(Starts[Starts.size() - Tail]) : std::string();
    return Text.substr(0, Starts[Head]) + "\u2026" + Kept;
}

std::string FittedInTheMiddle(const std::string& Text, int MaxWidth,
                              const std::function<int(const std::string&)>& Width)
{
    if (Width(Text) <= MaxWidth)
        return Text;
    // The end whole as soon as a character of the head fits beside it; below
    // that, half head, half tail.
    const auto Shortened = [&Text](std::size_t Characters) {
        const std::size_t Tail = Characters > KeptTailCharacters + 1 ? KeptTailCharacters : Characters / 2;
        return ShortenedInTheMiddle(Text, Characters, Tail);
    };
    // The most characters that fit; the ellipsis alone always goes.
    std::size_t Fits = 1;
    std::size_t TooMany = CharacterStarts(Text).size();
    while (TooMany - Fits > 1) {
        const std::size_t Middle = Fits + (TooMany - Fits) / 2;
        (Width(Shortened(Middle)) <= MaxWidth ? Fits : TooMany) = Middle;
    }
    return Shortened(Fits);
}
