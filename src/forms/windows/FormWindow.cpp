#include "FormWindow.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "Unicode.h"
#include "forms/Application.h"
#include "forms/Controls.h"
#include "forms/Form.h"

namespace {

constexpr wchar_t FormClass[] = L"ZorbixForm";

TControl* ControlOf(HWND Window)
{
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

} // namespace

void FormWindow::RegisterClasses()
{
    static bool Registered = false;
    if (Registered)
        return;
    Registered = true;
    const HINSTANCE Instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = Procedure;
    Class.hInstance = Instance;
    Class.hIcon = LoadIconW(Instance, L"IDI_ICON1");
    if (!Class.hIcon)
        Class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = FormClass;
    RegisterClassExW(&Class);
}

bool FormWindow::IsForm(HWND Window)
{
    wchar_t Name[32];
    return Window && GetClassNameW(Window, Name, 32) && lstrcmpW(Name, FormClass) == 0;
}

FormWindow::FormWindow(TForm& Owner, const FormDescription& D)
    : owner_(Owner), fontDesign_(D.Font), designDpi_(D.PixelsPerInch), dpi_(D.PixelsPerInch)
{
    RegisterClasses();
    // On Windows the described size is the outer size, frame included; the
    // place stays where described, the size grows with the monitor's DPI.
    handle_ = CreateWindowExW(0, FormClass, Wide(D.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, D.Left,
                              D.Top, D.Width, D.Height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    dpi_ = static_cast<int>(GetDpiForWindow(handle_));
    if (dpi_ != designDpi_)
        SetWindowPos(handle_, nullptr, 0, 0, Scaled(D.Width), Scaled(D.Height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    font_ = FontFor(fontDesign_, Scaled(fontDesign_.Height));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void FormWindow::Place(TControl& Control, const ControlDescription& Design)
{
    placed_.emplace_back(&Control, Design);
    Apply(Control, Design);
}

void FormWindow::Apply(TControl& Control, const ControlDescription& D)
{
    const HFONT Font = D.Font ? FontFor(*D.Font, Scaled(D.Font->Height)) : font_;
    SendMessageW(Control.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    SetWindowPos(Control.Handle(), nullptr, Scaled(D.Left), Scaled(D.Top), Scaled(D.Width), Scaled(D.Height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved to a monitor with another DPI: the system suggests the new outer
// rectangle; the controls and their fonts follow.
void FormWindow::DpiChanged(int Dpi, const RECT& Suggested)
{
    dpi_ = Dpi;
    font_ = FontFor(fontDesign_, Scaled(fontDesign_.Height));
    SetWindowPos(handle_, nullptr, Suggested.left, Suggested.top, Suggested.right - Suggested.left,
                 Suggested.bottom - Suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (auto& [Control, Design] : placed_) {
        Apply(*Control, Design);
        if (auto* Label = dynamic_cast<TLabel*>(Control))
            Label->SetCaption(Label->Caption()); // fits its caption in the new font
    }
    InvalidateRect(handle_, nullptr, TRUE);
}

FormWindow::~FormWindow()
{
    for (const auto& Placed : placed_)
        Accessibility::Forget(Placed.first->Handle());
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

LRESULT CALLBACK FormWindow::Procedure(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_NCCREATE) {
        auto* Self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(L)->lpCreateParams);
        Self->handle_ = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    if (auto* Self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(Window, GWLP_USERDATA)))
        return Self->Handle(Message, W, L);
    return DefWindowProcW(Window, Message, W, L);
}

LRESULT FormWindow::Handle(UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_ACTIVATE:
        Activated(W);
        return 0;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_COMMAND:
        Command(W, L);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_DPICHANGED:
        DpiChanged(HIWORD(W), *reinterpret_cast<const RECT*>(L));
        return 0;
    case WM_CTLCOLORSTATIC:
        // Labels stand on the form's button face.
        SetBkMode(reinterpret_cast<HDC>(W), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_CLOSE:
        // The window stays until its form is freed; the main form's closing ends the program.
        ShowWindow(handle_, SW_HIDE);
        Application.FormClosed(&owner_);
        return 0;
    default:
        return DefWindowProcW(handle_, Message, W, L);
    }
}

// The first activation puts the focus on the first tab stop and tells the
// form; every later one gives the focus back to where it was.
void FormWindow::Activated(WPARAM W)
{
    if (LOWORD(W) == WA_INACTIVE) {
        const HWND Focus = GetFocus();
        if (Focus && IsChild(handle_, Focus))
            lastFocus_ = Focus;
        return;
    }
    if (HIWORD(W)) // minimised
        return;
    if (activated_) {
        RestoreFocus();
        return;
    }
    activated_ = true;
    lastFocus_ = firstTabStop_;
    RestoreFocus();
    Application.Dispatch(owner_.OnActivate, &owner_);
}

void FormWindow::RestoreFocus()
{
    if (lastFocus_ && IsWindow(lastFocus_) && IsChild(handle_, lastFocus_))
        SetFocus(lastFocus_);
    else if (firstTabStop_)
        SetFocus(firstTabStop_);
}

// Clicks come from the buttons; the dialog manager turns Enter and Escape
// into OK and Cancel, which the form has no button for, except that Enter
// on a focused button clicks it.
void FormWindow::Command(WPARAM W, LPARAM L)
{
    HWND From = reinterpret_cast<HWND>(L);
    if (!From && (LOWORD(W) == IDOK)) {
        const HWND Focus = GetFocus();
        if (Focus && IsChild(handle_, Focus) && (SendMessageW(Focus, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
            From = Focus;
    }
    if (!From || (L && HIWORD(W) != BN_CLICKED))
        return;
    if (auto* Button = dynamic_cast<TButton*>(ControlOf(From)))
        Application.Dispatch(Button->OnClick, Button);
}
