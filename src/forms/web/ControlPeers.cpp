/*
 * Backs each control with a page element: a ControlWindow keeps the element's number and hands it
 * to script functions that do the actual work. The constructor obtains the number and enters the
 * object in a map, and the destructor takes it out again. In the other direction the page reports
 * focus changes and clicks by number; the exported functions look the object up and call it, and
 * ignore a number that has no control.
 */
#include "ControlPeers.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "FormPeer.h"

#include <emscripten.h>

#include <cstddef>
#include <map>
#include <memory>

// In ControlPeers.js.
extern "C" {
int zorbix_new_element(int Client, int Kind);
char* zorbix_element_text(int Element);
void zorbix_set_element_text(int Element, const char* Text);
void zorbix_set_element_bounds(int Element, int Left, int Top, int Width, int Height);
int zorbix_element_bound(int Element, int Which);
void zorbix_text_extent(int Element, const char* Text, TSize* Extent);
void zorbix_set_element_font(int Element, const char* Font);
void zorbix_set_element_tab_stop(int Element, bool TabStop);
void zorbix_focus_element(int Element);
bool zorbix_has_focus(int Element);
void zorbix_remove_element(int Element);
}

namespace {

// The pointers are not owned: an entry lives exactly from a control's constructor to its
// destructor.
std::map<int, ControlWindow*>& Peers()
{
    static std::map<int, ControlWindow*> ByElement;
    return ByElement;
}

} // namespace

ControlWindow::ControlWindow(ControlKind Kind, ControlEvents& Events, FormWindow& Form)
    : events_(Events), element_(zorbix_new_element(Form.Client(), static_cast<int>(Kind)))
{
    Peers()[element_] = this;
    // A control starts with its form's font; SetFont replaces it.
    zorbix_set_element_font(element_, CssFont(Form.Font()).c_str());
    if (Kind == ControlKind::Panel)
        Accessibility::MakeLiveRegion(element_);
}

ControlWindow::~ControlWindow()
{
    // The entry goes before the element: should the removal make the page report a lost focus,
    // PeerOf finds nothing and no call reaches an object under destruction.
    Peers().erase(element_);
    zorbix_remove_element(element_);
}

std::string ControlWindow::Text() const
{
    // The script's string is on the C heap and belongs to the caller; it is freed after the return
    // value has been copied from it.
    const std::unique_ptr<char, decltype(&free)> Text(zorbix_element_text(element_), &free);
    return Text.get();
}

void ControlWindow::SetText(const std::string& Value)
{
    zorbix_set_element_text(element_, Value.c_str());
}

TRect ControlWindow::Bounds() const
{
    return {zorbix_element_bound(element_, 0), zorbix_element_bound(element_, 1), zorbix_element_bound(element_, 2),
            zorbix_element_bound(element_, 3)};
}

void ControlWindow::Place(const TRect& R)
{
    zorbix_set_element_bounds(element_, R.Left, R.Top, R.Width, R.Height);
}

void ControlWindow::Resize(TSize Size)
{
    // The position is read back from the element, so only the size changes.
    const TRect R = Bounds();
    zorbix_set_element_bounds(element_, R.Left, R.Top, Size.Width, Size.Height);
}

TSize ControlWindow::TextExtent(const std::string& Text) const
{
    // The script writes the two ints in place: a struct cannot be too small for them.
    static_assert(offsetof(TSize, Width) == 0 && offsetof(TSize, Height) == sizeof(int));
    TSize Extent;
    zorbix_text_extent(element_, Text.c_str(), &Extent);
    return Extent;
}

void ControlWindow::SetFont(const FontDescription& Font)
{
    zorbix_set_element_font(element_, CssFont(Font).c_str());
}

void ControlWindow::SetTabStop(bool TabStop)
{
    zorbix_set_element_tab_stop(element_, TabStop);
}

void ControlWindow::SetAccessibleName(const std::string& Name)
{
    Accessibility::SetName(element_, Name);
}

void ControlWindow::Focus()
{
    zorbix_focus_element(element_);
}

bool ControlWindow::Focused() const
{
    return zorbix_has_focus(element_);
}

// Gives null for a number without a control, which the callers below rely on.
ControlWindow* PeerOf(int Element)
{
    const auto Found = Peers().find(Element);
    return Found == Peers().end() ? nullptr : Found->second;
}

// What the page reports of a control.
extern "C" {

// No C++ code calls this, so EMSCRIPTEN_KEEPALIVE is what keeps it in the module. When the focus
// goes to something that is not a control, FocusLeft receives null as the next one.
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
