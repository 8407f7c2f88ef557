// The message loop: the dialog manager gives every form Tab, Shift+Tab and
// Enter; once the program is ending, input is dropped.

#include "FormPeer.h"
#include "forms/Toolkit.h"

namespace {

bool InputBlocked = false;

bool IsInput(UINT Message)
{
    return (Message >= WM_KEYFIRST && Message <= WM_KEYLAST) || (Message >= WM_MOUSEFIRST && Message <= WM_MOUSELAST)
        || (Message >= WM_NCMOUSEMOVE && Message <= WM_NCXBUTTONDBLCLK);
}

void Deliver(MSG& Message)
{
    if (InputBlocked && IsInput(Message.message))
        return;
    const HWND Form = GetAncestor(Message.hwnd, GA_ROOT);
    if (FormWindow::IsForm(Form) && IsDialogMessageW(Form, &Message))
        return;
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}

} // namespace

void Toolkit::RunMessageLoop(std::function<void()> WhenEnded)
{
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        Deliver(Message);
    WhenEnded();
}

void Toolkit::QuitMessageLoop()
{
    PostQuitMessage(0);
}

void Toolkit::ProcessMessages()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
        if (Message.message == WM_QUIT) {
            PostQuitMessage(int(Message.wParam));
            return;
        }
        Deliver(Message);
    }
}

void Toolkit::BlockInput()
{
    InputBlocked = true;
}

void Toolkit::OpenInput()
{
    InputBlocked = false;
}

// The capture holder is told to cancel, as a pressed button then lets go.
void Toolkit::CancelMode()
{
    if (const HWND Capture = GetCapture())
        SendMessageW(Capture, WM_CANCELMODE, 0, 0);
}

// A button pressed by the click that failed goes on with its press once
// the box is gone: as soon as it is done, it lets go and is drawn up.
void Toolkit::DropPendingPress(FocusCause Cause)
{
    const HWND Focus = GetFocus();
    if (Cause != FocusCause::MousePress || !Focus)
        return;
    PostMessageW(Focus, WM_CANCELMODE, 0, 0);
    if (SendMessageW(Focus, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
        PostMessageW(Focus, BM_SETSTATE, FALSE, 0);
}
