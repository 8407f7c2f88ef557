// The form: the same on every toolkit; its window is a peer.

#include "Form.h"

#include "Application.h"

#include <algorithm>

TForm::TForm() : TComponent(std::string()) {}

// The window first: it takes its controls' windows with it, and they may
// still report to their controls while they go.
TForm::~TForm()
{
    peer_.reset();
}

std::string TForm::Caption() const
{
    return peer_->Caption();
}

void TForm::Refresh()
{
    peer_->Repaint();
}

void TForm::Close()
{
    peer_->Close();
}

void TForm::Show()
{
    peer_->Show();
}

TControl* TForm::ActiveControl() const
{
    return ControlOf(peer_->FocusedControl());
}

TControl* TForm::ControlOf(const ControlPeer* Peer) const
{
    if (!Peer)
        return nullptr;
    const auto Found = std::find_if(controls_.begin(), controls_.end(),
                                    [Peer](const auto& Control) { return &Control->Peer() == Peer; });
    return Found == controls_.end() ? nullptr : Found->get();
}

TControl* TForm::FindControl(const std::string& Name) const
{
    const auto Found = std::find_if(controls_.begin(), controls_.end(),
                                    [&Name](const auto& Control) { return Control->Name() == Name; });
    return Found == controls_.end() ? nullptr : Found->get();
}

void TForm::ControlTextChanged(const TControl& Changed)
{
    if (labels_)
        labels_->Follow(Changed);
}

void TForm::FocusMovedWithin()
{
    if (described_)
        peer_->SetAccessibleDescription(std::string());
    described_ = false;
}

// Window systems report every activation; the form reports only the first,
// when the first tab stop takes the focus unless the user already chose.
void TForm::Activated()
{
    if (activated_)
        return;
    activated_ = true;
    if (!ActiveControl() && firstTabStop_)
        firstTabStop_->SetFocus();
    Application.Dispatch(OnActivate, this);
}

// The close box during a pause does nothing: the program closes the window
// itself once the pause is over.
bool TForm::CloseRequested()
{
    if (Application.Holding())
        return false;
    Application.FormClosed(this);
    return true;
}
