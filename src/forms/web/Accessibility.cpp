/*
 * Hands names, descriptions and the live-region mark to the page's script by element id; texts go
 * as C strings, so a null character would cut them short.
 */
#include "Accessibility.h"

// In Accessibility.js.
extern "C" {
void zorbix_set_aria_label(int Element, const char* Name);
void zorbix_set_aria_description(int Element, const char* Text);
void zorbix_make_live(int Element);
}

void Accessibility::SetName(int Element, const std::string& Name)
{
    zorbix_set_aria_label(Element, Name.c_str());
}

void Accessibility::SetDescription(int Element, const std::string& Text)
{
    zorbix_set_aria_description(Element, Text.c_str());
}

void Accessibility::MakeLiveRegion(int Element)
{
    zorbix_make_live(Element);
}
