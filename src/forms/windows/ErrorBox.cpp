// The error box: the system's own message box.

#include "Unicode.h"
#include "forms/Toolkit.h"

#include <windows.h>

void Toolkit::ShowErrorBox(const std::string& Caption, const std::string& Text)
{
    const HWND Active = GetActiveWindow();
    MessageBoxW(Active, Wide(Text).c_str(), Wide(Caption).c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    if (Active && IsWindow(Active))
        SetActiveWindow(Active);
}
