#pragma once

#include <windows.h>

#include "forms/Toolkit.h"

#include <vector>

class ControlWindow;

// The top-level window of a form.
class FormWindow : public FormPeer {
public:
    FormWindow(const FormDescription& Description, FormEvents& Events);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    std::unique_ptr<ControlPeer> CreateControl(ControlKind Kind, ControlEvents& Events) override;
    void SetTabOrder(const std::vector<ControlPeer*>& Ordered) override;
    std::string Caption() const override;
    void SetAccessibleDescription(const std::string& Text) override;
    void Show() override;
    void Repaint() override;
    void Close() override;
    ControlPeer* FocusedControl() const override;

    HWND Handle() const { return handle_; }
    HFONT Font() const { return font_; }
    // A length of the design, in the window's pixels at its DPI.
    int Scaled(int Length) const { return MulDiv(Length, dpi_, designDpi_); }

    // The focus is moving from one control to Next: should the window be
    // deactivated before it gets there, Next is where it comes back to.
    void FocusMovingTo(HWND Next) { lastFocus_ = Next; }

    // Whether a window is a form's, so that the dialog manager serves it.
    static bool IsForm(HWND Window);
    // Registers the window classes, or ends the program saying why not.
    static void RegisterClasses();

private:
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM W, LPARAM L);
    LRESULT Handle(UINT Message, WPARAM W, LPARAM L);
    void Activated(WPARAM W);
    void Command(WPARAM W, LPARAM L);
    void RestoreFocus();
    void DpiChanged(int Dpi, const RECT& Suggested);
    void ColoursChanged(UINT Message, WPARAM W, LPARAM L);

    FormEvents& events_;
    HWND handle_ = nullptr;
    FontDescription fontDesign_;
    int colour_;
    int designDpi_;
    int dpi_;
    HFONT font_ = nullptr;
    std::vector<ControlWindow*> controls_;
    HWND lastFocus_ = nullptr;
};
