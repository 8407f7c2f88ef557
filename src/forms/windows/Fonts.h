#pragma once

#include "forms/FormDescription.h"

#include <windows.h>

// The described font at a character height in pixels (the described one,
// scaled to the window's DPI); created once and kept for the life of the
// program.
HFONT FontFor(const FontDescription& Description, int PixelHeight);
void FreeFonts();
