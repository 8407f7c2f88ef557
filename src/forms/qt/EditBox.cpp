#include "EditBox.h"

#include "forms/Application.h"
#include "forms/Controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalBlocker>

#include <limits>

EditBox::EditBox(TEdit& Owner, QWidget* Parent) : QLineEdit(Parent), owner_(Owner)
{
    setMaxLength(std::numeric_limits<int>::max()); // no length limit
}

// Each visit starts a new undo history: Ctrl+Z never reaches back past
// what the box held when the user came to it, and the history stays small.
void EditBox::focusInEvent(QFocusEvent* Event)
{
    // Coming back from another window or a context menu is the same visit.
    const auto Reason = Event->reason();
    const bool SameVisit = Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason;
    if (!SameVisit && (isUndoAvailable() || isRedoAvailable())) {
        const QSignalBlocker Quiet(this);
        setText(text()); // the one way Qt offers to empty the history
    }
    QLineEdit::focusInEvent(Event);
}

void EditBox::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    // Qt has already moved the focus: it names the control the user went to.
    // A window that loses the focus as a whole, or a popup, is no exit.
    const auto Reason = Event->reason();
    if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason)
        return;
    const QWidget* Next = QApplication::focusWidget();
    if (!Next || Next == this || Next->window() != window())
        return;
    Application.Dispatch(owner_.OnExit, &owner_, Reason == Qt::MouseFocusReason ? Trigger::MousePress : Trigger::Other);
}
