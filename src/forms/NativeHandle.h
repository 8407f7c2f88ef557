#pragma once

// A control's window as its implementation of the class library knows it.
#if defined(ZORBIX_FORMS_WINDOWS)
struct HWND__;
using TWindowHandle = HWND__*;
#else
class QWidget;
using TWindowHandle = QWidget*;
#endif
