/*
 * Passes accessible names and live-region marks on to the page's script, which knows a control by
 * its element number.
 */
#include "Accessibility.h"

// In Accessibility.js.
extern "C" {
void zorbix_set_aria_label(int Element, const char* Name);
void zorbix_make_live(int Element);
}

void Accessibility::SetName(int Element, const std::string& Name)
{
    zorbix_set_aria_label(Element, Name.c_str());
}

void Accessibility::MakeLiveRegion(int Element)
{
    zorbix_make_live(Element);
}
