#pragma once

#include <string>

// The text of the error box: the message, with "." appended when it is
// not empty and its last character sorts after ".".
std::string MessageWithFullStop(const std::string& Message);

// The message as the error box shows it: with its full stop, and every
// control and direction-formatting character it quotes written out by its
// abbreviation (<NUL>, <TAB> ... <RLO>), so that nothing the user typed is
// invisible, cuts the text short or turns the box's own words around.
std::string ErrorBoxText(const std::string& Message);

// A text of more than Max characters cut to Max: its head, "…", and its last
// Tail characters whole, since the end of a message says what went wrong.
std::string ShortenedInTheMiddle(const std::string& Text, std::size_t Max, std::size_t Tail);
