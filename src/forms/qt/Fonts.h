#pragma once

#include "forms/FormDescription.h"

#include <QFont>

// The described font, with metric-compatible families that a Linux desktop
// has tried before the described one.
QFont ToQFont(const FontDescription& Description);
