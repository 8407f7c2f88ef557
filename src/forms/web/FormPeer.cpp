/*
 * Keeps a form's window as elements of the page, made by script and known here by their numbers. A
 * table from frame number to object, filled by the constructor and emptied by the destructor,
 * leads the page's close reports back to their form. Closing from the program and from the close
 * box takes one path, on which the form's events decide whether the frame is hidden.
 */
#include "FormPeer.h"

#include "Accessibility.h"
#include "ControlPeers.h"
#include "Fonts.h"
#include "FrameMeasures.h"

#include <emscripten.h>

#include <map>

// In FormPeer.js.
extern "C" {
int zorbix_new_frame(const char* Caption, int Left, int Top, int Width, int Height, const char* Colour,
                     const char* Font, int Margin, int TitleHeight, int Border);
void zorbix_set_tab_chain(int Frame, const int* Elements, int Count);
void zorbix_show_frame(int Frame);
void zorbix_hide_frame(int Frame);
int zorbix_focused_element();
void zorbix_await_next_frame();
void zorbix_remove_frame(int Frame);
}

namespace {

std::map<int, FormWindow*>& Forms()
{
    static std::map<int, FormWindow*> ByElement;
    return ByElement;
}

} // namespace

std::unique_ptr<FormPeer> Toolkit::CreateFormPeer(const FormDescription& Description, FormEvents& Events)
{
    return std::make_unique<FormWindow>(Description, Events);
}

// The client area's id is taken to be the one after the frame's, as with 1 and 2 in the premade
// markup; element_ must stay declared before client_, which is computed from it.
FormWindow::FormWindow(const FormDescription& D, FormEvents& Events)
    : events_(Events), caption_(D.Caption), font_(D.Font),
      element_(zorbix_new_frame(D.Caption.c_str(), D.Left, D.Top, D.Width, D.Height, CssColour(D.Colour).c_str(),
                                CssFont(D.Font).c_str(), FrameMeasures::Margin, FrameMeasures::TitleHeight,
                                FrameMeasures::Border)),
      client_(element_ + 1)
{
    Forms()[element_] = this;
}

FormWindow::~FormWindow()
{
    // Out of the table first: a close reported for this id from here on finds no form and does
    // nothing.
    Forms().erase(element_);
    zorbix_remove_frame(element_);
}

std::unique_ptr<ControlPeer> FormWindow::CreateControl(ControlKind Kind, ControlEvents& Events)
{
    return std::make_unique<ControlWindow>(Kind, Events, *this);
}

void FormWindow::SetTabOrder(const std::vector<ControlPeer*>& Ordered)
{
    std::vector<int> Elements;
    // The cast is unchecked: the list may hold only peers that CreateControl made.
    for (ControlPeer* Control : Ordered)
        Elements.push_back(static_cast<ControlWindow*>(Control)->Element());
    zorbix_set_tab_chain(element_, Elements.data(), static_cast<int>(Elements.size()));
}

// On the page, a window shown is the active one.
void FormWindow::Show()
{
    zorbix_show_frame(element_);
    events_.Activated();
}

void FormWindow::Repaint()
{
    zorbix_await_next_frame();
}

void FormWindow::Close()
{
    CloseRequested();
}

// A refusal leaves the window as it is. Consent only hides the frame; its elements stay until the
// destructor removes them.
void FormWindow::CloseRequested()
{
    if (events_.CloseRequested())
        zorbix_hide_frame(element_);
}

ControlPeer* FormWindow::FocusedControl() const
{
    return PeerOf(zorbix_focused_element());
}

FormWindow* FormOf(int Element)
{
    const auto Found = Forms().find(Element);
    return Found == Forms().end() ? nullptr : Found->second;
}

// What the page reports of a form: its close box.
void FormWindow::SetAccessibleDescription(const std::string& Text)
{
    Accessibility::SetDescription(element_, Text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void zorbix_close(int Element)
{
    if (FormWindow* Form = FormOf(Element))
        Form->CloseRequested();
}
