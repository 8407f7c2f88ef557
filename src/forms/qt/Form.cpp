#include "forms/Form.h"

#include "Fonts.h"
#include "FormWindow.h"
#include "forms/Platform.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPalette>

TForm::TForm() : TComponent(std::string()) {}

// The window first: its widgets call back into the controls.
TForm::~TForm()
{
    window_.reset();
}

std::string TForm::Caption() const
{
    return window_->windowTitle().toStdString();
}

void TForm::Refresh()
{
    window_->repaint();
    // Wayland sends the painted frame only when the event loop is about to
    // wait; a caller that pauses next would leave the old frame on screen.
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
}

void TForm::Close()
{
    window_->close();
}

void TForm::Show()
{
    window_->show();
    // Neither offscreen nor a bare X server activates a new window by itself.
    window_->activateWindow();
}

TWindowHandle TForm::Handle() const
{
    return window_.get();
}

TControl* TForm::ActiveControl() const
{
    const QWidget* Focus = window_->focusWidget();
    for (const auto& Control : controls_)
        if (Control->Handle() == Focus)
            return Control.get();
    return nullptr;
}

FormWindow* Platform::CreateFormWindow(TForm& Owner, const FormDescription& D)
{
    auto* Window = new FormWindow(Owner, QSize(D.Width, D.Height));
    Window->setObjectName(QString::fromStdString(D.Name));
    Window->setWindowTitle(QString::fromStdString(D.Caption));
    Window->move(D.Left, D.Top);
    Window->setFont(ToQFont(D.Font));
    QPalette Palette = Window->palette();
    Palette.setColor(QPalette::Window, Palette.color(QPalette::Button)); // the button face
    Window->setPalette(Palette);
    return Window;
}

void Platform::DestroyFormWindow(FormWindow* Window)
{
    delete Window;
}

void Platform::SetTabOrder(FormWindow& Window, const std::vector<TControl*>& Ordered, TControl* FirstTabStop)
{
    for (std::size_t I = 1; I < Ordered.size(); ++I)
        QWidget::setTabOrder(Ordered[I - 1]->Handle(), Ordered[I]->Handle());
    Window.SetFirstTabStop(FirstTabStop ? FirstTabStop->Handle() : nullptr);
}
