#pragma once

#include <string>

// What screen readers are told of a control beyond its kind: its name, and
// that a panel's changes are announced (a polite live region).
namespace Accessibility {

void SetName(int Element, const std::string& Name);
void MakeLiveRegion(int Element);

} // namespace Accessibility
