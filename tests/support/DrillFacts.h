#pragma once

#include <QRect>
#include <QString>

// What a user of the drill sees and hears, pinned once for every test
// (drill-facts.json, which the tests on a real desktop read too).
namespace DrillFacts {

QString Caption();
QRect OuterGeometry();
QRect PanelGeometry(); // in the window's client area
QString Explanation();
QString ButtonCaption();
QString Right();
QString Wrong(int Product);
QString Summary(int Right, int Total);
QString NotANumber(const QString& Typed);
// What a screen reader calls the control of that name.
QString SpokenName(const QString& Control);

} // namespace DrillFacts
