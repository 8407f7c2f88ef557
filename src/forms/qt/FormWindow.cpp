#include "FormWindow.h"

#include "forms/Application.h"
#include "forms/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QWindow>

namespace {

// The icon is a resource of the program, in as many sizes as it brings.
QIcon ProgramIcon()
{
    QIcon Icon;
    const QDir Icons(QStringLiteral(":/application/icons"));
    for (const QString& File : Icons.entryList(QDir::Files))
        Icon.addFile(Icons.filePath(File));
    return Icon;
}

} // namespace

FormWindow::FormWindow(TForm& Owner, QSize OuterSize) : owner_(Owner), outerSize_(OuterSize)
{
    // Until the frame is known the client takes the whole outer size.
    resize(outerSize_);
}

bool FormWindow::event(QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type == QEvent::Show)
        GiveFirstFocus();
    else if (Type == QEvent::Move || Type == QEvent::Expose)
        FitOuterSize();
    const bool Handled = QWidget::event(Event);
    if (Type == QEvent::Paint && !painted_)
        FirstPainted();
    else if (Type == QEvent::WindowActivate && !activated_)
        Activated();
    return Handled;
}

void FormWindow::closeEvent(QCloseEvent* Event)
{
    Event->accept();
    Application.FormClosed(&owner_);
}

// The first tab stop holds the focus when the window becomes active.
void FormWindow::GiveFirstFocus()
{
    if (!focusWidget() && firstTabStop_)
        firstTabStop_->setFocus(Qt::ActiveWindowFocusReason);
}

// The described size includes the frame, which the window manager reveals
// only once the window is mapped.
void FormWindow::FitOuterSize()
{
    if (outerSizeFitted_ || !windowHandle())
        return;
    const QMargins Frame = windowHandle()->frameMargins();
    if (Frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(outerSize_.shrunkBy(Frame));
}

// Decoding the icon would delay the first frame; it follows it.
void FormWindow::FirstPainted()
{
    painted_ = true;
    QMetaObject::invokeMethod(
        qApp, [] { QApplication::setWindowIcon(ProgramIcon()); }, Qt::QueuedConnection);
}

// Qt reports every reactivation; the form reports only the first one.
void FormWindow::Activated()
{
    activated_ = true;
    Application.Dispatch(owner_.OnActivate, &owner_);
}
