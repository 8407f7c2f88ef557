#pragma once

// The windows behind the library's objects, for the tests of what only
// the Windows API can tell; the program never sees them.

#include <windows.h>

class TControl;
class TForm;

HWND NativeWindow(const TForm& Form);
HWND NativeControl(const TControl& Control);
