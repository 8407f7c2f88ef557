/*
 * Wraps system controls and a panel class of its own as the peers of a form's controls. Each
 * window carries a pointer to its peer as a window property, by which PeerOf gets from a handle
 * back to the object; edit boxes are also subclassed to report where the focus goes. Place and
 * font are kept as designed and applied anew at each change of scale. RegisterPanelClass must have
 * run before the first panel is made, and Detach ends the windows' ties to the object.
 */
#include "ControlPeers.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "FormPeer.h"
#include "StartupFailure.h"
#include "Unicode.h"

#include <commctrl.h>

namespace {

constexpr wchar_t PeerProperty[] = L"ZorbixPeer";
constexpr wchar_t PanelClass[] = L"ZorbixPanel";
constexpr UINT_PTR EditSubclass = 1; // the edit box's subclass, put on and taken off by this id

// An edit box reports where the focus went when it leaves, and starts a
// new undo history with each visit.
LRESULT CALLBACK EditProcedure(HWND Window, UINT Message, WPARAM W, LPARAM L, UINT_PTR, DWORD_PTR Data)
{
    if (Message == WM_SETFOCUS) {
        const HWND From = reinterpret_cast<HWND>(W);
        // W is the window that lost the focus. Only a move from a sibling control empties the undo
        // history; coming back from elsewhere, or from no known window, keeps it.
        if (From && GetParent(From) == GetParent(Window))
            SendMessageW(Window, EM_EMPTYUNDOBUFFER, 0, 0);
        return DefSubclassProc(Window, Message, W, L);
    }
    if (Message != WM_KILLFOCUS)
        return DefSubclassProc(Window, Message, W, L);
    // The edit box finishes losing the focus before the peer is told, so that the handlers find it
    // in its final state.
    const LRESULT Result = DefSubclassProc(Window, Message, W, L);
    // GetKeyState sets the top bit of a signed short while a button is down, hence the test for a
    // negative value.
    const bool ByMouse = GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0;
    reinterpret_cast<ControlWindow*>(Data)->FocusLeft(reinterpret_cast<HWND>(W),
                                                      ByMouse ? FocusCause::MousePress : FocusCause::Other);
    return Result;
}

// The panel: a one-pixel raised bevel on the button face, its caption centred.
LRESULT CALLBACK PanelProcedure(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_SETFONT:
        // The font handle is kept in the window's extra bytes, at offset 0, which
        // RegisterPanelClass reserves. The panel does not own it.
        SetWindowLongPtrW(Window, 0, static_cast<LONG_PTR>(W));
        if (LOWORD(L))
            InvalidateRect(Window, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(Window, 0);
    case WM_SETTEXT: {
        // The default procedure stores the text, which WM_PAINT reads back; the repaint has to be
        // asked for here.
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
        // BF_ADJUST shrinks Area to the inside of the bevel, so the caption is centred within it:
        // 100 by 20 becomes 98 by 18, starting at 1, 1.
        DrawEdge(Dc, &Area, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        const std::wstring Text = Wide(WindowText(Window));
        const HGDIOBJ Previous = SelectObject(Dc, reinterpret_cast<HFONT>(GetWindowLongPtrW(Window, 0)));
        SetBkMode(Dc, TRANSPARENT);
        SetTextColor(Dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawTextW(Dc, Text.c_str(), int(Text.size()), &Area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // The earlier font goes back in before EndPaint, so that the panel's font is not left
        // selected in the device context.
        SelectObject(Dc, Previous);
        EndPaint(Window, &Paint);
        return 0;
    }
    default:
        return DefWindowProcW(Window, Message, W, L);
    }
}

struct WindowKind {
    const wchar_t* Class;
    DWORD Style;
    DWORD ExStyle;
};

// A label takes the way out below the switch, so each path returns a kind.
WindowKind KindOf(ControlKind Kind)
{
    switch (Kind) {
    case ControlKind::Edit:
        return {L"EDIT", ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE};
    case ControlKind::Button:
        return {L"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::Panel:
        return {PanelClass, 0, 0};
    case ControlKind::Label:
        break;
    }
    return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
}

// The window starts visible but with no size, at 0, 0; Place gives it its bounds.
HWND NewWindow(ControlKind Kind, HWND Parent)
{
    // Ids from 100 on: 1 and 2 are the dialog manager's OK and Cancel.
    static int NextId = 100;
    const WindowKind K = KindOf(Kind);
    const HWND Window
        = CreateWindowExW(K.ExStyle, K.Class, L"", WS_CHILD | WS_VISIBLE | K.Style, 0, 0, 0, 0, Parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextId++)), GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        EndWithSystemError("CreateWindowExW", GetLastError());
    return Window;
}

} // namespace

void RegisterPanelClass()
{
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = PanelProcedure;
    Class.cbWndExtra = sizeof(LONG_PTR); // the font
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.lpszClassName = PanelClass;
    if (!RegisterClassExW(&Class))
        EndWithSystemError("RegisterClassExW", GetLastError());
}

ControlWindow::ControlWindow(ControlKind Kind, ControlEvents& Events, FormWindow& Form)
    : kind_(Kind), events_(Events), form_(Form), handle_(NewWindow(Kind, Form.Handle()))
{
    // From here on PeerOf finds this object, so it must stay at its address until Detach.
    SetPropW(handle_, PeerProperty, this);
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), FALSE);
    if (Kind == ControlKind::Edit) {
        SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0); // no length limit
        SetWindowSubclass(handle_, EditProcedure, EditSubclass, reinterpret_cast<DWORD_PTR>(this));
    } else if (Kind == ControlKind::Panel) {
        Accessibility::MakeLiveRegion(handle_);
    }
}

