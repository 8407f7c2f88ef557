#pragma once

// What each implementation of the class library provides to its shared,
// toolkit-neutral part. Not for the program: it sees only the classes.

#include "Application.h"

#include <string>
#include <vector>

class FormWindow;
class TControl;
class TForm;
struct FormDescription;

namespace Platform {

// Brings up the window system, or ends the program with one line saying
// why not; Stop tears down what Start brought up.
void Start();
void Stop();

void RunMessageLoop();
// Handles what is waiting in the queue, then returns.
void ProcessMessages();
void QuitMessageLoop();
// Drops all user input from now on: the program is ending.
void BlockInput();
void OpenInput();

// The window holding the mouse capture is told to cancel it, so that a
// pressed button is abandoned rather than clicked.
void CancelMode();
// After the error box: a mouse press whose focus change made a handler
// fail, if it has yet to reach its control, is dropped.
void DropPendingPress(Trigger Cause);
// Modal, owned by the active form, with a stop icon and one OK button;
// afterwards the window that was active, and its focus, are restored.
// The text comes ready to show (ErrorBoxText), left to right.
void ShowErrorBox(const std::string& Caption, const std::string& Text);

std::string ExecutablePath();
std::string ToLower(const std::string& Text);

// Form windows and their controls.
FormWindow* CreateFormWindow(TForm& Owner, const FormDescription& Description);
void DestroyFormWindow(FormWindow* Window);
// Ordered: the controls that take part in the tab order, first to last.
void SetTabOrder(FormWindow& Window, const std::vector<TControl*>& Ordered, TControl* FirstTabStop);

} // namespace Platform
