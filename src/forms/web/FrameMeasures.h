#pragma once

// A window's frame on the page, in CSS pixels: the room the page leaves
// around it, its title bar and its border. The window the page draws before
// the program runs and the frames the program makes both take them from
// here, so that the one shows exactly where the other will be.
namespace FrameMeasures {
constexpr int Margin = 8;
constexpr int TitleHeight = 30;
constexpr int Border = 1;
} // namespace FrameMeasures
