// Start-up, the error box and what the application object asks of the system.

#include "forms/Platform.h"

#include "Accessibility.h"
#include "Fonts.h"
#include "FormWindow.h"
#include "Unicode.h"
#include "forms/ErrorMessage.h"

#include <commctrl.h>

void Platform::Start()
{
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Controls);
    FormWindow::RegisterClasses();
    Accessibility::Start();
}

void Platform::Stop()
{
    Accessibility::Stop();
    FreeFonts();
}

// The capture holder is told to cancel, as a pressed button then lets go.
void Platform::CancelMode()
{
    if (const HWND Capture = GetCapture())
        SendMessageW(Capture, WM_CANCELMODE, 0, 0);
}

// A button pressed by the click that failed goes on with its press once
// the box is gone: as soon as it is done, it lets go and is drawn up.
void Platform::DropPendingPress(Trigger Cause)
{
    const HWND Focus = GetFocus();
    if (Cause != Trigger::MousePress || !Focus)
        return;
    PostMessageW(Focus, WM_CANCELMODE, 0, 0);
    if (SendMessageW(Focus, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
        PostMessageW(Focus, BM_SETSTATE, FALSE, 0);
}

// The system's box wraps its text and grows with it: a pasted novel is
// shortened first, so that the box fits the screen.
constexpr std::size_t MaxBoxCharacters = 240;
constexpr std::size_t KeptTailCharacters = 40;

void Platform::ShowErrorBox(const std::string& Caption, const std::string& Text)
{
    const HWND Active = GetActiveWindow();
    const std::string Shown = ShortenedInTheMiddle(Text, MaxBoxCharacters, KeptTailCharacters);
    MessageBoxW(Active, Wide(Shown).c_str(), Wide(Caption).c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    if (Active && IsWindow(Active))
        SetActiveWindow(Active);
}

std::string Platform::ExecutablePath()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), DWORD(Path.size()));
        if (Length < Path.size())
            return Utf8(Path.data(), int(Length));
        Path.resize(Path.size() * 2);
    }
}

std::string Platform::ToLower(const std::string& Text)
{
    std::wstring Lower = Wide(Text);
    if (!Lower.empty())
        CharLowerBuffW(Lower.data(), DWORD(Lower.size()));
    return Utf8(Lower);
}
