// The controls: the same on every toolkit; their windows are peers.

#include "Controls.h"

#include "Application.h"
#include "Form.h"

TControl::TControl(std::string Name, TForm& Parent, ControlKind Kind)
    : TComponent(std::move(Name)), parent_(Parent), peer_(Parent.Peer().CreateControl(Kind, *this))
{
}

TControl::~TControl() = default;

TRect TControl::BoundsRect() const
{
    return peer_->Bounds();
}

bool TControl::Focused() const
{
    return peer_->Focused();
}

void TControl::SetFocus()
{
    peer_->Focus();
}

std::string TControl::GetTextBuf() const
{
    return peer_->Text();
}

void TControl::SetTextBuf(const std::string& Value)
{
    peer_->SetText(Value);
    TextChanged();
    parent_.ControlTextChanged(*this);
}

std::string TControl::SpokenWords() const
{
    return accessibleName_.empty() ? GetTextBuf() : accessibleName_;
}

void TControl::ApplyDesign(const ControlDescription& D)
{
    accessibleName_ = D.AccessibleName;
    peer_->SetAccessibleName(D.AccessibleName);
    if (D.Font)
        peer_->SetFont(*D.Font);
    // Labels and panels only show things; they never take the focus.
    if (TakesFocus(D.Kind))
        peer_->SetTabStop(D.TabStop);
    peer_->Place({D.Left, D.Top, D.Width, D.Height});
}

// Leaving for another window, a popup or a control of another form is no
// exit: the user has not moved on within this form.
void TControl::FocusMovedTo(ControlPeer* To, FocusCause Cause)
{
    TControl* Next = parent_.ControlOf(To);
    if (Next && Next != this) {
        parent_.FocusMovedWithin();
        ExitedTo(*Next, Cause);
    }
}

TEdit::TEdit(std::string Name, TForm& Parent) : TControl(std::move(Name), Parent, ControlKind::Edit) {}

void TEdit::ExitedTo(TControl& /*Next*/, FocusCause Cause)
{
    Application.Dispatch(OnExit, this, Cause);
}

TLabel::TLabel(std::string Name, TForm& Parent) : TControl(std::move(Name), Parent, ControlKind::Label) {}

void TLabel::TextChanged()
{
    Peer().Resize(Peer().TextExtent(Caption()));
}

TButton::TButton(std::string Name, TForm& Parent) : TControl(std::move(Name), Parent, ControlKind::Button) {}

void TButton::Click()
{
    Application.Dispatch(OnClick, this);
}

TPanel::TPanel(std::string Name, TForm& Parent) : TControl(std::move(Name), Parent, ControlKind::Panel) {}
