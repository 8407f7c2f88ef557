#pragma once

// Presents a form's window to assistive technology as a frame, the role
// screen readers expect of an application's main window.
void InstallFormAccessibility();
