#pragma once

// The page's elements behind the library's objects, for the tests of what
// only the page can tell; the program never sees them.

class TControl;
class TForm;

// Their ids among the library's elements (the data-zorbix attribute).
int NativeWindow(const TForm& Form);
int NativeControl(const TControl& Control);
