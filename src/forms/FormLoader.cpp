/*
 * Turns one control description into a live control: the kind picks the class, then the settings
 * shared by the kinds are applied to its widget. CreateControl drives this in a fixed order, with
 * NewControl building the object and wiring its event first and SetCaption filling in the text
 * last. The caller owns the returned control and supplies both the parent widget and the lookup
 * that turns handler names into handlers.
 */
#include "FormLoader.h"

#include "Controls.h"
#include "Fonts.h"

#include <QWidget>

namespace {

// TabStop only decides whether Tab reaches an edit box or button: with it false, ClickFocus still
// lets the mouse focus them.
Qt::FocusPolicy FocusPolicyOf(const ControlDescription& D)
{
    switch (D.Kind) {
    case ControlKind::Edit:
    case ControlKind::Button:
        return D.TabStop ? Qt::StrongFocus : Qt::ClickFocus;
    case ControlKind::Label:
    case ControlKind::Panel:
        return Qt::NoFocus;
    }
    return Qt::NoFocus;
}

// Only the event belonging to the kind is looked up, so an OnClick named on a label or an edit box
// is ignored.
std::unique_ptr<TControl> NewControl(const ControlDescription& D, QWidget* Parent,
                                     const HandlerLookup& Handler)
{
    switch (D.Kind) {
    case ControlKind::Label:
        return std::make_unique<TLabel>(D.Name, Parent);
    case ControlKind::Edit: {
        auto Edit = std::make_unique<TEdit>(D.Name, Parent);
        Edit->OnExit = Handler(D.OnExit);
        return Edit;
    }
    case ControlKind::Button: {
        auto Button = std::make_unique<TButton>(D.Name, Parent);
        Button->OnClick = Handler(D.OnClick);
        return Button;
    }
    case ControlKind::Panel:
        return std::make_unique<TPanel>(D.Name, Parent);
    }
    return nullptr;
}

void SetCaption(TControl& Control, const std::string& Caption)
{
    if (auto* Edit = dynamic_cast<TEdit*>(&Control))
        Edit->SetText(Caption);
    else if (auto* Label = dynamic_cast<TLabel*>(&Control))
        Label->SetCaption(Caption);
    else if (auto* Button = dynamic_cast<TButton*>(&Control))
        Button->SetCaption(Caption);
    else if (auto* Panel = dynamic_cast<TPanel*>(&Control))
        Panel->SetCaption(Caption);
}

} // namespace

std::unique_ptr<TControl> CreateControl(const ControlDescription& D, QWidget* Parent,
                                        const HandlerLookup& Handler)
{
    auto Control = NewControl(D, Parent, Handler);
    QWidget* Widget = Control->Widget();
    Widget->setObjectName(QString::fromStdString(D.Name));
    Widget->setAccessibleName(QString::fromStdString(D.AccessibleName));
    if (D.Font)
        Widget->setFont(ToQFont(*D.Font));
    Widget->setFocusPolicy(FocusPolicyOf(D));
    Widget->setGeometry(D.Left, D.Top, D.Width, D.Height);
    // After the geometry: a label then fits itself to its caption.
    SetCaption(*Control, D.Caption);
    return Control;
}
