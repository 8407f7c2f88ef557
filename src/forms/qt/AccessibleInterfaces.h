#pragma once

class QAccessibleInterface;
class QObject;

// This library's own interface for the object, where Qt's would not do:
// edit boxes, push buttons, and labels already lent to a control when a
// screen reader first asks for them. Null for every other object.
QAccessibleInterface* ControlInterface(QObject* Object);
