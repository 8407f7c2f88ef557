/*
 * Plays the user of a form on Qt: keys, text and mouse clicks become events for the widgets behind
 * the controls. Keys and left-button presses on a control take one of two ways: QTest delivers
 * them at once, or, while a Queued lives, they are posted and wait for the event loop. Waiting
 * runs that loop until a condition holds. A timer looks out for a modal message box, records what
 * it shows and then closes it with a key.
 */
#include "../UserInput.h"

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Toolkit.h"
#include "forms/qt/Native.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Text goes only into posted events; on the direct path Send hands QTest just the key and the
// modifiers.
struct KeyStroke {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

KeyStroke StrokeOf(UserInput::Key K)
{
    switch (K) {
    case UserInput::Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case UserInput::Key::ShiftTab:
        // Qt moves the focus backwards for Tab with Shift, as it does for Backtab.
        return {Qt::Key_Tab, Qt::ShiftModifier, QString()};
    case UserInput::Key::Space:
        return {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
    case UserInput::Key::Return:
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case UserInput::Key::KeypadEnter:
        return {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    case UserInput::Key::Home:
        return {Qt::Key_Home, Qt::NoModifier, QString()};
    case UserInput::Key::ShiftEnd:
        return {Qt::Key_End, Qt::ShiftModifier, QString()};
    case UserInput::Key::Delete:
        return {Qt::Key_Delete, Qt::NoModifier, QString()};
    case UserInput::Key::Undo:
        return {Qt::Key_Z, Qt::ControlModifier, QString()};
    case UserInput::Key::Escape:
        return {Qt::Key_Escape, Qt::NoModifier, QString()};
    }
    return {};
}

// Null when the application has neither a focused widget nor an active window; Send then drops the
// stroke.
QWidget* Focus()
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

void Send(const KeyStroke& S)
{
    QWidget* Target = Focus();
    if (!Target)
        return;
    if (UserInput::Queued::Active()) {
        // The target is fixed here, when the key is queued, not when it arrives. Qt takes
        // ownership of a posted event and deletes it, hence a new one for press and release.
        QCoreApplication::postEvent(Target, new QKeyEvent(QEvent::KeyPress, S.Key, S.Modifiers, S.Text));
        QCoreApplication::postEvent(Target, new QKeyEvent(QEvent::KeyRelease, S.Key, S.Modifiers, S.Text));
    } else {
        QTest::keyClick(Target, S.Key, S.Modifiers);
    }
}

// Where the window system would deliver a press on the control: through
// its window, as a real click arrives.
QPoint CentreInWindow(TControl& Control)
{
    QWidget* Widget = NativeControl(Control);
    return Widget->mapTo(Widget->window(), Widget->rect().center());
}

// Qt has no window handle until the native window is created, so the form must have been shown
// before a direct click.
QWindow* WindowOf(TControl& Control)
{
    return NativeControl(Control)->window()->windowHandle();
}

void PostMouse(TControl& Control, QEvent::Type Type)
{
    QWidget* Widget = NativeControl(Control);
    const QPointF Local = Widget->rect().center();
    // Qt wants the buttons as they are after the event: a press includes its own button, a release
    // no longer does.
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        Widget, new QMouseEvent(Type, Local, Widget->mapToGlobal(Local), Qt::LeftButton, Held, Qt::NoModifier));
}

} // namespace

void UserInput::Press(Key K)
{
    Send(StrokeOf(K));
}

void UserInput::Type(const std::string& Text)
{
    if (!UserInput::Queued::Active()) {
        QTest::keyClicks(Focus(), QString::fromStdString(Text));
        return;
    }
    // Qt's codes for the Latin letters are those of the capitals: "a" goes out as Key_A (0x41)
    // with the text "a", while "7" has no capital and keeps its code.
    for (const QChar C : QString::fromStdString(Text))
        Send({static_cast<Qt::Key>(C.toUpper().unicode()), Qt::NoModifier, QString(C)});
}

void UserInput::Paste(const std::string& Text)
{
    // Set at once even when the keystroke is queued: a queued paste inserts what the clipboard
    // holds when it arrives.
    QApplication::clipboard()->setText(QString::fromStdString(Text));
    Send({Qt::Key_V, Qt::ControlModifier, QString()});
}

void UserInput::Click(TControl& Control)
{
    PressMouse(Control);
    ReleaseMouse(Control);
}

void UserInput::RightClick(TControl& Control)
{
    QTest::mouseClick(WindowOf(Control), Qt::RightButton, {}, CentreInWindow(Control));
}

void UserInput::PressMouse(TControl& Control)
{
    if (UserInput::Queued::Active())
        PostMouse(Control, QEvent::MouseButtonPress);
    else
        QTest::mousePress(WindowOf(Control), Qt::LeftButton, {}, CentreInWindow(Control));
}

void UserInput::ReleaseMouse(TControl& Control)
{
    if (UserInput::Queued::Active())
        PostMouse(Control, QEvent::MouseButtonRelease);
    else
        QTest::mouseRelease(WindowOf(Control), Qt::LeftButton, {}, CentreInWindow(Control));
}

void UserInput::ClickForm(TForm& Form, int X, int Y)
{
    QWidget* Widget = NativeWindow(Form);
    QTest::mouseClick(Widget->window()->windowHandle(), Qt::LeftButton, {},
                      Widget->mapTo(Widget->window(), QPoint(X, Y)));
}

bool UserInput::SwitchAwayAndBack(TForm& Form)
{
    // Lives until the function returns, so it is still there to lose the activation while the
    // second wait runs.
    QWidget Other;
    Other.show();
    Other.activateWindow();
    if (!WaitFor([&Other] { return Other.isActiveWindow(); }))
        return false;
    NativeWindow(Form)->activateWindow();
    return WaitFor([&Form] { return NativeWindow(Form)->isActiveWindow(); });
}

void UserInput::CloseWindow(TForm& Form)
{
    NativeWindow(Form)->close();
}

bool UserInput::WaitFor(const std::function<bool()>& Condition, int Milliseconds)
{
    return QTest::qWaitFor(Condition, Milliseconds);
}

void UserInput::ProcessMessages()
{
    Toolkit::ProcessMessages();
}

namespace {

// The box's message as it shows and a screen reader reads it: markup in it
// would be laid out, not shown, if the box took its text as rich text.
std::string ShownMessage(QMessageBox& Box)
{
    QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(&Box);
    for (int I = 0; I < Window->childCount(); ++I) {
        const QAccessibleInterface* Child = Window->child(I);
        // The first static text with a name wins; children without one are passed over, and a box
        // with none gives an empty string.
        if (Child->role() == QAccessible::StaticText && !Child->text(QAccessible::Name).isEmpty())
            return Child->text(QAccessible::Name).toStdString();
    }
    return {};
}

} // namespace

// Polls for the application's modal message box.
struct UserInput::ErrorBoxCloser::Watch {
    explicit Watch(ErrorBoxCloser& Closer)
    {
        // The timer also fires inside a message box's own event loop, while the code that opened
        // the box is still blocked. The reference to Closer stays valid because Closer owns this
        // Watch and the timer dies with it.
        QObject::connect(&Timer, &QTimer::timeout, [&Closer] { Poll(Closer); });
        Timer.start(10);
    }

