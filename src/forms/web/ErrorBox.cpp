// The error box: a modal dialog of the page, with a stop sign and one OK
// button, no wider than two thirds of the page; the focus afterwards where
// the user moved it.

#include "forms/ErrorMessage.h"
#include "forms/Toolkit.h"

// In ErrorBox.js.
extern "C" {
void zorbix_await_error_box(const char* Caption, const char* Text);
int zorbix_box_text_width(const char* Text);
int zorbix_page_width();
}

namespace {

// What the box adds around its text: its margins and the stop sign.
constexpr int BoxChrome = 90;

} // namespace

// Named in WaitingFunctions.txt, it stays a function of its own wherever
// the linker could fold it into its one caller.
__attribute__((noinline)) void Toolkit::ShowErrorBox(const std::string& Caption, const std::string& Text)
{
    const auto Width = [](const std::string& T) { return zorbix_box_text_width(T.c_str()); };
    const std::string Shown = FittedInTheMiddle(Text, MaxErrorBoxWidth(zorbix_page_width()) - BoxChrome, Width);
    zorbix_await_error_box(Caption.c_str(), Shown.c_str());
}
