// The message loop, and the gate between the window system and the
// widgets: it drops all input once the program is ending, and abandons a
// mouse press whose focus change raised an error.

#include "MessageLoop.h"

#include "forms/Toolkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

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

class InputGate : public QObject {
public:
    void BlockAll() { blocked_ = true; }
    // Returns whether it was blocked.
    bool SetBlocked(bool Blocked) { return std::exchange(blocked_, Blocked); }

    void Open()
    {
        blocked_ = false;
        abandonPress_ = false;
    }

    // Drops the press now being dispatched, if it has yet to reach its
    // widget; a later press is the user's next one.
    void AbandonPendingPress()
    {
        abandonPress_ = true;
        QMetaObject::invokeMethod(
            this, [this] { abandonPress_ = false; }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (blocked_ && IsUserInput(Event->type()))
            return true;
        const bool Press = Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick;
        if (abandonPress_ && Press) {
            abandonPress_ = false;
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool blocked_ = false;
    bool abandonPress_ = false;
};

// The one gate, filtering the events of the whole application.
InputGate& TheInputGate()
{
    static InputGate Gate;
    return Gate;
}

} // namespace

void InstallInputGate()
{
    qApp->removeEventFilter(&TheInputGate());
    qApp->installEventFilter(&TheInputGate());
}

void Toolkit::RunMessageLoop(std::function<void()> WhenEnded)
{
    QApplication::exec();
    WhenEnded();
}

void Toolkit::QuitMessageLoop()
{
    QCoreApplication::exit(0);
}

void Toolkit::ProcessMessages()
{
    QCoreApplication::processEvents();
}

// Qt's own loop without the window system's input keeps the windows
// painting and answering the accessibility bus; it holds that input back
// for later, so it is let through the closed gate at the end. Input posted
// straight to a widget is not held back: the gate drops it at once.
void Toolkit::WaitAnsweringAllButInput(std::uint32_t Milliseconds)
{
    const bool WasBlocked = TheInputGate().SetBlocked(true);
    QEventLoop Hold;
    QTimer::singleShot(std::chrono::milliseconds(Milliseconds), Qt::PreciseTimer, &Hold, &QEventLoop::quit);
    Hold.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::processEvents();
    TheInputGate().SetBlocked(WasBlocked);
}

void Toolkit::BlockInput()
{
    TheInputGate().BlockAll();
}

void Toolkit::OpenInput()
{
    TheInputGate().Open();
}

void Toolkit::CancelMode()
{
    if (QWidget* Grabber = QWidget::mouseGrabber()) {
        if (auto* Button = qobject_cast<QAbstractButton*>(Grabber))
            Button->setDown(false);
        Grabber->releaseMouse();
    }
}

// Qt hands out the focus before the press that moved it; the press is
// still to come and would leave its button drawn down.
void Toolkit::DropPendingPress(FocusCause Cause)
{
    if (Cause == FocusCause::MousePress)
        TheInputGate().AbandonPendingPress();
}
