#pragma once

#include "forms/Toolkit.h"

#include <windows.h>

#include <memory>
#include <optional>

class FormWindow;

// A control's window, a child of its form's window.
class ControlWindow : public ControlPeer {
public:
    ControlWindow(ControlKind Kind, ControlEvents& Events, FormWindow& Form);
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    HWND Handle() const { return handle_; }

    std::string Text() const override;
    void SetText(const std::string& Value) override;
    TRect Bounds() const override;
    void Place(const TRect& Designed) override;
    void Resize(TSize Size) override;
    TSize TextExtent(const std::string& Text) const override;
    void SetFont(const FontDescription& Font) override;
    void SetTabStop(bool TabStop) override;
    void SetAccessibleName(const std::string& Name) override;
    void Focus() override;
    bool Focused() const override;

    // The window's DPI changed: the designed place and font, scaled anew.
    void Rescale();
    void Clicked();
    // The focus went from this control to Next (if any).
    void FocusLeft(HWND Next, FocusCause Cause);
    // Lets go of the window before it is destroyed.
    void Detach();

private:
    void Apply();

    ControlKind kind_;
    ControlEvents& events_;
    FormWindow& form_;
    HWND handle_;
    TRect designed_;
    std::optional<FontDescription> font_; // none: the form's
};

// Registers the panel's window class, or ends the program saying why not.
void RegisterPanelClass();

// The control whose window that is, if it is one made here.
ControlWindow* PeerOf(HWND Window);
