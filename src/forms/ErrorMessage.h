#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The text of the error box: the message, with "." appended when it is
// not empty and its last character sorts after ".".
std::string MessageWithFullStop(const std::string& Message);

// The message as the error box shows it: with its full stop, every control
// and direction-formatting character it quotes written out by its
// abbreviation (<NUL>, <TAB> ... <RLO>), so that nothing the user typed is
// invisible or cuts the text short, and led by a left-to-right mark when it
// would otherwise start right to left, so that the box's own words read
// left to right whatever is quoted before them.
std::string ErrorBoxText(const std::string& Message);

// Whether a text's first letter belongs to a right-to-left script, which
// would set the direction of the whole paragraph.
bool StartsRightToLeft(const std::string& Text);

// Every error box holds at most so many characters; a pasted novel is
// shortened in the middle, keeping the end, which says what went wrong.
constexpr std::size_t MaxErrorBoxCharacters = 240;
constexpr std::size_t KeptTailCharacters = 40;

// An error box is at most this wide, in pixels, on a monitor whose work
// area is so wide: a pasted novel must not push it off a laptop's screen.
constexpr int MaxErrorBoxWidth(int WorkAreaWidth)
{
    return WorkAreaWidth * 2 / 3;
}

// Text on one line no wider than MaxWidth as Width measures it: whole, or
// shortened in the middle by as little as it takes, its end kept whole
// where there is room for it.
std::string FittedInTheMiddle(const std::string& Text, int MaxWidth,
                              const std::function<int(const std::string&)>& Width);

// A text of more than Max characters cut to Max: its head, "…", and its last
// Tail characters whole, since the end of a message says what went wrong.
std::string ShortenedInTheMiddle(const std::string& Text, std::size_t Max, std::size_t Tail);
