#include "FormPeer.h"

#include "Accessibility.h"
#include "ControlPeers.h"
#include "Fonts.h"
#include "StartupFailure.h"
#include "Unicode.h"

namespace {

constexpr wchar_t FormClass[] = L"ZorbixForm";

int SystemColourIndex(SystemColour Colour)
{
    switch (Colour) {
    case SystemColour::ButtonFace:
        break;
    }
    return COLOR_BTNFACE;
}

} // namespace

std::unique_ptr<FormPeer> Toolkit::CreateFormPeer(const FormDescription& Description, FormEvents& Events)
{
    return std::make_unique<FormWindow>(Description, Events);
}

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
    Class.hIcon = LoadIconW(Instance, Wide(TheProgram.Icon).c_str());
    if (!Class.hIcon)
        Class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = FormClass;
    if (!RegisterClassExW(&Class))
        EndWithSystemError("RegisterClassExW", GetLastError());
    RegisterPanelClass();
}

bool FormWindow::IsForm(HWND Window)
{
    wchar_t Name[32];
    return Window && GetClassNameW(Window, Name, 32) && lstrcmpW(Name, FormClass) == 0;
}

FormWindow::FormWindow(const FormDescription& D, FormEvents& Events)
    : events_(Events), fontDesign_(D.Font), colour_(SystemColourIndex(D.Colour)), designDpi_(D.PixelsPerInch),
      dpi_(D.PixelsPerInch)
{
    RegisterClasses();
    // On Windows the described size is the outer size, frame included; the
    // place stays where described, the size grows with the monitor's DPI.
    handle_ = CreateWindowExW(0, FormClass, Wide(D.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, D.Left,
                              D.Top, D.Width, D.Height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!handle_)
        EndWithSystemError("CreateWindowExW", GetLastError());
    dpi_ = static_cast<int>(GetDpiForWindow(handle_));
    if (dpi_ != designDpi_)
        SetWindowPos(handle_, nullptr, 0, 0, Scaled(D.Width), Scaled(D.Height),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    font_ = FontFor(fontDesign_, Scaled(fontDesign_.Height));
}

// The controls' windows go with the form's; they let go of them first.
FormWindow::~FormWindow()
{
    for (ControlWindow* Control : controls_)
        Control->Detach();
    Accessibility::Forget(handle_);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

std::unique_ptr<ControlPeer> FormWindow::CreateControl(ControlKind Kind, ControlEvents& Events)
{
    auto Control = std::make_unique<ControlWindow>(Kind, Events, *this);
    controls_.push_back(Control.get());
    return Control;
}

// The dialog manager follows the order of the child windows: the ordered
// controls go to the top, one after the other.
void FormWindow::SetTabOrder(const std::vector<ControlPeer*>& Ordered)
{
    HWND After = HWND_TOP;
    for (ControlPeer* Control : Ordered) {
        const HWND Window = static_cast<ControlWindow*>(Control)->Handle();
        SetWindowPos(Window, After, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        After = Window;
    }
}

std::string FormWindow::Caption() const
{
    return WindowText(handle_);
}

void FormWindow::SetAccessibleDescription(const std::string& Text)
{
    Accessibility::SetDescription(handle_, Text);
}

void FormWindow::Show()
{
    // The first show honours how whoever started the program asked for it
    // (normal, maximised, minimised).
    static bool First = true;
    ShowWindow(handle_, First ? SW_SHOWDEFAULT : SW_SHOW);
    First = false;
    SetForegroundWindow(handle_);
    UpdateWindow(handle_);
}

void FormWindow::Repaint()
{
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void FormWindow::Close()
{
    SendMessageW(handle_, WM_CLOSE, 0, 0);
}

ControlPeer* FormWindow::FocusedControl() const
{
    const HWND Focus = GetFocus();
    return Focus && IsChild(handle_, Focus) ? PeerOf(Focus) : nullptr;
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
    case WM_ERASEBKGND: {
        RECT Area;
        GetClientRect(handle_, &Area);
        FillRect(reinterpret_cast<HDC>(W), &Area, GetSysColorBrush(colour_));
        return 1;
    }
    case WM_CTLCOLORSTATIC:
        // Labels stand on the form's colour, in the window-text colour, as
        // every font of the form is: readable in a high-contrast theme too.
        SetTextColor(reinterpret_cast<HDC>(W), GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(reinterpret_cast<HDC>(W), TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(colour_));
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        ColoursChanged(Message, W, L);
        return 0;
    case WM_CLOSE:
        // The window stays until its form is freed; the main form's closing ends the program.
        if (events_.CloseRequested())
            ShowWindow(handle_, SW_HIDE);
        return 0;
    default:
        return DefWindowProcW(handle_, Message, W, L);
    }
}

// Every activation gives the focus back to where it was, then tells the form.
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
    RestoreFocus();
    events_.Activated();
}

void FormWindow::RestoreFocus()
{
    if (lastFocus_ && IsWindow(lastFocus_) && IsChild(handle_, lastFocus_))
        SetFocus(lastFocus_);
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
    if (ControlWindow* Control = PeerOf(From))
        Control->Clicked();
}

// Another theme or colour scheme: the common controls are told, as only a
// top-level window hears of it, and everything is painted in the new colours.
void FormWindow::ColoursChanged(UINT Message, WPARAM W, LPARAM L)
{
    for (ControlWindow* Control : controls_)
        SendMessageW(Control->Handle(), Message, W, L);
    Repaint();
}

// Moved to a monitor with another DPI: the system suggests the new outer
// rectangle; the controls and their fonts follow, and everything is
// painted anew, as the old pictures no longer fit.
void FormWindow::DpiChanged(int Dpi, const RECT& Suggested)
{
    dpi_ = Dpi;
    font_ = FontFor(fontDesign_, Scaled(fontDesign_.Height));
    SetWindowPos(handle_, nullptr, Suggested.left, Suggested.top, Suggested.right - Suggested.left,
                 Suggested.bottom - Suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (ControlWindow* Control : controls_)
        Control->Rescale();
    RedrawWindow(handle_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}