    static void Poll(ErrorBoxCloser& Closer)
    {
        // Null when nothing is modal or the modal widget is no message box, so other dialogs stay
        // open.
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || !Box->isVisible())
            return;
        // The values follow the field order of SeenErrorBox; the frame geometry gives the width
        // with the window's borders.
        SeenErrorBox Seen{Box->windowTitle().toStdString(),     ShownMessage(*Box),
                          Box->icon() == QMessageBox::Critical, {},
                          Box->frameGeometry().width(),         Box->screen()->availableGeometry().width()};
        for (QAbstractButton* Button : Box->buttons())
            Seen.Buttons.push_back(Button->text().toStdString());
        // Must come before the key, which takes the box down.
        Closer.Seen(std::move(Seen));
        const KeyStroke Closing = StrokeOf(Closer.closing_);
        // Sent straight to the box, not through Send, so a living Queued cannot hold it back and
        // leave the box open.
        QTest::keyClick(Box, Closing.Key, Closing.Modifiers);
    }

    QTimer Timer;
};

// The watch is the last member: it starts when the others are set and is destroyed before them, so
// no poll meets a half-built or half-destroyed closer.
UserInput::ErrorBoxCloser::ErrorBoxCloser(std::function<void()> WhileUp, Key Closing)
    : whileUp_(std::move(WhileUp)), closing_(Closing), watch_(std::make_unique<Watch>(*this))
{
}

// Defaulted here, not in the header, because unique_ptr needs the complete Watch to delete it.
UserInput::ErrorBoxCloser::~ErrorBoxCloser() = default;
