#include "FormMarkup.h"

#include "Fonts.h"
#include "FrameMeasures.h"

namespace {

using namespace FrameMeasures;

std::string Escaped(const std::string& Text)
{
    std::string Out;
    for (const char C : Text) {
        switch (C) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += C;
        }
    }
    return Out;
}

std::string Px(int Pixels)
{
    return std::to_string(Pixels) + "px";
}

// The rule for an element by its id, or for a child of it of that class.
std::string Rule(int Id, const std::string& Declarations, const std::string& ChildClass = "")
{
    const std::string Child = ChildClass.empty() ? "" : ">." + ChildClass;
    return "[data-zorbix=\"" + std::to_string(Id) + "\"]" + Child + "{" + Declarations + "}\n";
}

std::string Box(int Left, int Top, int Width, int Height)
{
    return "left:" + Px(Left) + ";top:" + Px(Top) + ";width:" + Px(Width) + ";height:" + Px(Height) + ";";
}

// An element's start tag: its kind of element, its class and its id.
std::string Tag(const std::string& Name, const std::string& Class, int Id, const std::string& More = "")
{
    return "<" + Name + " class=\"" + Class + "\" data-zorbix=\"" + std::to_string(Id) + "\"" + More + ">";
}

std::string Element(const ControlDescription& D, int Id)
{
    const std::string Text = Escaped(D.Caption);
    switch (D.Kind) {
    case ControlKind::Label:
        return Tag("div", "zorbix-label", Id) + Text + "</div>";
    case ControlKind::Edit:
        return Tag("input", "zorbix-edit", Id, " type=\"text\" value=\"" + Text + "\"");
    case ControlKind::Button:
        return Tag("button", "zorbix-button", Id, " type=\"button\"") + Text + "</button>";
    case ControlKind::Panel:
        return Tag("div", "zorbix-panel", Id) + Text + "</div>";
    }
    return {};
}

} // namespace

FormMarkup MarkupOf(const FormDescription& D)
{
    // The program's first form: the frame is element 1, its client area 2,
    // the controls follow in creation order.
    constexpr int Frame = 1;
    constexpr int Client = 2;
    FormMarkup M;
    const std::string CloseBox = "<button type=\"button\" class=\"zorbix-close\" tabindex=\"-1\">\u2715</button>";
    const std::string Title
        = "<div class=\"zorbix-title\"><span>" + Escaped(D.Caption) + "</span>" + CloseBox + "</div>";
    M.Html = Tag("div", "zorbix-form", Frame, " data-premade inert") + Title;
    M.Html += Tag("div", "zorbix-client", Client) + "\n";
    M.Css = Rule(Frame, Box(Margin + D.Left, Margin + D.Top, D.Width, D.Height) + "border-width:" + Px(Border) + ";")
        + Rule(Frame, "height:" + Px(TitleHeight) + ";", "zorbix-title")
        + Rule(Client,
               "width:" + Px(D.Width - 2 * Border) + ";height:" + Px(D.Height - TitleHeight - 2 * Border)
                   + ";background:" + CssColour(D.Colour) + ";font:" + CssFont(D.Font) + ";");
    int Id = Client;
    for (const ControlDescription& C : D.Controls) {
        ++Id;
        M.Html += Element(C, Id) + "\n";
        M.Css += Rule(Id, Box(C.Left, C.Top, C.Width, C.Height) + "font:" + CssFont(C.Font.value_or(D.Font)) + ";");
    }
    M.Html += "</div></div>\n";
    M.Title = Escaped(D.Caption);
    // Drawn where scripts run, the page is wide enough for the window at its
    // described place, and a mouse points (a finger's window is laid out
    // larger), until a sentence takes its place; elsewhere out of the
    // layout, so that it takes no room.
    const std::string WideWithMouse
        = "(scripting:enabled) and (min-width:" + Px(2 * Margin + D.Left + D.Width) + ") and (not (pointer:coarse))";
    M.Css += "[data-premade]{display:none}\n";
    M.Css += "@media " + WideWithMouse + "{html:not(.zorbix-without-window) [data-premade]{display:block}}\n";
    return M;
}
