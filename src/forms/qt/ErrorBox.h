#pragma once

#include <QString>

class QFontMetrics;

// The message as the box lays it out: a text wider than MaxWidth shortened
// in the middle, its end kept whole, so that the box fits its screen.
QString DisplayedMessage(const QString& Message, const QFontMetrics& Metrics, int MaxWidth);
