#pragma once

#include <windows.h>

#include <string>

class TForm;
struct FormDescription;

// The top-level window of a form.
class FormWindow {
public:
    FormWindow(TForm& Owner, const FormDescription& Description);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND Handle() const { return handle_; }
    TForm& Owner() const { return owner_; }
    HFONT Font() const { return font_; }
    void SetFirstTabStop(HWND Control) { firstTabStop_ = Control; }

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

    TForm& owner_;
    HWND handle_ = nullptr;
    HFONT font_ = nullptr;
    HWND firstTabStop_ = nullptr;
    HWND lastFocus_ = nullptr;
    bool activated_ = false;
};
