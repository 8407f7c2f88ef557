/*
 * Pins which texts convert to an int and which don't, and how an int is written back. Accepted and
 * refused texts stand in two tables, and each row runs as a test of its own. A refused text goes
 * through both StrToInt, which must throw EConvertError, and TryStrToInt, which must report
 * failure without throwing. The exception's message is checked separately, byte for byte, and
 * IntToStr is checked up to both ends of int.
 */
#include "runtime/Conversions.h"
#include "NamedRows.h"
#include "runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct Reading {
    // Becomes the test's name through RowName, which turns whatever is no letter or digit into an
    // underscore. GoogleTest wants the names in a suite unique, so two rows may not differ in
    // punctuation alone.
    const char* Name;
    std::string Text;
    int Value;
    // GoogleTest finds this by the argument's type and prints the row's name in its output instead
    // of the struct's bytes.
    friend void PrintTo(const Reading& R, std::ostream* Out) { *Out << R.Name; }
};

// The rows fix the accepted form: blanks in front, then either a decimal number with an optional
// sign, or a hex number after $, x or 0x in either case. "$38" is 3 * 16 + 8 = 56. Decimal numbers
// must lie within int, but hex may fill all 32 bits and wraps, so "$FFFFFFFF" is -1 and
// "0x80000000" is INT_MIN. Leading zeros don't count towards the length in either form.
class StrToIntReads : public testing::TestWithParam<Reading> {};

