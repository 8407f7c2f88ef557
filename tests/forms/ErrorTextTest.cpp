/*
 * Pins down the wording of the error box: its title, the final full stop, the names shown for
 * invisible characters, the writing direction and the cut that makes a long text fit. Most tests
 * are tables: a row carries its input and the expected result, and the TEST_P body compares the
 * two once per row. The direction tests put a letter of known direction behind a character to
 * learn what that character itself contributes. The cutting tests count in characters and use a
 * made-up text width, so they depend on no font. Text beyond ASCII is spelled as UTF-8 bytes, with
 * a literal split wherever the next letter would be read as another hex digit.
 */
#include "NamedRows.h"
#include "forms/ApplicationTitle.h"
#include "forms/ErrorMessage.h"
#include "forms/Toolkit.h"

#include <gtest/gtest.h>

#include <string>

// Stands outside the unnamed namespace: inside it, the name would be a separate object that no
// other file could reach.
const ProgramIdentity TheProgram{.Name = "ErrorTextTest", .DesktopId = {}, .Icon = {}};

namespace {

struct TitleCase {
    const char* Name;
    std::string Path;
    std::string Title;
    // Googletest finds this friend by the argument's type and prints the row's name where it would
    // otherwise dump the struct's bytes. The other case structs do the same.
    friend void PrintTo(const TitleCase& C, std::ostream* Out) { *Out << C.Name; }
};

// Holds no state of its own. TEST_P and INSTANTIATE_TEST_SUITE_P are tied together by this class
// name, and GetParam() hands the test its row. RowName has to give a different name for each row
// of a table, as googletest refuses duplicates.
class TitleFromPath : public testing::TestWithParam<TitleCase> {};

// The title is what follows the last slash or backslash, up to the first dot, with everything
// after its first character in lower case: PZORBIX.EXE gives "Pzorbix", while pZorbix keeps its
// small p. A dot in a folder name does not count. Lowering works on characters beyond ASCII too,
// so the two-byte first umlaut stays a capital and the last one becomes small. A name that starts
// with a dot leaves an empty title.
TEST_P(TitleFromPath, IsTheNameLoweredAfterItsFirstCharacter)
{
    EXPECT_EQ(TitleFromExecutablePath(GetParam().Path), GetParam().Title);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, TitleFromPath,
                         testing::Values(TitleCase{"unix path", "/usr/bin/pZorbix", "pzorbix"},
                                         TitleCase{"windows path", "C:\\Programme\\Zorbix\\PZORBIX.EXE", "Pzorbix"},
                                         TitleCase{"first dot ends it", "/opt/z/Mein.Programm.exe", "Mein"},
                                         TitleCase{"dot in folder only", "/opt/v1.0/Zorbix", "Zorbix"},
                                         TitleCase{"mixed separators", "C:/a\\b/KLEIN", "Klein"},
                                         TitleCase{"no folder", "Zorbix", "Zorbix"},
                                         TitleCase{"umlauts lowered", "/x/\xC3\x9C" "BUNG\xC3\x84", "\xC3\x9C" "bung\xC3\xA4"},
                                         TitleCase{"starts with dot", "/x/.hidden", ""},
                                         TitleCase{"empty", "", ""}),
                         RowName);
// clang-format on

struct FullStopCase {
    const char* Name;
    std::string Message;
    // Equal to Message in the rows where no full stop is due.
    std::string Shown;
    friend void PrintTo(const FullStopCase& C, std::ostream* Out) { *Out << C.Name; }
};

class FullStop : public testing::TestWithParam<FullStopCase> {};

// What counts is whether the last character sorts after '.', which is 0x2E, not whether it ends a
// sentence. So '?' (0x3F) and '/' (0x2F) gain a full stop, while '!' (0x21), '-' (0x2D), a blank
// and '.' itself do not. The umlaut ends in byte 0xB6, which is negative in a signed char; its row
// fails if the comparison is made on signed values.
TEST_P(FullStop, IsAddedAfterACharacterSortingAfterIt)
{
    EXPECT_EQ(MessageWithFullStop(GetParam().Message), GetParam().Shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    testing::Values(FullStopCase{"conversion", "'abc' ist kein g\xC3\xBCltiger Integerwert",
                                 "'abc' ist kein g\xC3\xBCltiger Integerwert."},
                    FullStopCase{"empty stays empty", "", ""}, FullStopCase{"full stop", "Fertig.", "Fertig."},
                    FullStopCase{"exclamation", "Achtung!", "Achtung!"},
                    FullStopCase{"question", "Wirklich?", "Wirklich?."},
                    FullStopCase{"hyphen sorts before", "a-", "a-"}, FullStopCase{"slash sorts after", "a/", "a/."},
                    FullStopCase{"digit", "42", "42."}, FullStopCase{"blank", "a ", "a "},
                    FullStopCase{"umlaut", "sch\xC3\xB6n", "sch\xC3\xB6n."},
                    FullStopCase{"non-Latin", "\xE6\x95\xB0", "\xE6\x95\xB0."}),
    RowName);
// clang-format on

struct QuotedCase {
    const char* Name;
    // A std::string, so that it can hold a zero byte: the NUL row passes the length 3, since a
    // plain literal would end at the zero. That literal is split because "\02" would be read as
    // one octal escape.
    std::string Quoted;
    std::string Shown;
    friend void PrintTo(const QuotedCase& C, std::ostream* Out) { *Out << C.Name; }
};

class ErrorBoxQuotes : public testing::TestWithParam<QuotedCase> {};

// The quoted text arrives whole and visible; the box's own words follow it unchanged.
TEST_P(ErrorBoxQuotes, TheWholeTextVisibly)
{
    // Starts with the closing quote, so the row's text stands between two quotes as in a real
    // conversion error.
    const std::string Own = "' ist kein g\xC3\xBCltiger Integerwert";
    // Controls and direction marks turn into names in angle brackets, while blanks, other scripts
    // and malformed bytes pass unchanged. In the row of a lead byte and a control, 0xC2 stays and
    // only 0x01 becomes <SOH>. The box also adds the full stop. The first letter shown is a Latin
    // one in each row, so no left-to-right mark is expected in front.
    EXPECT_EQ(ErrorBoxText("'" + GetParam().Quoted + Own), "'" + GetParam().Shown + Own + ".");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorBoxQuotes,
    testing::Values(
        QuotedCase{"NUL", std::string("1\0" "2", 3), "1<NUL>2"},
        QuotedCase{"tab, line feed, DEL", "a\tb\nc\x7F", "a<TAB>b<LF>c<DEL>"},
        QuotedCase{"C0 bounds", "\x1F \x7E", "<US> \x7E"},
        QuotedCase{"C1 next line", "a\xC2\x85" "b", "a<U+0085>b"},
        QuotedCase{"line and paragraph separators", "a\xE2\x80\xA8" "b\xE2\x80\xA9", "a<LS>b<PS>"},
        QuotedCase{"LRE", "\xE2\x80\xAA" "12", "<LRE>12"}, QuotedCase{"RLE", "\xE2\x80\xAB" "12", "<RLE>12"},
        QuotedCase{"PDF", "\xE2\x80\xAC" "12", "<PDF>12"}, QuotedCase{"LRO", "\xE2\x80\xAD" "12", "<LRO>12"},
        QuotedCase{"RLO", "\xE2\x80\xAE" "12", "<RLO>12"}, QuotedCase{"LRI", "\xE2\x81\xA6" "12", "<LRI>12"},
        QuotedCase{"RLI", "\xE2\x81\xA7" "12", "<RLI>12"}, QuotedCase{"FSI", "\xE2\x81\xA8" "12", "<FSI>12"},
        QuotedCase{"PDI", "\xE2\x81\xA9" "12", "<PDI>12"},
        QuotedCase{"marks", "\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "<LRM><RLM><ALM>"},
        // An umlaut, Hebrew, Arabic-Indic digits and an emoji pass as they are.
        QuotedCase{"other scripts", "sch\xC3\xB6n \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\xA3\xD9\xA4 \xF0\x9F\x98\x80",
                   "sch\xC3\xB6n \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\xA3\xD9\xA4 \xF0\x9F\x98\x80"},
        QuotedCase{"malformed byte kept", "a\xFF" "b", "a\xFF" "b"},
        QuotedCase{"lone continuation byte kept", "a\x80" "b", "a\x80" "b"},
        QuotedCase{"lead byte then a control", "a\xC2\x01", "a\xC2<SOH>"},
        QuotedCase{"C1 bounds", "\xC2\x80\xC2\x9F\xC2\xA0", "<U+0080><U+009F>\xC2\xA0"}),
    RowName);
// clang-format on

struct DirectionCase {
    const char* Name;
    std::string Quoted;
    bool Marked; // led by a left-to-right mark
    friend void PrintTo(const DirectionCase& C, std::ostream* Out) { *Out << C.Name; }
};

class ErrorBoxDirection : public testing::TestWithParam<DirectionCase> {};

// A text whose first letter is right to left would turn the whole box
// around, the box's own words included; a mark in front keeps it left to right.
TEST_P(ErrorBoxDirection, StaysLeftToRight)
{
    const std::string Text = "'" + GetParam().Quoted + "' ist kein g\xC3\xBCltiger Integerwert";
    // Differs from Text only by the final full stop.
    const std::string Expected = "'" + GetParam().Quoted + "' ist kein g\xC3\xBCltiger Integerwert.";
    // The mark is U+200E and goes before the opening quote. "12" followed by Arabic is marked,
    // because digits set no direction and the Arabic letter is then the first. Digits alone are
    // not marked: the first letter is then the "i" of the box's own "ist".
    EXPECT_EQ(ErrorBoxText(Text), (GetParam().Marked ? "\xE2\x80\x8E" : "") + Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorBoxDirection,
    testing::Values(DirectionCase{"Hebrew first", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 7", true},
                    DirectionCase{"Arabic after digits", "12 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", true},
                    DirectionCase{"Latin before Hebrew", "ab \xD7\xA9", false},
                    DirectionCase{"Arabic-Indic digits alone", "\xD9\xA3\xD9\xA4", false},
                    DirectionCase{"Greek", "\xCE\xB1\xCE\xB2", false}, DirectionCase{"digits", "42", false}),
    RowName);
// clang-format on

struct FirstLetterCase {
    const char* Name;
    std::string Text;
    bool RightToLeft;
    friend void PrintTo(const FirstLetterCase& C, std::ostream* Out) { *Out << C.Name; }
};

class FirstLetter : public testing::TestWithParam<FirstLetterCase> {};

// The first letter sets the direction; what comes before it (digits,
// signs) sets none. Each row starts a range of letters or ends one.
TEST_P(FirstLetter, SetsTheDirection)
{
    // Where Shin follows the character, the result tells a letter from a sign: a Latin-1 letter
    // gives false, but the times sign is passed over and Shin makes it true. The digit rows end in
    // "a" instead, so true there would mean that the digit was taken for an Arabic letter. A lead
    // byte without its second byte counts as no letter.
    EXPECT_EQ(StartsRightToLeft(GetParam().Text), GetParam().RightToLeft);
}

// Put behind a character, it makes the answer true unless that character has already set left to
// right.
const std::string Shin = "\xD7\xA9"; // a Hebrew letter

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, FirstLetter,
    testing::Values(FirstLetterCase{"empty", "", false}, FirstLetterCase{"Hebrew letter alone", Shin, true},
                    FirstLetterCase{"Hebrew letter cut off", "\xD7", false},
                    FirstLetterCase{"Hebrew presentation form", "\xEF\xAC\x9D", true},
                    FirstLetterCase{"Arabic presentation form B", "\xEF\xB9\xB0", true},
                    FirstLetterCase{"beyond the first plane", "\xF0\x90\xA0\x80", true},
                    FirstLetterCase{"Adlam", "\xF0\x9E\xA4\x80", true},
                    FirstLetterCase{"N'Ko, from the last two-byte lead", "\xDF\x8A", true},
                    FirstLetterCase{"Arabic-Indic digit nine", "\xD9\xA9" "a", false},
                    FirstLetterCase{"extended Arabic-Indic digit", "\xDB\xB0" "a", false},
                    FirstLetterCase{"A", "A" + Shin, false}, FirstLetterCase{"Z", "Z" + Shin, false},
                    FirstLetterCase{"z", "z" + Shin, false},
                    FirstLetterCase{"Latin-1 letter", "\xC3\x80" + Shin, false},
                    FirstLetterCase{"times sign", "\xC3\x97" + Shin, true},
                    FirstLetterCase{"division sign", "\xC3\xB7" + Shin, true},
                    FirstLetterCase{"Greek", "\xCD\xB0" + Shin, false},
                    FirstLetterCase{"Armenian", "\xD6\x8F" + Shin, false},
                    FirstLetterCase{"Devanagari", "\xE0\xA4\x80" + Shin, false},
                    FirstLetterCase{"Hiragana", "\xE3\x81\x80" + Shin, false},
                    FirstLetterCase{"Hangul", "\xEA\xB0\x80" + Shin, false}),
    RowName);
// clang-format on

enum class Gives { None, LeftToRight, RightToLeft };

struct BoundCase {
    const char* Name;
    // A code point, not bytes; the test encodes it with Utf8.
    char32_t C;
    Gives Direction;
    friend void PrintTo(const BoundCase& C, std::ostream* Out) { *Out << C.Name; }
};

// Encodes one code point as UTF-8 in one to four bytes. It rejects nothing, so rows have to stay
// out of the surrogates 0xD800 to 0xDFFF and at or below 0x10FFFF.
std::string Utf8(char32_t C)
{
    if (C < 0x80)
        return std::string(1, char(C));
    // Two bytes: 0xC0 gives C3 80. The casts are needed, since a brace list does not accept the
    // narrowing to char.
    if (C < 0x800)
        return {char(0xC0 | (C >> 6)), char(0x80 | (C & 0x3F))};
    if (C < 0x10000)
        return {char(0xE0 | (C >> 12)), char(0x80 | ((C >> 6) & 0x3F)), char(0x80 | (C & 0x3F))};
    // Four bytes: 0x10800 gives F0 90 A0 80, the same bytes as the row "beyond the first plane"
    // above.
    return {char(0xF0 | (C >> 18)), char(0x80 | ((C >> 12) & 0x3F)), char(0x80 | ((C >> 6) & 0x3F)),
            char(0x80 | (C & 0x3F))};
}

class DirectionBound : public testing::TestWithParam<BoundCase> {};

// At each end of a range of letters (or of digits inside one), the last
// character inside and the first outside: before a Hebrew letter and before
// a Latin one, a character of no direction leaves it to the letter.
TEST_P(DirectionBound, TheCharacterGivesItsDirectionOrLeavesIt)
{
    const std::string C = Utf8(GetParam().C);
    // Neither check is enough alone. This one singles out left to right, the next one right to
    // left, and a character of no direction passes both by giving true here and false there: '@'
    // gives true and false, 'A' false twice, 0x590 true twice.
    EXPECT_EQ(StartsRightToLeft(C + Shin), GetParam().Direction != Gives::LeftToRight);
    EXPECT_EQ(StartsRightToLeft(C + "a"), GetParam().Direction == Gives::RightToLeft);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Characters, DirectionBound,
    testing::Values(BoundCase{"at sign", U'@', Gives::None}, BoundCase{"A", U'A', Gives::LeftToRight},
                    BoundCase{"Z", U'Z', Gives::LeftToRight}, BoundCase{"bracket", U'[', Gives::None},
                    BoundCase{"grave accent", U'`', Gives::None}, BoundCase{"a", U'a', Gives::LeftToRight},
                    BoundCase{"z", U'z', Gives::LeftToRight}, BoundCase{"brace", U'{', Gives::None},
                    BoundCase{"inverted question mark", 0xBF, Gives::None},
                    BoundCase{"A with grave", 0xC0, Gives::LeftToRight},
                    BoundCase{"last Latin Extended-B", 0x24F, Gives::LeftToRight},
                    BoundCase{"last combining mark", 0x36F, Gives::None},
                    BoundCase{"first Greek", 0x370, Gives::LeftToRight},
                    BoundCase{"last Armenian", 0x58F, Gives::LeftToRight},
                    BoundCase{"first Hebrew", 0x590, Gives::RightToLeft},
                    BoundCase{"Arabic before the digits", 0x65F, Gives::RightToLeft},
                    BoundCase{"Arabic-Indic zero", 0x660, Gives::None},
                    BoundCase{"Arabic-Indic nine", 0x669, Gives::None},
                    BoundCase{"Arabic after the digits", 0x66A, Gives::RightToLeft},
                    BoundCase{"Arabic before the extended digits", 0x6EF, Gives::RightToLeft},
                    BoundCase{"extended Arabic-Indic zero", 0x6F0, Gives::None},
                    BoundCase{"extended Arabic-Indic nine", 0x6F9, Gives::None},
                    BoundCase{"Arabic after the extended digits", 0x6FA, Gives::RightToLeft},
                    BoundCase{"last Arabic Extended-A", 0x8FF, Gives::RightToLeft},
                    BoundCase{"first Devanagari", 0x900, Gives::LeftToRight},
                    BoundCase{"last Greek Extended", 0x1FFF, Gives::LeftToRight},
                    BoundCase{"en quad", 0x2000, Gives::None},
                    BoundCase{"last CJK symbol", 0x303F, Gives::None},
                    BoundCase{"first Hiragana", 0x3040, Gives::LeftToRight},
                    BoundCase{"last CJK ideograph", 0x9FFF, Gives::LeftToRight},
                    BoundCase{"first Yi", 0xA000, Gives::None},
                    BoundCase{"before Hangul", 0xABFF, Gives::None},
                    BoundCase{"first Hangul", 0xAC00, Gives::LeftToRight},
                    BoundCase{"last Hangul", 0xD7FF, Gives::LeftToRight},
                    BoundCase{"private use", 0xE000, Gives::None},
                    BoundCase{"before Hebrew presentation forms", 0xFB1C, Gives::None},
                    BoundCase{"first Hebrew presentation form", 0xFB1D, Gives::RightToLeft},
                    BoundCase{"last Arabic presentation form A", 0xFDFF, Gives::RightToLeft},
                    BoundCase{"variation selector", 0xFE00, Gives::None},
                    BoundCase{"small form variant", 0xFE6F, Gives::None},
                    BoundCase{"first Arabic presentation form B", 0xFE70, Gives::RightToLeft},
                    BoundCase{"last Arabic presentation form B", 0xFEFF, Gives::RightToLeft},
                    BoundCase{"fullwidth form", 0xFF00, Gives::None},
                    BoundCase{"before the right-to-left planes", 0x107FF, Gives::None},
                    BoundCase{"Cypriot", 0x10800, Gives::RightToLeft},
                    BoundCase{"last of the right-to-left scripts", 0x10FFF, Gives::RightToLeft},
                    BoundCase{"Brahmi", 0x11000, Gives::None},
                    BoundCase{"before Mende Kikakui", 0x1E7FF, Gives::None},
                    BoundCase{"Mende Kikakui", 0x1E800, Gives::RightToLeft},
                    BoundCase{"last right-to-left of plane 1", 0x1EFFF, Gives::RightToLeft},
                    BoundCase{"Mahjong tile", 0x1F000, Gives::None}),
    RowName);
// clang-format on

TEST(ShortenedInTheMiddle, KeepsHeadAndTailWholeCharacters)
{
    // One character in four bytes, so a cut counted in bytes would show up as a broken emoji.
    const std::string Emoji = "\xF0\x9F\x98\x80";
    std::string Pasted(50000, '7');
    for (int I = 0; I < 25000; ++I)
        Pasted += Emoji;
    // 32 characters but 33 bytes, because the umlaut takes two.
    const std::string Own = "' ist kein g\xC3\xBCltiger Integerwert.";
    // 240 is the most characters the result may have, and 40 of them are reserved for the end. The
    // input has 75,000 characters between the quotes.
    const std::string Shown = ShortenedInTheMiddle("'" + Pasted + Own, 240, 40);
    // 199 characters, the ellipsis, and the last 40: eight emoji and the box's own 32.
    std::string Tail;
    // The last 40 characters less the 32 of Own leave room for eight.
    for (int I = 0; I < 8; ++I)
        Tail += Emoji;
    EXPECT_EQ(Shown, std::string("'") + std::string(198, '7') + "\xE2\x80\xA6" + Tail + Own);
    EXPECT_EQ(ShortenedInTheMiddle("kurz", 240, 40), "kurz");
    // Exactly as many characters as the box holds: it fits.
    const std::string Full = std::string(200, '7') + std::string(20, '\x01') + std::string(20, '8');
    // 200 + 20 + 20 makes 240. The control characters count as one each here, not as the longer
    // names the box shows for them.
    EXPECT_EQ(ShortenedInTheMiddle(Full, 240, 40), Full);
    // No room for a head: nothing is cut.
    EXPECT_EQ(ShortenedInTheMiddle("abcdef", 3, 3), "abcdef");
}

// Six pixels a character, whatever its bytes.
int SixPixelsEach(const std::string& Text)
{
    int Characters = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once, at
    // its first byte: of C3 BC only C3 counts. The ellipsis, three bytes long, is one character as
    // well.
    for (const char C : Text)
        Characters += (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    return 6 * Characters;
}

// The function takes a width in pixels and a way to measure text. With six pixels a character the
// expected cuts can be worked out by hand: 600 pixels hold 100 characters.
TEST(FittedInTheMiddle, TakesAsLittleAsItMustKeepingTheEnd)
{
    const std::string Own = "' ist kein g\xC3\xBCltiger Integerwert.";
    const std::string Text = std::string("'") + std::string(10000, '9') + Own;
    // Four characters measure exactly 24 pixels: a text as wide as the room is left alone.
    EXPECT_EQ(FittedInTheMiddle("kurz", 24, SixPixelsEach), "kurz");
    // 100 characters fit: 59 of the head, the ellipsis and the last 40.
    const std::string Fitted = FittedInTheMiddle(Text, 600, SixPixelsEach);
    // The 40 characters of the end are eight nines and the 32 of Own.
    EXPECT_EQ(Fitted, std::string("'") + std::string(58, '9') + "\xE2\x80\xA6" + std::string(8, '9') + Own);
    // Room for the end and a little of the head: the end whole all the same.
    EXPECT_EQ(FittedInTheMiddle(Text, 300, SixPixelsEach),
              std::string("'") + std::string(8, '9') + "\xE2\x80\xA6" + std::string(8, '9') + Own);
    // The end whole from the first width where a character of the head fits beside it.
    EXPECT_EQ(FittedInTheMiddle(Text, 6 * 42, SixPixelsEach), "'\xE2\x80\xA6" + std::string(8, '9') + Own);
    // 41 characters would leave nothing for the head beside the ellipsis and a whole end, so the
    // remaining 40 are halved: the quote and 19 nines in front, 20 characters behind. substr
    // counts bytes; byte 12 is the first of the umlaut, so the tail starts on a whole character.
    EXPECT_EQ(FittedInTheMiddle(Text, 6 * 41, SixPixelsEach),
              std::string("'") + std::string(19, '9') + "\xE2\x80\xA6" + Own.substr(12));
    // Narrower than the end: half head, half tail.
    const std::string Narrow = FittedInTheMiddle(Text, 60, SixPixelsEach);
    // Ten characters fit. The ellipsis takes one, and of the nine left the head gets four and the
    // tail five, so the odd one goes to the tail.
    EXPECT_EQ(Narrow, "'999\xE2\x80\xA6wert.");
    // Even the ellipsis is wider than one pixel, yet it is still returned, not an empty text.
    EXPECT_EQ(FittedInTheMiddle(Text, 1, SixPixelsEach), "\xE2\x80\xA6");
}

// At every width, as many characters as fit: one more would not.
TEST(FittedInTheMiddle, KeepsTheMostThatFitAtEveryWidth)
{
    // 332 characters, 1992 pixels wide, so the last widths of the loop also cover a text that
    // needs no cut.
    const std::string Text = std::string(300, '9') + "' ist kein g\xC3\xBCltiger Integerwert.";
    // Starts at 6, the width of the ellipsis alone. A step of 7 shares no factor with 6, so the
    // widths fall on every remainder between two whole characters.
    for (int Width = 6; Width <= 6 * 340; Width += 7) {
        const std::string Fitted = FittedInTheMiddle(Text, Width, SixPixelsEach);
        const int Shown = SixPixelsEach(Fitted) / 6;
        EXPECT_LE(6 * Shown, Width);
        // At width 13 two characters fit (12) and a third would not (18). Once the whole text fits
        // there is no further character to add, so the bound stops at 1992 + 5 = 1997, just below
        // the 1998 that 333 characters would take.
        EXPECT_GT(6 * (Shown + 1), std::min(Width, SixPixelsEach(Text) + 5)) << Width;
    }
}

} // namespace
