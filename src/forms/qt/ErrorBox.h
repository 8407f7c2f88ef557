#pragma once

#include <QString>

class QFontMetrics;

// Shows a modal error box with a stop icon and one OK button, then gives
// the window that was active, and its focus, back.
void ShowErrorBox(const QString& Caption, const QString& Message);

// The message as the box shows it: control characters made visible, and
// an over-long text shortened in the middle so that the box fits the screen.
QString DisplayedMessage(const QString& Message, const QFontMetrics& Metrics, int MaxWidth);
