#pragma once

#include <optional>
#include <string>
#include <vector>

// A form as data: what is created when the form is loaded.

enum class FontCharset { Default, Ansi };

struct FontDescription {
    std::string Name;
    int Height = 0; // negative: character height in pixels
    bool Bold = false;
    FontCharset Charset = FontCharset::Default;
};

enum class ControlKind { Label, Edit, Button, Panel };

struct ControlDescription {
    std::string Name;
    ControlKind Kind = ControlKind::Label;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Caption; // the Text of an edit box
    std::optional<FontDescription> Font; // none: the form's font
    int TabOrder = -1;
    bool TabStop = false;
    std::string OnExit; // names of published methods
    std::string OnClick;
    std::string AccessibleName; // what a screen reader calls the control
    // Controls whose words name this one instead, in this order; the own
    // name stays while one of them says nothing.
    std::vector<std::string> LabelledBy;
};

enum class SystemColour { ButtonFace };

struct FormDescription {
    std::string Name;
    int Left = 0;
    int Top = 0;
    int Width = 0; // outer size, frame included
    int Height = 0;
    std::string Caption;
    SystemColour Colour = SystemColour::ButtonFace;
    FontDescription Font;
    int PixelsPerInch = 96;
    std::string OnActivate;
    // The label whose caption a screen reader gives as the window's
    // description, once, when the window appears.
    std::string DescribedBy;
    std::vector<ControlDescription> Controls; // in creation order
};

// Labels and panels only show things; edit boxes and buttons take the focus.
constexpr bool TakesFocus(ControlKind Kind)
{
    return Kind == ControlKind::Edit || Kind == ControlKind::Button;
}
