#pragma once

// Presents a form's window to assistive technology as a frame, the role
// screen readers expect of an application's main window.
void InstallFormAccessibility();

class QString;
class QWidget;

// Tells a screen reader what a status control now says: as its own
// description, and as the description of the control that has the focus,
// which is what a screen reader presents unprompted. The focused control
// keeps it only until the focus moves on.
void AnnounceStatus(QWidget* Status, const QString& Text);
