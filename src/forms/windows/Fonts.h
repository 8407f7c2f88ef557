#pragma once

#include "forms/FormDescription.h"

#include <windows.h>

// The described font, created once at its pixel height and kept for the
// life of the program.
HFONT FontFor(const FontDescription& Description);
void FreeFonts();
