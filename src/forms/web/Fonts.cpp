#include "Fonts.h"

std::string CssFont(const FontDescription& D)
{
    std::string Families;
    // Liberation Sans has Arial's metrics; the old bitmap sans serif was
    // drawn to nearly the same widths.
    if (D.Name == "MS Sans Serif" || D.Name == "Arial")
        Families = "\"Liberation Sans\", Arimo, ";
    Families += "\"" + D.Name + "\", Arial, sans-serif";
    // A negative height is the character height in pixels.
    const int Pixels = D.Height < 0 ? -D.Height : D.Height;
    return std::string(D.Bold ? "bold " : "") + std::to_string(Pixels) + "px " + Families;
}

std::string CssColour(SystemColour Colour)
{
    switch (Colour) {
    case SystemColour::ButtonFace:
        break;
    }
    return "#f0f0f0";
}
