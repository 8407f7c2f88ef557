/*
 * Implements the controls as native child windows, each with its object's address in the window's
 * user data; the form's window holds its FormWindow the same way. A derived constructor creates
 * the window and passes the handle to TControl. ApplyDesign then sets tab stop, place and
 * accessible name. Setting a text ends in TextChanged, where a label fits its size and a panel is
 * announced. An edit box watches its own focus messages and dispatches OnExit through the
 * application.
 */
#include "forms/Controls.h"

#include "Accessibility.h"
#include "FormWindow.h"
#include "Unicode.h"
#include "forms/Application.h"
#include "forms/FormDescription.h"

#include <commctrl.h>
#include <windows.h>

namespace {

constexpr wchar_t PanelClass[] = L"ZorbixPanel";

// Starts empty and at zero size, to be placed by ApplyDesign. The counter runs on across all
// forms.
HWND NewWindow(const wchar_t* Class, DWORD Style, DWORD ExStyle, FormWindow& Parent)
{
    // Ids from 100 on: 1 and 2 are the dialog manager's OK and Cancel.
    static int NextId = 100;
    return CreateWindowExW(ExStyle, Class, L"", WS_CHILD | WS_VISIBLE | Style, 0, 0, 0, 0, Parent.Handle(),
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextId++)), GetModuleHandleW(nullptr), nullptr);
}

// Works only for a direct child of the form's window, and gives null while that window's user data
// is unset.
FormWindow* FormOf(HWND Control)
{
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(GetParent(Control), GWLP_USERDATA));
}

// An edit box reports when the focus moves from it to another control of
// its form, and starts a new undo history with each visit.
LRESULT CALLBACK EditProcedure(HWND Window, UINT Message, WPARAM W, LPARAM L, UINT_PTR, DWORD_PTR Data)
{
    auto* Edit = reinterpret_cast<TEdit*>(Data);
    if (Message == WM_SETFOCUS) {
        const HWND From = reinterpret_cast<HWND>(W);
        // From is null when the focus comes from another program; the undo history then survives,
        // as it is still the same visit.
        if (From && GetParent(From) == GetParent(Window))
            SendMessageW(Window, EM_EMPTYUNDOBUFFER, 0, 0);
        return DefSubclassProc(Window, Message, W, L);
    }
    if (Message != WM_KILLFOCUS)
        return DefSubclassProc(Window, Message, W, L);
    // Default handling comes first, so that the edit box is done with losing the focus before
    // OnExit runs and perhaps moves it again.
    const LRESULT Result = DefSubclassProc(Window, Message, W, L);
    const HWND Next = reinterpret_cast<HWND>(W);
    // OnExit is for moves within the form: switching to another program gives a null Next, and
    // another form's control has a different parent, so neither dispatches it.
    if (Next && Next != Window && GetParent(Next) == GetParent(Window)) {
        // The form learns the target before the handler runs.
        if (FormWindow* Form = FormOf(Window))
            Form->FocusMovingTo(Next);
        // A button held down now means that a press moved the focus; with the Tab key neither is
        // down.
        const bool ByMouse = GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
        Application.Dispatch(Edit->OnExit, Edit, ByMouse ? Trigger::MousePress : Trigger::Other);
    }
    return Result;
}

