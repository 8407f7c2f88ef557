#pragma once

#include "FormDescription.h"

#include <QFont>

// Maps the described font families to metric-compatible ones that a Linux
// desktop has.
void InstallFontSubstitutes();

QFont ToQFont(const FontDescription& Description);
