#include "Accessibility.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, SetAriaLabel, (int Element, const char* Name), {
    const name = UTF8ToString(Name);
    if (name) window.Zorbix.elements[Element].setAttribute("aria-label", name);
});

EM_JS(void, SetLive, (int Element), {
    const element = window.Zorbix.elements[Element];
    element.setAttribute("role", "status");
    element.setAttribute("aria-live", "polite");
});
// clang-format on

} // namespace

void Accessibility::SetName(int Element, const std::string& Name)
{
    SetAriaLabel(Element, Name.c_str());
}

void Accessibility::MakeLiveRegion(int Element)
{
    SetLive(Element);
}
