#include "forms/Form.h"

#include "FormWindow.h"
#include "Unicode.h"
#include "forms/Platform.h"

TForm::TForm() : TComponent(std::string()) {}

// The window first: its controls call back into the control objects.
TForm::~TForm()
{
    window_.reset();
}

std::string TForm::Caption() const
{
    return WindowText(window_->Handle());
}

void TForm::Refresh()
{
    RedrawWindow(window_->Handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TForm::Close()
{
    SendMessageW(window_->Handle(), WM_CLOSE, 0, 0);
}

void TForm::Show()
{
    // The first show honours how whoever started the program asked for it
    // (normal, maximised, minimised).
    static bool First = true;
    ShowWindow(window_->Handle(), First ? SW_SHOWDEFAULT : SW_SHOW);
    First = false;
    SetForegroundWindow(window_->Handle());
    UpdateWindow(window_->Handle());
}

TWindowHandle TForm::Handle() const
{
    return window_->Handle();
}

TControl* TForm::ActiveControl() const
{
    const HWND Focus = GetFocus();
    for (const auto& Control : controls_)
        if (Control->Handle() == Focus)
            return Control.get();
    return nullptr;
}

FormWindow* Platform::CreateFormWindow(TForm& Owner, const FormDescription& Description)
{
    return new FormWindow(Owner, Description);
}

void Platform::DestroyFormWindow(FormWindow* Window)
{
    delete Window;
}

// The dialog manager follows the order of the child windows: the ordered
// controls go to the top, one after the other.
void Platform::SetTabOrder(FormWindow& Window, const std::vector<TControl*>& Ordered, TControl* FirstTabStop)
{
    HWND After = HWND_TOP;
    for (TControl* Control : Ordered) {
        SetWindowPos(Control->Handle(), After, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        After = Control->Handle();
    }
    Window.SetFirstTabStop(FirstTabStop ? FirstTabStop->Handle() : nullptr);
}
