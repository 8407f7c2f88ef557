#pragma once

#include "forms/FormDescription.h"

#include <string>

// The described font as CSS: metric-compatible families that a page can
// count on first, then the described one, then the system's sans-serif.
std::string CssFont(const FontDescription& Description);

// The system's colour as the page shows it.
std::string CssColour(SystemColour Colour);
