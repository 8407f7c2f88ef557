// The message loop: the dialog manager gives every form Tab, Shift+Tab and
// Enter; once the program is ending, input is dropped.

#include "FormWindow.h"
#include "forms/Platform.h"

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

void Platform::RunMessageLoop()
{
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        Deliver(Message);
}

void Platform::ProcessMessages()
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

void Platform::QuitMessageLoop()
{
    PostQuitMessage(0);
}

void Platform::BlockInput()
{
    InputBlocked = true;
}

void Platform::OpenInput()
{
    InputBlocked = false;
}
