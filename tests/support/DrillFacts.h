#pragma once

#include "forms/Geometry.h"

#include <string>

// What a user of the drill sees and hears, pinned once for every test
// (drill-facts.json, which the tests on a real desktop read too).
namespace DrillFacts {

std::string Caption();
// The resolution the window's places and sizes are given in.
int PixelsPerInch();
TRect OuterGeometry();
// Where the window's design puts a control, in its client area. A label's
// width and height are 0: it takes its caption's size.
TRect Place(const std::string& Control);
// The character height and weight a control shows, its form's where it
// sets none of its own.
struct FontFact {
    int Pixels;
    bool Bold;
};
FontFact Font(const std::string& Control);
std::string Explanation();
std::string ButtonCaption();
std::string Right();
std::string Wrong(int Product);
std::string Summary(int Right, int Total);
std::string NotANumber(const std::string& Typed);
std::string ErrorCaption();
// What a screen reader calls the control of that name.
std::string SpokenName(const std::string& Control);
// The answer box's name while it has a task: the factors and signs as a
// pupil reads them aloud.
std::string SpokenTask(const std::string& First, const std::string& Second);

} // namespace DrillFacts
