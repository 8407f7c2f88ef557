#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

class QWidget;

// A label lent to a control for screen readers: the control is labelled by
// it. Orca presents a control's label before its name, in speech and on the
// braille display alike; a description it only speaks.
void LendLabel(QWidget* Control, QWidget* Label);
void TakeBackLabel(QWidget* Control);

// Whether Label is lent to a control now.
bool IsLentLabel(const QWidget* Label);

using AccessibleRelations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// What the interfaces of this library add to a widget's relations for the
// labels lent to it, or by it, of the kinds in Match.
AccessibleRelations LentLabelRelations(const QWidget* Widget, QAccessible::Relation Match);
