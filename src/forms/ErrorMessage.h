#pragma once

#include <string>

// The text of the error box: the message, with "." appended when it is
// not empty and its last character sorts after ".".
std::string MessageWithFullStop(const std::string& Message);
