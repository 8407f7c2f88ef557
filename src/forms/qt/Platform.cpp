// The message loop and the error box on Qt, for the application object.

#include "forms/Platform.h"

#include "ErrorBox.h"
#include "InputGate.h"

#include <QAbstractButton>
#include <QApplication>

void Platform::RunMessageLoop()
{
    QApplication::exec();
}

void Platform::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void Platform::QuitMessageLoop()
{
    QCoreApplication::exit(0);
}

void Platform::BlockInput()
{
    TheInputGate().BlockAll();
}

void Platform::OpenInput()
{
    TheInputGate().Open();
}

void Platform::CancelMode()
{
    if (QWidget* Grabber = QWidget::mouseGrabber()) {
        if (auto* Button = qobject_cast<QAbstractButton*>(Grabber))
            Button->setDown(false);
        Grabber->releaseMouse();
    }
}

// Qt hands out the focus before the press that moved it; the press is
// still to come and would leave its button drawn down.
void Platform::DropPendingPress(Trigger Cause)
{
    if (Cause == Trigger::MousePress)
        TheInputGate().AbandonPendingPress();
}

void Platform::ShowErrorBox(const std::string& Caption, const std::string& Text)
{
    ::ShowErrorBox(QString::fromStdString(Caption), QString::fromStdString(Text));
}

std::string Platform::ExecutablePath()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string Platform::ToLower(const std::string& Text)
{
    return QString::fromStdString(Text).toLower().toStdString();
}
