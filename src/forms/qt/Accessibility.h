#pragma once

// Presents a form's window to assistive technology as a frame, the role
// screen readers expect of an application's main window.
void InstallFormAccessibility();

class QString;
class QWidget;

// Tells a screen reader what a status control now says, as Qt 6.4 has no
// live regions on Linux: as its own description; to a control the focus
// is arriving at, as that control's label, which a screen reader presents
// with it, on braille too (kept only until the focus moves on); under a
// focus that stays, as a notification, since Qt's event for a changed
// description does not carry the text.
void AnnounceStatus(QWidget* Status, const QString& Text);
