#pragma once

#include "Component.h"
#include "NativeHandle.h"

#include <string>

struct ControlDescription;
class FormWindow;

// A control's place and size in its form's client area, in pixels.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TRect&) const = default;
};

// A control of a form; its window lives on the toolkit side.
class TControl : public TComponent {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWindowHandle Handle() const { return handle_; }
    TRect BoundsRect() const;
    bool Focused() const;

    // The text the control shows: an edit box's Text, the Caption of the others.
    std::string GetTextBuf() const;
    void SetTextBuf(const std::string& Value);

    // Place, font, tab stop and accessible name, as described.
    void ApplyDesign(const ControlDescription& Description);

protected:
    TControl(std::string Name, TWindowHandle Handle);
    // What a control does once its text has changed.
    virtual void TextChanged() {}

private:
    TWindowHandle handle_;
};

class TEdit : public TControl {
public:
    TEdit(std::string Name, FormWindow& Parent);
    std::string Text() const { return GetTextBuf(); }
    void SetText(const std::string& Value) { SetTextBuf(Value); }

    TNotifyEvent OnExit; // the focus moved from here to another control of the form
};

class TLabel : public TControl {
public:
    TLabel(std::string Name, FormWindow& Parent);
    std::string Caption() const { return GetTextBuf(); }
    void SetCaption(const std::string& Value) { SetTextBuf(Value); }

protected:
    void TextChanged() override; // a label sizes itself to its caption
};

class TButton : public TControl {
public:
    TButton(std::string Name, FormWindow& Parent);
    std::string Caption() const { return GetTextBuf(); }
    void SetCaption(const std::string& Value) { SetTextBuf(Value); }

    TNotifyEvent OnClick;
};

class TPanel : public TControl {
public:
    TPanel(std::string Name, FormWindow& Parent);
    std::string Caption() const { return GetTextBuf(); }
    void SetCaption(const std::string& Value) { SetTextBuf(Value); }

protected:
    void TextChanged() override; // what the panel says is announced
};
