#pragma once

#include <windows.h>

#include "forms/FormDescription.h"

#include <utility>
#include <vector>

class TControl;
class TForm;

// The top-level window of a form.
class FormWindow {
public:
    FormWindow(TForm& Owner, const FormDescription& Description);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND Handle() const { return handle_; }
    TForm& Owner() const { return owner_; }
    void SetFirstTabStop(HWND Control) { firstTabStop_ = Control; }

    // Places a control as described, scaled from the design's DPI to the
    // window's, now and whenever the window moves to another DPI.
    void Place(TControl& Control, const ControlDescription& Design);

    // The focus is moving from one control to Next: should the window be
    // deactivated before it gets there, Next is where it comes back to.
    void FocusMovingTo(HWND Next) { lastFocus_ = Next; }

    // Whether a window is a form's, so that the dialog manager serves it.
    static bool IsForm(HWND Window);
    static void RegisterClasses();

private:
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM W, LPARAM L);
    LRESULT Handle(UINT Message, WPARAM W, LPARAM L);
    void Activated(WPARAM W);
    void Command(WPARAM W, LPARAM L);
    void RestoreFocus();
    int Scaled(int Length) const { return MulDiv(Length, dpi_, designDpi_); }
    void Apply(TControl& Control, const ControlDescription& Design);
    void DpiChanged(int Dpi, const RECT& Suggested);

    TForm& owner_;
    HWND handle_ = nullptr;
    FontDescription fontDesign_;
    int designDpi_;
    int dpi_;
    HFONT font_ = nullptr;
    std::vector<std::pair<TControl*, ControlDescription>> placed_;
    HWND firstTabStop_ = nullptr;
    HWND lastFocus_ = nullptr;
    bool activated_ = false;
};
