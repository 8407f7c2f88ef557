#pragma once

#include "forms/FormDescription.h"

#include <QFont>

// The described font, with metric-compatible families that a Linux desktop
// has tried before the described one.
QFont ToQFont(const FontDescription& Description);

// The class library's default font, MS Sans Serif at 8 pt (11 px): what a
// control or dialog shows when nothing else is set.
QFont DefaultFont();
