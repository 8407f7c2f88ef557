/*
 * Implements the controls on Qt widgets: each constructor makes its widget a child of the form's
 * window and hands it to TControl, which works on it through handle_. Text lives in the widget's
 * own property, and SetTextBuf follows each write with TextChanged, where a label refits itself
 * and a panel makes an announcement. ApplyDesign belongs before the text, since its geometry would
 * undo a label's fit.
 */
#include "forms/Controls.h"

#include "Accessibility.h"
#include "EditBox.h"
#include "Fonts.h"
#include "FormWindow.h"
#include "PushButton.h"
#include "forms/Application.h"
#include "forms/FormDescription.h"

#include <QApplication>
#include <QLabel>
#include <QVariant>

namespace {

QLabel* NewCaptionLabel(QWidget* Parent)
{
    auto* Label = new QLabel(Parent);
    // Without this Qt guesses the format, and a caption that looks like markup would be rendered
    // as rich text.
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

Qt::FocusPolicy FocusPolicyOf(const ControlDescription& D)
{
    // Checked before TabStop, so a label or panel described as a tab stop still refuses the focus.
    if (!TakesFocus(D.Kind))
        return Qt::NoFocus;
    return D.TabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

} // namespace

TControl::TControl(std::string Name, TWindowHandle Handle) : TComponent(std::move(Name)), handle_(Handle)
{
    // The parameter Name has been moved from by now, so this-> is needed to reach the stored name.
    handle_->setObjectName(QString::fromStdString(this->Name()));
}

// The widget belongs to its form's window, which frees it.
TControl::~TControl() = default;

TRect TControl::BoundsRect() const
{
    const QRect G = handle_->geometry();
    return {G.x(), G.y(), G.width(), G.height()};
}

bool TControl::Focused() const
{
    return QApplication::focusWidget() == handle_;
}

// Edit boxes, labels and buttons all keep what they show in "text".
std::string TControl::GetTextBuf() const
{
    return handle_->property("text").toString().toStdString();
}

void TControl::SetTextBuf(const std::string& Value)
{
    handle_->setProperty("text", QString::fromStdString(Value));
    TextChanged();
}

void TControl::ApplyDesign(const ControlDescription& D)
{
    handle_->setAccessibleName(QString::fromStdString(D.AccessibleName));
    if (D.Font)
        handle_->setFont(ToQFont(*D.Font));
    handle_->setFocusPolicy(FocusPolicyOf(D));
    handle_->setGeometry(D.Left, D.Top, D.Width, D.Height);
}

TEdit::TEdit(std::string Name, FormWindow& Parent) : TControl(std::move(Name), new EditBox(*this, &Parent)) {}

TLabel::TLabel(std::string Name, FormWindow& Parent) : TControl(std::move(Name), NewCaptionLabel(&Parent)) {}

void TLabel::TextChanged()
{
    // The hint depends on the font and the new text; the top left corner stays, while the designed
    // width and height are replaced.
    Handle()->resize(Handle()->sizeHint());
}

TButton::TButton(std::string Name, FormWindow& Parent) : TControl(std::move(Name), new PushButton(&Parent))
{
    auto* Button = static_cast<PushButton*>(Handle());
    Button->setAutoDefault(false);
    // OnClick is read at each click, so a handler assigned after construction takes effect.
    QObject::connect(Button, &QPushButton::clicked, [this] { Application.Dispatch(OnClick, this); });
}

TPanel::TPanel(std::string Name, FormWindow& Parent) : TControl(std::move(Name), NewCaptionLabel(&Parent))
{
    auto* Panel = static_cast<QLabel*>(Handle());
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(1);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setBackgroundRole(QPalette::Button);
    // A child widget does not fill its background by default, so the role set above would not show
    // without this.
    Panel->setAutoFillBackground(true);
}

void TPanel::TextChanged()
{
    // The panel keeps its name; what it says is announced.
    AnnounceStatus(Handle(), QString::fromStdString(Caption()));
}