// The panel: a one-pixel raised bevel on the button face, its caption centred.
LRESULT CALLBACK PanelProcedure(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_SETFONT:
        // The window's extra bytes hold the font, since the default procedure would not keep it;
        // painting and WM_GETFONT read it from there.
        SetWindowLongPtrW(Window, 0, static_cast<LONG_PTR>(W));
        if (LOWORD(L))
            InvalidateRect(Window, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(Window, 0);
    case WM_SETTEXT: {
        // Stores the text without repainting, so the panel is invalidated next.
        const LRESULT Result = DefWindowProcW(Window, Message, W, L);
        InvalidateRect(Window, nullptr, TRUE);
        return Result;
    }
    case WM_PAINT: {
        PAINTSTRUCT Paint;
        const HDC Dc = BeginPaint(Window, &Paint);
        RECT Area;
        GetClientRect(Window, &Area);
        FillRect(Dc, &Area, GetSysColorBrush(COLOR_BTNFACE));
        // Area comes back smaller by the bevel, and the caption is centred in what remains.
        DrawEdge(Dc, &Area, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        const int Length = GetWindowTextLengthW(Window);
        // One more for the terminator that GetWindowTextW writes: "Hello" has Length 5 and needs
        // 6. Drawing passes Length, which leaves the terminator out.
        std::wstring Text(Length + 1, L'\0');
        GetWindowTextW(Window, Text.data(), Length + 1);
        const HGDIOBJ Previous = SelectObject(Dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(Window, 0)));
        SetBkMode(Dc, TRANSPARENT);
        SetTextColor(Dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(Dc, Text.c_str(), Length, &Area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The font is not owned here, and must not stay selected when the device context is given
        // back.
        SelectObject(Dc, Previous);
        EndPaint(Window, &Paint);
        return 0;
    }
    default:
        return DefWindowProcW(Window, Message, W, L);
    }
}

const wchar_t* RegisteredPanelClass()
{
    // The initialiser of a local static runs once, at the first panel, so later panels do not
    // register the class again.
    static const bool Registered = [] {
        WNDCLASSEXW Class{};
        Class.cbSize = sizeof Class;
        Class.lpfnWndProc = PanelProcedure;
        Class.cbWndExtra = sizeof(LONG_PTR); // the font
        Class.hInstance = GetModuleHandleW(nullptr);
        Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        Class.lpszClassName = PanelClass;
        return RegisterClassExW(&Class) != 0;
    }();
    (void)Registered;
    return PanelClass;
}

} // namespace

// Handle must be a live window, which the derived constructors create in their initialisers. The
// user data lets the window lead back to this object.
TControl::TControl(std::string Name, TWindowHandle Handle) : TComponent(std::move(Name)), handle_(Handle)
{
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// The window belongs to its form's window, which destroys it.
TControl::~TControl()
{
    // The window can outlive the object, so it must not keep its address.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
}

TRect TControl::BoundsRect() const
{
    RECT R;
    GetWindowRect(handle_, &R);
    // Two points, the rectangle's corners, go from screen to the parent's client coordinates: with
    // the client area at y = 200, a window from 240 to 261 gives Top 40 and Height 21.
    MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&R), 2);
    return {R.left, R.top, R.right - R.left, R.bottom - R.top};
}

bool TControl::Focused() const
{
    return GetFocus() == handle_;
}

std::string TControl::GetTextBuf() const
{
    return WindowText(handle_);
}

void TControl::SetTextBuf(const std::string& Value)
{
    SetWindowTextW(handle_, Wide(Value).c_str());
    // Last, because the label's version reads the caption back and the panel's announces it.
    TextChanged();
}

void TControl::ApplyDesign(const ControlDescription& D)
{
    LONG_PTR Style = GetWindowLongPtrW(handle_, GWL_STYLE);
    // Both conditions are needed: a kind that TakesFocus refuses loses the style even if its
    // description asks for a tab stop.
    Style = D.TabStop && TakesFocus(D.Kind) ? Style | WS_TABSTOP : Style & ~LONG_PTR(WS_TABSTOP);
    SetWindowLongPtrW(handle_, GWL_STYLE, Style);
    // The form's window must carry its FormWindow pointer by now.
    FormOf(handle_)->Place(*this, D);
    Accessibility::SetName(handle_, D.AccessibleName);
}

TEdit::TEdit(std::string Name, FormWindow& Parent)
    : TControl(std::move(Name), NewWindow(L"EDIT", ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE, Parent))
{
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0); // no length limit
    // The base class is already built here, so Handle() is valid, and the procedure gets this
    // object as its data.
    SetWindowSubclass(Handle(), EditProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

TLabel::TLabel(std::string Name, FormWindow& Parent)
    : TControl(std::move(Name), NewWindow(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, Parent))
{
}

// Fits the label to its caption on one line, in the font the window has at that moment. An empty
// caption gives width 0 but the font's full height.
void TLabel::TextChanged()
{
    const HDC Dc = GetDC(Handle());
    const HGDIOBJ Previous = SelectObject(Dc, reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    const std::wstring Text = Wide(Caption());
    SIZE Extent{};
    // Counts an ampersand as a character, which matches SS_NOPREFIX drawing it.
    GetTextExtentPoint32W(Dc, Text.c_str(), int(Text.size()), &Extent);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Dc, &Metrics);
    SelectObject(Dc, Previous);
    ReleaseDC(Handle(), Dc);
    // SWP_NOMOVE makes the two zeros count for nothing: the label's top left corner stays.
    SetWindowPos(Handle(), nullptr, 0, 0, Extent.cx, Metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TButton::TButton(std::string Name, FormWindow& Parent)
    : TControl(std::move(Name), NewWindow(L"BUTTON", BS_PUSHBUTTON, 0, Parent))
{
}

TPanel::TPanel(std::string Name, FormWindow& Parent)
    : TControl(std::move(Name), NewWindow(RegisteredPanelClass(), 0, 0, Parent))
{
    // Marks the panel once, so that TextChanged need only raise the event.
    Accessibility::MakeLiveRegion(Handle());
}

void TPanel::TextChanged()
{
    Accessibility::Announce(Handle());
}
