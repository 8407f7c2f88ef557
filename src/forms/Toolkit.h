#pragma once

// What each implementation of the class library provides to its shared
// part: only what differs between window systems. The implementation
// reports what happened as plain facts; the shared part decides what
// follows. Not for the program: it sees only the classes.

#include "FormDescription.h"
#include "Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// How the focus came to move. A mouse press that moved it is still on its
// way to the control it focused, and is abandoned if the move failed.
enum class FocusCause { Other, MousePress };

class ControlPeer;

// What a control's window reports to its control.
class ControlEvents {
public:
    // The focus went from this control to To: a control of this library
    // (of any form), or none when it left for another window, a popup or
    // the window system.
    virtual void FocusMovedTo(ControlPeer* To, FocusCause Cause) = 0;
    virtual void Clicked() = 0;
    // The window system changed the control's scale: its place and font
    // are new, what depends on them is to be redone.
    virtual void Rescaled() = 0;

protected:
    ~ControlEvents() = default;
};

// What a form's window reports to its form.
class FormEvents {
public:
    // The window became the active one (every time).
    virtual void Activated() = 0;
    // The user or the program asked the window to close; false keeps it open.
    virtual bool CloseRequested() = 0;

protected:
    ~FormEvents() = default;
};

// A control's window.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& Value) = 0;

    // Place and size in the form's client area, in the window's pixels.
    virtual TRect Bounds() const = 0;
    // Places the control as designed (in the design's pixels, which the
    // implementation scales to the window's where the two differ).
    virtual void Place(const TRect& Designed) = 0;
    // A new size in the window's pixels; the place stays.
    virtual void Resize(TSize Size) = 0;
    // How much room Text takes in the control's font, in the window's pixels.
    virtual TSize TextExtent(const std::string& Text) const = 0;

    virtual void SetFont(const FontDescription& Font) = 0;
    // For the kinds that take the focus: by Tab, or only by a click.
    virtual void SetTabStop(bool TabStop) = 0;
    virtual void SetAccessibleName(const std::string& Name) = 0;

    virtual void Focus() = 0;
    virtual bool Focused() const = 0;
};

// A form's top-level window.
class FormPeer {
public:
    virtual ~FormPeer() = default;

    // A panel's peer announces each new text to screen readers (a polite
    // live region); an edit box's and a button's report the focus leaving
    // them and their clicks.
    virtual std::unique_ptr<ControlPeer> CreateControl(ControlKind Kind, ControlEvents& Events) = 0;
    // Ordered: the controls that take part in the tab order, first to last.
    virtual void SetTabOrder(const std::vector<ControlPeer*>& Ordered) = 0;

    virtual std::string Caption() const = 0;
    // What a screen reader says of the window once, as it appears.
    virtual void SetAccessibleDescription(const std::string& Text) = 0;
    // Shows the window and activates it.
    virtual void Show() = 0;
    // Paints the whole window, controls included, on screen before returning.
    virtual void Repaint() = 0;
    // Asks to close, as the close box does; the window goes if the form agrees.
    virtual void Close() = 0;
    // The control whose window has the focus, if any.
    virtual ControlPeer* FocusedControl() const = 0;
};

// What the library takes from the program it serves; the program defines it.
struct ProgramIdentity {
    std::string Name; // as the window system is told, and in start-up failures
    std::string DesktopId; // ties the windows to the desktop entry
    std::string Icon; // the name of the program's icon among its resources
};
extern const ProgramIdentity TheProgram;

namespace Toolkit {

// Brings up the window system, or ends the program with one line (and on
// Windows a box) saying which call failed and why; Stop tears down what
// Start brought up.
void Start();
void Stop();

// Runs the message loop until QuitMessageLoop; then WhenEnded. A window
// system that owns the loop (the desktops) returns only after WhenEnded;
// one that cannot block (a browser) returns at once, and WhenEnded runs
// once the loop is quit and the event under way is done.
void RunMessageLoop(std::function<void()> WhenEnded);
void QuitMessageLoop();
// Handles what is waiting in the queue, then returns; for those that
// drive the loop themselves (tests).
void ProcessMessages();
// Waits Milliseconds while the windows go on with everything but the
// user's input: they paint, answer screen readers and the window system,
// and take messages sent by other programs. The input that comes meanwhile
// is dropped, never acted on later. For the desktops, whose program owns
// the thread that answers for its windows.
void WaitAnsweringAllButInput(std::uint32_t Milliseconds);
// Drops all user input from now on: the program is ending.
void BlockInput();
void OpenInput();

// The window holding the mouse capture is told to cancel it, so that a
// pressed button is abandoned rather than clicked.
void CancelMode();
// After the error box: a mouse press whose focus change made a handler
// fail, if it has yet to reach its control, is dropped.
void DropPendingPress(FocusCause Cause);
// Modal, owned by the active form, with a stop icon and one OK button;
// afterwards the window that was active, and its focus, are restored. The
// text comes ready to show (ErrorBoxText); it may still be too wide.
void ShowErrorBox(const std::string& Caption, const std::string& Text);

std::string ExecutablePath();
std::string ToLower(const std::string& Text);

std::unique_ptr<FormPeer> CreateFormPeer(const FormDescription& Description, FormEvents& Events);

} // namespace Toolkit
