// Loading a form from its description: the part that is the same on every
// toolkit. The windows themselves come from the implementation.

#include "Form.h"

#include <algorithm>

namespace {

// Finds the published methods a description names, for one form.
class HandlerLookup {
public:
    HandlerLookup(const std::string& FormName, const std::vector<PublishedMethod>& Methods)
        : formName_(FormName), methods_(Methods)
    {
    }

    // An empty name gives an empty event. Other names must match a published method exactly,
    // letter case included; an unknown one throws and so stops the load.
    TNotifyEvent operator()(const std::string& Name, const std::string& Event, const std::string& Owner) const
    {
        if (Name.empty())
            return {};
        const auto Found = std::find_if(methods_.begin(), methods_.end(),
                                        [&Name](const PublishedMethod& M) { return M.Name == Name; });
        if (Found == methods_.end())
            throw EFormError(formName_ + ": " + Event + " von " + Owner + " nennt die Methode " + Name
                             + ", die es nicht gibt");
        return Found->Handler;
    }

private:
    // References, not copies: the form name and the method table must outlive this object, which
    // Load keeps only as a local.
    const std::string& formName_;
    const std::vector<PublishedMethod>& methods_;
};

// Only an edit box's OnExit and a button's OnClick are looked up; a wrong method name in the other
// combinations raises no error.
std::unique_ptr<TControl> NewControl(const ControlDescription& D, TForm& Form, const HandlerLookup& Handler)
{
    switch (D.Kind) {
    case ControlKind::Label:
        return std::make_unique<TLabel>(D.Name, Form);
    case ControlKind::Edit: {
        auto Edit = std::make_unique<TEdit>(D.Name, Form);
        Edit->OnExit = Handler(D.OnExit, "OnExit", D.Name);
        return Edit;
    }
    case ControlKind::Button: {
        auto Button = std::make_unique<TButton>(D.Name, Form);
        Button->OnClick = Handler(D.OnClick, "OnClick", D.Name);
        return Button;
    }
    case ControlKind::Panel:
        return std::make_unique<TPanel>(D.Name, Form);
    }
    // Reached only by a kind without a case above; Load dereferences the result unchecked, so a
    // new ControlKind needs its case here.
    return nullptr;
}

// Passes on a plain pointer; ownership stays with the caller. A control without a field of its
// name is an error, as is an Assign that returns false.
void Bind(TControl& Control, const std::vector<PublishedField>& Fields, const std::string& FormName)
{
    const auto Binding = std::find_if(Fields.begin(), Fields.end(),
                                      [&Control](const PublishedField& F) { return F.Name == Control.Name(); });
    if (Binding == Fields.end())
        throw EFormError(FormName + ": kein Feld für das Steuerelement " + Control.Name());
    if (!Binding->Assign(&Control))
        throw EFormError(FormName + ": das Feld " + Control.Name() + " ist von einer anderen Klasse");
}

// A control's place in the tab order, and whether Tab stops there.
struct TabPlace {
    int Order;
    TControl* Control;
    bool Stop;
};

} // namespace

void TForm::Load(const FormDescription& Description, const std::vector<PublishedField>& Fields,
                 const std::vector<PublishedMethod>& Methods)
{
    const HandlerLookup Handler(Description.Name, Methods);
    Rename(Description.Name);
    peer_ = Toolkit::CreateFormPeer(Description, *this);
    OnActivate = Handler(Description.OnActivate, "OnActivate", Description.Name);

    std::vector<TabPlace> TabOrder;
    for (const ControlDescription& D : Description.Controls) {
        auto Control = NewControl(D, *this, Handler);
        Control->ApplyDesign(D);
        // After the place: a label then fits itself to its caption.
        Control->SetTextBuf(D.Caption);
        Bind(*Control, Fields, Description.Name);
        // A negative order, the default, keeps the control out of the tab order.
        if (D.TabOrder >= 0)
            TabOrder.push_back({D.TabOrder, Control.get(), D.TabStop && TakesFocus(D.Kind)});
        // Only ownership moves; the control keeps its address, so the pointer in TabOrder stays
        // valid.
        controls_.push_back(std::move(Control));
    }

    // Equal orders keep their creation order.
    std::stable_sort(TabOrder.begin(), TabOrder.end(),
                     [](const TabPlace& A, const TabPlace& B) { return A.Order < B.Order; });
    std::vector<ControlPeer*> Ordered;
    for (const TabPlace& Place : TabOrder) {
        Ordered.push_back(&Place.Control->Peer());
        // Goes by sorted order, not creation: with orders 2, 0 and 1, and no stop at 0, the
        // control created third is chosen. One without a stop still stays in Ordered.
        if (Place.Stop && !firstTabStop_)
            firstTabStop_ = Place.Control;
    }
    peer_->SetTabOrder(Ordered);

    // Comes after the loop because names are resolved and words read at once: each control must
    // exist with its caption set, even one created after the control it labels.
    labels_ = std::make_unique<LabelRelations>(Description, *this);
    if (!Description.DescribedBy.empty()) {
        const TControl* Describing = FindControl(Description.DescribedBy);
        if (!Describing)
            throw EFormError(Description.Name + ": beschrieben von " + Description.DescribedBy + ", das es nicht gibt");
        peer_->SetAccessibleDescription(Describing->GetTextBuf());
        described_ = true;
    }
}