// Must run while the window still exists. Afterwards PeerOf gives null for it, and an edit box no
// longer calls FocusLeft on this object.
void ControlWindow::Detach()
{
    Accessibility::Forget(handle_);
    RemovePropW(handle_, PeerProperty);
    if (kind_ == ControlKind::Edit)
        RemoveWindowSubclass(handle_, EditProcedure, EditSubclass);
}

std::string ControlWindow::Text() const
{
    return WindowText(handle_);
}

void ControlWindow::SetText(const std::string& Value)
{
    // The text is set before the announcement, so that a reader asking for it gets the new one.
    SetWindowTextW(handle_, Wide(Value).c_str());
    if (kind_ == ControlKind::Panel)
        Accessibility::Announce(handle_);
}

TRect ControlWindow::Bounds() const
{
    RECT R;
    GetWindowRect(handle_, &R);
    // Two points turn the rectangle from screen to parent coordinates: with the parent's client
    // area at 200, 100, a left edge at 210 becomes 10. These are actual pixels, not the design's
    // units.
    MapWindowPoints(nullptr, GetParent(handle_), reinterpret_cast<POINT*>(&R), 2);
    return {R.left, R.top, R.right - R.left, R.bottom - R.top};
}

void ControlWindow::Place(const TRect& Designed)
{
    // Kept unscaled, so that repeated changes of scale start from the design and rounding does not
    // add up.
    designed_ = Designed;
    Apply();
}

void ControlWindow::Resize(TSize Size)
{
    // designed_ stays as it was: the next Apply, from a new font or scale, brings back the
    // designed size.
    SetWindowPos(handle_, nullptr, 0, 0, Size.Width, Size.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize ControlWindow::TextExtent(const std::string& Text) const
{
    const HDC Dc = GetDC(handle_);
    // A fresh device context has the system's default font; without the control's own the measures
    // would be wrong.
    const HGDIOBJ Previous = SelectObject(Dc, reinterpret_cast<HFONT>(SendMessageW(handle_, WM_GETFONT, 0, 0)));
    const std::wstring Wide = ::Wide(Text);
    SIZE Extent{};
    GetTextExtentPoint32W(Dc, Wide.c_str(), int(Wide.size()), &Extent);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Dc, &Metrics);
    SelectObject(Dc, Previous);
    ReleaseDC(handle_, Dc);
    // The height is the font's, not the text's, so an empty text measures 0 wide but still one
    // line high.
    return {Extent.cx, Metrics.tmHeight};
}

void ControlWindow::SetFont(const FontDescription& Font)
{
    font_ = Font;
    Apply();
}

void ControlWindow::SetTabStop(bool TabStop)
{
    const LONG_PTR Style = GetWindowLongPtrW(handle_, GWL_STYLE);
    SetWindowLongPtrW(handle_, GWL_STYLE, TabStop ? Style | WS_TABSTOP : Style & ~LONG_PTR(WS_TABSTOP));
}

void ControlWindow::SetAccessibleName(const std::string& Name)
{
    Accessibility::SetName(handle_, Name);
}

void ControlWindow::Focus()
{
    SetFocus(handle_);
}

bool ControlWindow::Focused() const
{
    return GetFocus() == handle_;
}

void ControlWindow::Rescale()
{
    // Placed and given its font first, so that a handler of Rescaled measures at the new scale.
    Apply();
    events_.Rescaled();
}

// The design's place and font, at the form's DPI.
void ControlWindow::Apply()
{
    // A control without a font of its own takes the form's current one, and so follows it at each
    // Apply.
    const HFONT Font = font_ ? FontFor(*font_, form_.Scaled(font_->Height)) : form_.Font();
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    SetWindowPos(handle_, nullptr, form_.Scaled(designed_.Left), form_.Scaled(designed_.Top),
                 form_.Scaled(designed_.Width), form_.Scaled(designed_.Height), SWP_NOZORDER | SWP_NOACTIVATE);
}

void ControlWindow::Clicked()
{
    // Clicks on other kinds of control are dropped here.
    if (kind_ == ControlKind::Button)
        events_.Clicked();
}

void ControlWindow::FocusLeft(HWND Next, FocusCause Cause)
{
    // The form hears only of moves to its own direct children, and before the control's events do.
    // For a null or foreign Next the events get a null peer.
    if (Next && GetParent(Next) == form_.Handle())
        form_.FocusMovingTo(Next);
    events_.FocusMovedTo(PeerOf(Next), Cause);
}

ControlWindow* PeerOf(HWND Window)
{
    // A window without the property gives null as well, so callers must expect it for windows not
    // made here.
    return Window ? static_cast<ControlWindow*>(GetPropW(Window, PeerProperty)) : nullptr;
}
