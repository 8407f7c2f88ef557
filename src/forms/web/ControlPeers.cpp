#include "ControlPeers.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "FormPeer.h"

#include <emscripten.h>

#include <map>
#include <memory>

namespace {

std::map<int, ControlWindow*>& Peers()
{
    static std::map<int, ControlWindow*> ByElement;
    return ByElement;
}

// clang-format off
EM_JS(int, NewElement, (int Client, int Kind), {
    const Z = window.Zorbix;
    const tags = ["div", "input", "button", "div"]; // label, edit, button, panel
    const classes = ["zorbix-label", "zorbix-edit", "zorbix-button", "zorbix-panel"];
    const element = document.createElement(tags[Kind]);
    element.className = classes[Kind];
    element.tabIndex = -1; // Tab is the form's: it knows the order
    if (Kind === 1) {
        element.type = "text";
        element.spellcheck = false;
        element.autocomplete = "off";
        element.setAttribute("autocapitalize", "off");
        // A visit from another control starts a new undo history: Ctrl+Z
        // never reaches back past what the box held when the user came.
        // Only a change of the value by script empties the browser's.
        element.addEventListener("focus", (event) => {
            if (!Z.idOf(event.relatedTarget)) return;
            const text = element.value;
            element.value = "";
            element.value = text;
        });
        // The focus moved on: to another control of the library, or away.
        element.addEventListener("focusout", (event) => {
            if (Z.quiet) return;
            const next = event.relatedTarget;
            Z.focusTarget = next;
            Z.pressTarget = Z.pressing ? next : null;
            Z.call("zorbix_focus_left", [Z.idOf(element), Z.idOf(next), Z.pressing ? 1 : 0]);
        });
    } else if (Kind === 2) {
        element.type = "button";
        element.addEventListener("click", () => Z.call("zorbix_clicked", [Z.idOf(element)]));
        // The press takes the focus, and so checks what it leaves (Safari,
        // and Firefox on a Mac, would leave it where it was); the browser
        // must not move it again once an error box holds it.
        element.addEventListener("mousedown", (event) => {
            if (event.button !== 0) return;
            element.focus();
            event.preventDefault();
        });
    } else {
        // Only shows things: a press on it leaves the focus where it is.
        element.addEventListener("mousedown", (event) => event.preventDefault());
    }
    Z.elements[Client].appendChild(element);
    return Z.add(element);
});

EM_JS(char*, ElementText, (int Element), {
    const element = window.Zorbix.elements[Element];
    return allocateUTF8(element.tagName === "INPUT" ? element.value : element.textContent);
});

EM_JS(void, SetElementText, (int Element, const char* Text), {
    const element = window.Zorbix.elements[Element];
    const text = UTF8ToString(Text);
    if (element.tagName === "INPUT") element.value = text; else element.textContent = text;
});

EM_JS(void, SetElementBounds, (int Element, int Left, int Top, int Width, int Height), {
    const style = window.Zorbix.elements[Element].style;
    style.left = Left + "px";
    style.top = Top + "px";
    style.width = Width + "px";
    style.height = Height + "px";
});

EM_JS(int, ElementBound, (int Element, int Which), {
    const style = window.Zorbix.elements[Element].style;
    return parseInt([style.left, style.top, style.width, style.height][Which], 10) || 0;
});

EM_JS(int, MeasuredText, (int Element, const char* Text, bool Height), {
    const Z = window.Zorbix;
    if (!Z.measure) Z.measure = document.createElement("canvas").getContext("2d");
    const element = Z.elements[Element];
    Z.measure.font = element.style.font || getComputedStyle(element).font;
    const metrics = Z.measure.measureText(UTF8ToString(Text));
    if (!Height) return Math.ceil(metrics.width);
    return Math.ceil(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
});

EM_JS(void, SetElementFont, (int Element, const char* Font), {
    window.Zorbix.elements[Element].style.font = UTF8ToString(Font);
});

EM_JS(void, SetElementTabStop, (int Element, bool TabStop), {
    window.Zorbix.elements[Element].dataset.tabStop = TabStop ? "1" : "";
});

EM_JS(void, FocusElement, (int Element), { window.Zorbix.elements[Element].focus(); });

EM_JS(bool, HasFocus, (int Element), { return document.activeElement === window.Zorbix.elements[Element]; });

EM_JS(void, RemoveElement, (int Element), {
    const element = window.Zorbix.elements[Element];
    element.remove();
    window.Zorbix.elements[Element] = null;
});
// clang-format on

} // namespace

ControlWindow::ControlWindow(ControlKind Kind, ControlEvents& Events, FormWindow& Form)
    : events_(Events), element_(NewElement(Form.Client(), static_cast<int>(Kind)))
{
    Peers()[element_] = this;
    SetElementFont(element_, CssFont(Form.Font()).c_str());
    if (Kind == ControlKind::Panel)
        Accessibility::MakeLiveRegion(element_);
}

ControlWindow::~ControlWindow()
{
    Peers().erase(element_);
    RemoveElement(element_);
}

std::string ControlWindow::Text() const
{
    const std::unique_ptr<char, decltype(&free)> Text(ElementText(element_), &free);
    return Text.get();
}

void ControlWindow::SetText(const std::string& Value)
{
    SetElementText(element_, Value.c_str());
}

TRect ControlWindow::Bounds() const
{
    return {ElementBound(element_, 0), ElementBound(element_, 1), ElementBound(element_, 2), ElementBound(element_, 3)};
}

void ControlWindow::Place(const TRect& R)
{
    SetElementBounds(element_, R.Left, R.Top, R.Width, R.Height);
}

void ControlWindow::Resize(TSize Size)
{
    const TRect R = Bounds();
    SetElementBounds(element_, R.Left, R.Top, Size.Width, Size.Height);
}

TSize ControlWindow::TextExtent(const std::string& Text) const
{
    return {MeasuredText(element_, Text.c_str(), false), MeasuredText(element_, Text.c_str(), true)};
}

void ControlWindow::SetFont(const FontDescription& Font)
{
    SetElementFont(element_, CssFont(Font).c_str());
}

void ControlWindow::SetTabStop(bool TabStop)
{
    SetElementTabStop(element_, TabStop);
}

void ControlWindow::SetAccessibleName(const std::string& Name)
{
    Accessibility::SetName(element_, Name);
}

void ControlWindow::Focus()
{
    FocusElement(element_);
}

bool ControlWindow::Focused() const
{
    return HasFocus(element_);
}

ControlWindow* PeerOf(int Element)
{
    const auto Found = Peers().find(Element);
    return Found == Peers().end() ? nullptr : Found->second;
}

// What the page reports of a control.
extern "C" {

EMSCRIPTEN_KEEPALIVE void zorbix_focus_left(int Element, int Next, int ByPress)
{
    if (ControlWindow* Control = PeerOf(Element))
        Control->FocusLeft(PeerOf(Next), ByPress ? FocusCause::MousePress : FocusCause::Other);
}

EMSCRIPTEN_KEEPALIVE void zorbix_clicked(int Element)
{
    if (ControlWindow* Control = PeerOf(Element))
        Control->Clicked();
}
}
