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

// Everything but input goes on: messages sent by other programs (a screen
// reader's WM_GETOBJECT, the shell's) are handled inside PeekMessage, and
// paint, timers and posted messages (COM's calls into the window's
// accessible objects among them) are dispatched. Input stays queued, and
// what came meanwhile is taken off the queue at the end unread.
void Toolkit::WaitAnsweringAllButInput(std::uint32_t Milliseconds)
{
    const ULONGLONG End = GetTickCount64() + Milliseconds;
    constexpr UINT AllButInput = PM_QS_SENDMESSAGE | PM_QS_PAINT | PM_QS_POSTMESSAGE;
    bool QuitAsked = false;
    WPARAM ExitCode = 0;
    for (ULONGLONG Now = GetTickCount64(); Now < End; Now = GetTickCount64()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(End - Now), QS_SENDMESSAGE | QS_PAINT | QS_POSTMESSAGE | QS_TIMER,
                                    0);
        MSG Message;
        while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE | AllButInput)) {
            if (Message.message == WM_QUIT) {
                QuitAsked = true;
                ExitCode = Message.wParam;
            } else if (!IsInput(Message.message)) { // input posted by another program is input too
                DispatchMessageW(&Message);
            }
        }
    }
    MSG Input;
    while (PeekMessageW(&Input, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
    }
    if (QuitAsked)
        PostQuitMessage(int(ExitCode));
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