TEST_P(StrToIntReads, TheNumber)
{
    EXPECT_EQ(StrToInt(GetParam().Text), GetParam().Value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Numbers, StrToIntReads,
                         testing::Values(Reading{"plain", "56", 56},
                                         Reading{"leading blanks", "   56", 56},
                                         Reading{"plus", "+56", 56},
                                         Reading{"minus", "-56", -56},
                                         Reading{"leading zero", "056", 56},
                                         Reading{"many leading zeros", "-0000000000000000000000002147483648", INT_MIN},
                                         Reading{"zero", "0", 0},
                                         Reading{"minus zero", "-0", 0},
                                         Reading{"max", "2147483647", INT_MAX},
                                         Reading{"min", "-2147483648", INT_MIN},
                                         Reading{"dollar", "$38", 56},
                                         Reading{"0x", "0x38", 56},
                                         Reading{"0X", "0X38", 56},
                                         Reading{"x", "x38", 56},
                                         Reading{"X", "X38", 56},
                                         Reading{"hex mixed case", "$aBcD", 0xABCD},
                                         Reading{"hex letter bounds", "$fA", 0xFA},
                                         Reading{"hex letter bounds other case", "$Fa", 0xFA},
                                         Reading{"hex top lowercase", "$ff", 255},
                                         Reading{"hex digit bounds", "x90", 0x90},
                                         Reading{"hex blanks before", "  $38", 56},
                                         Reading{"hex eight digits wrap", "$FFFFFFFF", -1},
                                         Reading{"hex sign bit", "0x80000000", INT_MIN},
                                         Reading{"hex leading zeros not significant", "$000000000000007FFFFFFF",
                                                 INT_MAX},
                                         Reading{"hex zero", "$0", 0}),
                         RowName);
// clang-format on

struct Rejection {
    const char* Name;
    // A std::string and not a char pointer, so that a text can hold a nul: the row "5\0" "6" is
    // built with its length of 3. Literals are split where a digit after an escape would be read
    // as part of it, as in "\xA0" "56".
    std::string Text;
    // Keeps control characters and broken-up UTF-8 out of the test output.
    friend void PrintTo(const Rejection& R, std::ostream* Out) { *Out << R.Name; }
};

// Blanks are allowed only in front, and only the plain space counts as one, not a tab or a
// non-breaking space. A sign doesn't go with a hex prefix, and a prefix needs at least one digit.
// Too large a number is refused and not cut down: 2147483648 is one past INT_MAX, and "$100000000"
// has nine significant digits. The characters next to the digits and letters in ASCII, such as "/"
// and ":", catch a range check that is off by one.
class StrToIntRejects : public testing::TestWithParam<Rejection> {};

TEST_P(StrToIntRejects, TheText)
{
    EXPECT_THROW(StrToInt(GetParam().Text), EConvertError);
    EXPECT_FALSE(TryStrToInt(GetParam().Text));
    // Read within its bounds: digits just before the text in memory are no part of it.
    const std::string AfterDigits = "12" + GetParam().Text;
    // For "-" the string is "12-" and the view shows only its last character. For the empty text
    // the view is empty with "12" right before it. Code that looked back past the start would find
    // digits there. AfterDigits is a named variable because the view points into it.
    EXPECT_FALSE(TryStrToInt(std::string_view(AfterDigits).substr(2)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntRejects,
                         testing::Values(Rejection{"empty", ""},
                                         Rejection{"blanks only", "   "},
                                         Rejection{"trailing blank", "56 "},
                                         Rejection{"inner blank", "5 6"},
                                         Rejection{"letters", "abc"},
                                         Rejection{"sign only", "-"},
                                         Rejection{"two signs", "+-5"},
                                         Rejection{"blank after sign", "- 5"},
                                         Rejection{"tab before", "\t56"},
                                         Rejection{"non-breaking space before", "\xC2\xA0"
                                                                                "56"},
                                         Rejection{"max plus one", "2147483648"},
                                         Rejection{"min minus one", "-2147483649"},
                                         Rejection{"far too big", "99999999999999999999999999"},
                                         Rejection{"decimal point", "5.6"},
                                         Rejection{"grouping", "1,000"},
                                         Rejection{"arabic-indic digits", "\xD9\xA5\xD9\xA6"},
                                         Rejection{"fullwidth digits", "\xEF\xBC\x95\xEF\xBC\x96"},
                                         Rejection{"hex without digits", "$"},
                                         Rejection{"0x without digits", "0x"},
                                         Rejection{"x without digits", "x"},
                                         Rejection{"signed hex", "-$38"},
                                         Rejection{"plus hex", "+0x38"},
                                         Rejection{"hex nine digits", "$100000000"},
                                         Rejection{"hex bad digit", "$3G"},
                                         Rejection{"hex trailing blank", "$38 "},
                                         Rejection{"hex blank after prefix", "$ 38"},
                                         Rejection{"double prefix", "0x$38"},
                                         Rejection{"h suffix", "38h"},
                                         Rejection{"embedded nul", std::string("5\0" "6", 3)},
                                         Rejection{"newline after", "56\n"},
                                         // The characters just outside the digits' and the hex letters' ranges.
                                         Rejection{"slash after digit", "5/"},
                                         Rejection{"colon after digit", "5:"},
                                         Rejection{"hex at sign", "$3@"},
                                         Rejection{"hex grave accent", "$3`"},
                                         Rejection{"hex g", "$3g"}),
                         RowName);
// clang-format on

TEST(StrToInt, RejectionNamesTheRawText)
{
    // Texts a message could easily spoil: none at all, blanks that might be trimmed, UTF-8, a
    // hundred thousand digits, and a nul in the middle that would end a C string early. The length
    // of 3 keeps the "2" behind that nul.
    const std::string Cases[] = {"abc",
                                 "",
                                 "  5 6 ",
                                 "gr\xC3\xBC\xC3\x9F",
                                 std::string(100000, '7'),
                                 std::string("1\0"
                                             "2",
                                             3)};
    for (const std::string& Text : Cases) {
        // Caught by hand, since the message is needed and EXPECT_THROW checks only the type. The
        // failure line is reached only if nothing was thrown.
        try {
            StrToInt(Text);
            ADD_FAILURE() << "no exception for " << Text;
        } catch (const EConvertError& E) {
            // The text stands between the quotes just as it was passed in, so "  5 6 " keeps its
            // blanks on both sides.
            EXPECT_EQ(E.Message(), "'" + Text + "' ist kein g\xC3\xBCltiger Integerwert");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal)
{
    // 1234567 would show a thousands separator. INT_MIN has no positive counterpart in int, so
    // code that turns the sign round before writing the digits would fail on it.
    const std::pair<int, const char*> Cases[] = {
        {0, "0"}, {336, "336"}, {1234567, "1234567"}, {-56, "-56"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& [Value, Text] : Cases)
        EXPECT_EQ(IntToStr(Value), Text);
}

} // namespace
