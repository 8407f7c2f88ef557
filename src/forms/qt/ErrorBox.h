#pragma once

#include <QString>

class QFontMetrics;

// Shows a modal error box with a stop icon and one OK button, then gives
// the window that was active, and its focus, back.
void ShowErrorBox(const QString& Caption, const QString& Message);

// The message as the box lays it out: an over-long text shortened in the
// middle so that the box fits the screen, and a text that would otherwise
// start right to left marked to read left to right, as the box's own words do.
QString DisplayedMessage(const QString& Message, const QFontMetrics& Metrics, int MaxWidth);
