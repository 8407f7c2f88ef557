/*
 * Filters the application's events through two flags: one swallows user input until Open is
 * called, the other swallows a single mouse press. A true result from the filter ends the event's
 * delivery, so its widget never sees it.
 */
#include "InputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

namespace {

bool IsUserInput(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

void InputGate::Open()
{
    blocked_ = false;
    abandonPress_ = false;
}

void InputGate::AbandonPendingPress()
{
    // The queued call below runs only when an event loop next delivers posted events, so the flag
    // outlasts the current call.
    abandonPress_ = true;
    // Only the dispatch under way: a later press is the user's next one.
    QMetaObject::invokeMethod(
        this, [this] { abandonPress_ = false; }, Qt::QueuedConnection);
}

bool InputGate::eventFilter(QObject* Watched, QEvent* Event)
{
    if (blocked_ && IsUserInput(Event->type()))
        return true;
    // The second press of a double click arrives as MouseButtonDblClick, so both types count as a
    // press.
    if (abandonPress_ && (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)) {
        abandonPress_ = false;
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

InputGate& TheInputGate()
{
    static InputGate Gate;
    return Gate;
}

void InstallInputGate()
{
    // Qt asks the latest installed filter first, so installing anew puts the gate ahead of filters
    // added meanwhile.
    qApp->removeEventFilter(&TheInputGate());
    qApp->installEventFilter(&TheInputGate());
}
