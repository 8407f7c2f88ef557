#pragma once

#include <windows.h>

#include <string>

// What screen readers are told beyond what the system knows of a control by
// itself: its name, and that a panel's changes are announced (a polite
// live region). Set through the system's accessibility property service.
namespace Accessibility {

void Start();
void Stop();
void SetName(HWND Control, const std::string& Name);
// A window's description; none when empty.
void SetDescription(HWND Window, const std::string& Text);
void MakeLiveRegion(HWND Control);
void Announce(HWND LiveRegion);
void Forget(HWND Control);

} // namespace Accessibility
