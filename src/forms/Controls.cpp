#include "Controls.h"

#include "Accessibility.h"
#include "Application.h"
#include "EditBox.h"
#include "PushButton.h"

#include <QLabel>

namespace {

QLabel* AsLabel(QWidget* Widget) { return static_cast<QLabel*>(Widget); }

QLabel* NewCaptionLabel(QWidget* Parent)
{
    auto* Label = new QLabel(Parent);
    Label->setTextFormat(Qt::PlainText);
    Label->setFocusPolicy(Qt::NoFocus);
    return Label;
}

} // namespace

TEdit::TEdit(std::string Name, QWidget* Parent)
    : TControl(std::move(Name), new EditBox(*this, Parent))
{
}

std::string TEdit::Text() const
{
    return static_cast<QLineEdit*>(Widget())->text().toStdString();
}

void TEdit::SetText(const std::string& Value)
{
    static_cast<QLineEdit*>(Widget())->setText(QString::fromStdString(Value));
}

TLabel::TLabel(std::string Name, QWidget* Parent)
    : TControl(std::move(Name), NewCaptionLabel(Parent))
{
}

std::string TLabel::Caption() const
{
    return AsLabel(Widget())->text().toStdString();
}

void TLabel::SetCaption(const std::string& Value)
{
    AsLabel(Widget())->setText(QString::fromStdString(Value));
    Widget()->resize(Widget()->sizeHint()); // a label sizes itself to its caption
}

TButton::TButton(std::string Name, QWidget* Parent)
    : TControl(std::move(Name), new PushButton(Parent))
{
    auto* Button = static_cast<PushButton*>(Widget());
    Button->setAutoDefault(false);
    QObject::connect(Button, &QPushButton::clicked, [this] { Application.Dispatch(OnClick, this); });
}

std::string TButton::Caption() const
{
    return static_cast<QPushButton*>(Widget())->text().toStdString();
}

void TButton::SetCaption(const std::string& Value)
{
    static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(Value));
}

TPanel::TPanel(std::string Name, QWidget* Parent)
    : TControl(std::move(Name), NewCaptionLabel(Parent))
{
    QLabel* Panel = AsLabel(Widget());
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(1);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setBackgroundRole(QPalette::Button);
    Panel->setAutoFillBackground(true);
}

std::string TPanel::Caption() const
{
    return AsLabel(Widget())->text().toStdString();
}

void TPanel::SetCaption(const std::string& Value)
{
    const QString Caption = QString::fromStdString(Value);
    AsLabel(Widget())->setText(Caption);
    // The panel keeps its name; what it says is announced.
    AnnounceStatus(Widget(), Caption);
}
