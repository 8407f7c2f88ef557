#pragma once

#include <string>

// What screen readers are told of a control beyond its kind: its name, a
// frame's description, and that a panel's changes are announced (a polite
// live region).
namespace Accessibility {

void SetName(int Element, const std::string& Name);
// Said of a frame as the focus first comes into it; none when empty.
void SetDescription(int Element, const std::string& Text);
void MakeLiveRegion(int Element);

} // namespace Accessibility
