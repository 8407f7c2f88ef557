#pragma once

#include "Component.h"
#include "Geometry.h"
#include "Toolkit.h"

#include <memory>
#include <string>

struct ControlDescription;
class TForm;

// A control of a form; its window lives on the toolkit side, as its peer.
class TControl : public TComponent, private ControlEvents {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TForm& Parent() const { return parent_; }
    TRect BoundsRect() const;
    bool Focused() const;
    void SetFocus();

    // The text the control shows: an edit box's Text, the Caption of the others.
    std::string GetTextBuf() const;
    void SetTextBuf(const std::string& Value);

    // Place, font, tab stop and accessible name, as described.
    void ApplyDesign(const ControlDescription& Description);
    // What the control says when it names another: its accessible name if
    // it has one, else what it shows; an edit box's text always, as it is
    // the value a reader takes from a box within a label.
    virtual std::string SpokenWords() const;

    // The window system's side of the control, for its implementation.
    ControlPeer& Peer() const { return *peer_; }

protected:
    TControl(std::string Name, TForm& Parent, ControlKind Kind);
    // What a control does once its text or its scale has changed.
    virtual void TextChanged() {}
    virtual void ExitedTo(TControl& /*Next*/, FocusCause /*Cause*/) {}
    virtual void Click() {}

private:
    void FocusMovedTo(ControlPeer* To, FocusCause Cause) override;
    void Clicked() override { Click(); }
    void Rescaled() override { TextChanged(); }

    TForm& parent_;
    std::unique_ptr<ControlPeer> peer_;
    std::string accessibleName_;
};

class TEdit : public TControl {
public:
    TEdit(std::string Name, TForm& Parent);
    std::string Text() const { return GetTextBuf(); }
    void SetText(const std::string& Value) { SetTextBuf(Value); }

    TNotifyEvent OnExit; // the focus moved from here to another control of the form

    std::string SpokenWords() const override { return Text(); }

protected:
    void ExitedTo(TControl& Next, FocusCause Cause) override;
};

class TLabel : public TControl {
public:
    TLabel(std::string Name, TForm& Parent);
    std::string Caption() const { return GetTextBuf(); }
    void SetCaption(const std::string& Value) { SetTextBuf(Value); }

protected:
    void TextChanged() override; // a label sizes itself to its caption
};

class TButton : public TControl {
public:
    TButton(std::string Name, TForm& Parent);
    std::string Caption() const { return GetTextBuf(); }
    void SetCaption(const std::string& Value) { SetTextBuf(Value); }

    TNotifyEvent OnClick;

protected:
    void Click() override;
};

// Shows a caption in a raised bevel; what it says is announced.
class TPanel : public TControl {
public:
    TPanel(std::string Name, TForm& Parent);
    std::string Caption() const { return GetTextBuf(); }
    void SetCaption(const std::string& Value) { SetTextBuf(Value); }
};
