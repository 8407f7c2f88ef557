#include "FormWindow.h"

#include "Application.h"
#include "Form.h"

#include <QCloseEvent>
#include <QWindow>

#include <utility>

FormWindow::FormWindow(TForm& Owner, QSize OuterSize)
    : owner_(Owner), outerSize_(OuterSize)
{
    // Until the frame is known the client takes the whole outer size.
    resize(outerSize_);
}

bool FormWindow::event(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::Show:
        // The first tab stop holds the focus when the window becomes active.
        if (!focusWidget() && firstTabStop_)
            firstTabStop_->setFocus(Qt::ActiveWindowFocusReason);
        break;
    case QEvent::Move:
    case QEvent::Expose:
        FitOuterSize();
        break;
    default:
        break;
    }
    const bool Handled = QWidget::event(Event);
    if (Event->type() == QEvent::Paint && afterFirstPaint_)
        QMetaObject::invokeMethod(this, std::exchange(afterFirstPaint_, nullptr), Qt::QueuedConnection);
    // Qt reports every reactivation; the form reports only the first one.
    if (Event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        Application.Dispatch(owner_.OnActivate, &owner_);
    }
    return Handled;
}

void FormWindow::closeEvent(QCloseEvent* Event)
{
    Event->accept();
    Application.FormClosed(&owner_);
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
