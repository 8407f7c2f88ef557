#include "FormPeer.h"

#include "ControlPeers.h"
#include "Fonts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QPalette>
#include <QWindow>

namespace {

// The icon is a resource of the program, in as many sizes as it brings.
QIcon ProgramIcon()
{
    QIcon Icon;
    const QDir Icons(QStringLiteral(":/") + QString::fromStdString(TheProgram.Icon));
    for (const QString& File : Icons.entryList(QDir::Files))
        Icon.addFile(Icons.filePath(File));
    return Icon;
}

QPalette::ColorRole RoleOf(SystemColour Colour)
{
    switch (Colour) {
    case SystemColour::ButtonFace:
        break;
    }
    return QPalette::Button;
}

} // namespace

std::unique_ptr<FormPeer> Toolkit::CreateFormPeer(const FormDescription& Description, FormEvents& Events)
{
    // Controls and dialogs default to the main form's font, as the class
    // library's own default. It also spares loading the desktop's font,
    // which an edit box would use for its empty text before it takes its own.
    static const bool MainFormFont = [&Description] {
        QApplication::setFont(ToQFont(Description.Font));
        return true;
    }();
    (void)MainFormFont;
    return std::make_unique<FormWindow>(Description, Events);
}

FormWindow::FormWindow(const FormDescription& D, FormEvents& Events) : events_(Events), outerSize_(D.Width, D.Height)
{
    setObjectName(QString::fromStdString(D.Name));
    setWindowTitle(QString::fromStdString(D.Caption));
    move(D.Left, D.Top);
    // Until the frame is known the client takes the whole outer size.
    resize(outerSize_);
    setFont(ToQFont(D.Font));
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Palette.color(RoleOf(D.Colour)));
    setPalette(Palette);
}

std::unique_ptr<ControlPeer> FormWindow::CreateControl(ControlKind Kind, ControlEvents& Events)
{
    return NewControlPeer(Kind, Events, this);
}

void FormWindow::SetTabOrder(const std::vector<ControlPeer*>& Ordered)
{
    for (std::size_t I = 1; I < Ordered.size(); ++I)
        QWidget::setTabOrder(WidgetOf(*Ordered[I - 1]), WidgetOf(*Ordered[I]));
}

std::string FormWindow::Caption() const
{
    return windowTitle().toStdString();
}

void FormWindow::SetAccessibleDescription(const std::string& Text)
{
    setAccessibleDescription(QString::fromStdString(Text));
}

void FormWindow::Show()
{
    show();
    // Without a window manager nothing else gives the window the keyboard.
    activateWindow();
}

void FormWindow::Repaint()
{
    repaint();
    // Wayland sends the painted frame only when the event loop is about to
    // wait; a caller that pauses next would leave the old frame on screen.
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
}

ControlPeer* FormWindow::FocusedControl() const
{
    return PeerOf(focusWidget());
}

bool FormWindow::event(QEvent* Event)
{
    const QEvent::Type Type = Event->type();
    if (Type == QEvent::Move || Type == QEvent::Expose)
        FitOuterSize();
    const bool Handled = QWidget::event(Event);
    if (Type == QEvent::Paint && !painted_)
        FirstPainted();
    else if (Type == QEvent::WindowActivate)
        events_.Activated();
    return Handled;
}

void FormWindow::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(events_.CloseRequested());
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
