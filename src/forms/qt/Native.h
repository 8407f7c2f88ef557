#pragma once

// The Qt widgets behind the library's objects, for the tests of what only
// Qt can tell; the program never sees them.

class QWidget;
class TControl;
class TForm;

QWidget* NativeWindow(const TForm& Form);
QWidget* NativeControl(const TControl& Control);
