#include "../UserInput.h"

#include "forms/Form.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

void PressKey(TForm& Form, Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.Handle();
    QTest::keyClick(Target, Key, Modifiers);
}

} // namespace

void UserInput::PressTab(TForm& Form)
{
    PressKey(Form, Qt::Key_Tab, Qt::NoModifier);
}

void UserInput::PressShiftTab(TForm& Form)
{
    PressKey(Form, Qt::Key_Tab, Qt::ShiftModifier);
}

void UserInput::Click(TControl& Control)
{
    // Through the window, as the window system delivers a click.
    QWidget* Widget = Control.Handle();
    QTest::mouseClick(Widget->window()->windowHandle(), Qt::LeftButton, {},
                      Widget->mapTo(Widget->window(), Widget->rect().center()));
}

void UserInput::SwitchAwayAndBack(TForm& Form)
{
    QWidget Other;
    Other.show();
    Other.activateWindow();
    WaitFor([&Other] { return Other.isActiveWindow(); });
    Form.Handle()->activateWindow();
    WaitFor([&Form] { return Form.Handle()->isActiveWindow(); });
}

bool UserInput::WaitFor(const std::function<bool()>& Condition, int Milliseconds)
{
    return QTest::qWaitFor(Condition, Milliseconds);
}
