#include "Form.h"

#include "Controls.h"
#include "Fonts.h"
#include "FormLoader.h"
#include "FormWindow.h"

#include <QPalette>

#include <algorithm>
#include <stdexcept>

TForm::TForm() : TComponent(std::string()) {}

TForm::~TForm()
{
    // The window first: its widgets call back into the controls.
    window_.reset();
}

std::string TForm::Caption() const
{
    return window_->windowTitle().toStdString();
}

void TForm::Refresh()
{
    window_->repaint();
}

void TForm::Close()
{
    window_->close();
}

QWidget* TForm::Widget() const
{
    return window_.get();
}

void TForm::Show()
{
    window_->show();
    // Neither offscreen nor a bare X server activates a new window by itself.
    window_->activateWindow();
}

void TForm::AfterFirstPaint(std::function<void()> Action)
{
    window_->SetAfterFirstPaint(std::move(Action));
}

namespace {

void ApplyTabOrder(const std::vector<std::pair<int, QWidget*>>& Ordered)
{
    for (std::size_t I = 1; I < Ordered.size(); ++I)
        QWidget::setTabOrder(Ordered[I - 1].second, Ordered[I].second);
}

} // namespace

void TForm::Load(const FormDescription& Description, const std::vector<PublishedField>& Fields,
                 const std::vector<PublishedMethod>& Methods)
{
    const auto Handler = [&Methods](const std::string& Name) -> TNotifyEvent {
        if (Name.empty())
            return {};
        const auto Found = std::find_if(Methods.begin(), Methods.end(),
                                        [&Name](const PublishedMethod& M) { return M.Name == Name; });
        if (Found == Methods.end())
            throw std::logic_error("no published method " + Name);
        return Found->Handler;
    };

    Rename(Description.Name);
    window_ = std::make_unique<FormWindow>(*this, QSize(Description.Width, Description.Height));
    window_->setObjectName(QString::fromStdString(Description.Name));
    window_->setWindowTitle(QString::fromStdString(Description.Caption));
    window_->move(Description.Left, Description.Top);
    window_->setFont(ToQFont(Description.Font));
    QPalette Palette = window_->palette();
    Palette.setColor(QPalette::Window, Palette.color(QPalette::Button)); // the button face
    window_->setPalette(Palette);
    OnActivate = Handler(Description.OnActivate);

    std::vector<std::pair<int, QWidget*>> TabOrder;
    for (const ControlDescription& D : Description.Controls) {
        auto Control = CreateControl(D, window_.get(), Handler);
        const auto Binding = std::find_if(Fields.begin(), Fields.end(),
                                          [&D](const PublishedField& F) { return F.Name == D.Name; });
        if (Binding == Fields.end() || !Binding->Assign(Control.get()))
            throw std::logic_error("no published field " + D.Name);
        if (D.TabOrder >= 0)
            TabOrder.emplace_back(D.TabOrder, Control->Widget());
        controls_.push_back(std::move(Control));
    }
    std::sort(TabOrder.begin(), TabOrder.end(),
              [](const auto& A, const auto& B) { return A.first < B.first; });
    ApplyTabOrder(TabOrder);
    for (const auto& [Order, Widget] : TabOrder) {
        if (Widget->focusPolicy() & Qt::TabFocus) {
            window_->SetFirstTabStop(Widget);
            break;
        }
    }
}
