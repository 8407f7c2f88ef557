/*
 * Stands for one control on the page, known to the page's scripts by an integer element id. The
 * library's calls go out through the overridden methods; what the page reports of the element
 * comes back through PeerOf, then Clicked or FocusLeft, which hand it straight to the events
 * object.
 */
#pragma once

#include "forms/Toolkit.h"

class FormWindow;

// A control's element, placed in its form's client area.
class ControlWindow : public ControlPeer {
public:
    ControlWindow(ControlKind Kind, ControlEvents& Events, FormWindow& Form);
    ~ControlWindow() override;
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    int Element() const { return element_; }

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

    void Clicked() { events_.Clicked(); }
    // Next is null when the focus went to nothing that PeerOf knows.
    void FocusLeft(ControlWindow* Next, FocusCause Cause) { events_.FocusMovedTo(Next, Cause); }

private:
    // Held by reference: the receiver must outlive this peer.
    ControlEvents& events_;
    int element_;
};

// The control whose element that is, if it is one made here.
ControlWindow* PeerOf(int Element);
