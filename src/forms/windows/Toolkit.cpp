// Bringing the Windows API up and down, for the application object.

#include "forms/Toolkit.h"
#include "Accessibility.h"
#include "Fonts.h"
#include "FormPeer.h"
#include "StartupFailure.h"
#include "Unicode.h"

#include <commctrl.h>

void Toolkit::Start()
{
    INITCOMMONCONTROLSEX Controls{sizeof Controls, ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&Controls))
        EndWithSystemError("InitCommonControlsEx", GetLastError());
    FormWindow::RegisterClasses();
    Accessibility::Start();
}

void Toolkit::Stop()
{
    Accessibility::Stop();
    FreeFonts();
}

std::string Toolkit::ExecutablePath()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), DWORD(Path.size()));
        // A path that does not fit is cut and the buffer's size returned, so only a smaller length
        // proves it whole. Otherwise the buffer doubles, from 260 to 520 characters, and the call
        // is repeated. A failed call returns 0 and ends as an empty string.
        if (Length < Path.size())
            return Utf8(Path.data(), int(Length));
        Path.resize(Path.size() * 2);
    }
}

std::string Toolkit::ToLower(const std::string& Text)
{
    // Lower-casing goes through UTF-16 so that letters beyond ASCII, such as Ä, change too.
    std::wstring Lower = Wide(Text);
    if (!Lower.empty())
        CharLowerBuffW(Lower.data(), DWORD(Lower.size()));
    return Utf8(Lower);
}
