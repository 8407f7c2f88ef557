#include "ControlPeers.h"

#include "Accessibility.h"
#include "Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>

#include <limits>

namespace {

constexpr char PeerProperty[] = "zorbixPeer";

// While it lives, screen readers are not told of Edit's selection changing.
class SelectionUntold {
public:
    explicit SelectionUntold(QObject* Edit) : previous_(QAccessible::installUpdateHandler(Filter)) { edit_ = Edit; }
    ~SelectionUntold()
    {
        QAccessible::installUpdateHandler(previous_);
        edit_ = nullptr;
    }
    SelectionUntold(const SelectionUntold&) = delete;
    SelectionUntold& operator=(const SelectionUntold&) = delete;

private:
    // Every other event goes on its way as if no handler were installed.
    static void Filter(QAccessibleEvent* Event)
    {
        if (Event->type() == QAccessible::TextSelectionChanged && Event->object() == edit_)
            return;
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(Event);
        QAccessible::installUpdateHandler(Filter);
    }

    static inline QObject* edit_ = nullptr;
    QAccessible::UpdateHandler previous_;
};

// A single-line edit box that reports where the focus went when it leaves.
class EditBox : public QLineEdit {
public:
    EditBox(ControlEvents& Events, QWidget* Parent) : QLineEdit(Parent), events_(Events)
    {
        setMaxLength(std::numeric_limits<int>::max()); // no length limit
    }

protected:
    // The text is selected on arrival before Qt tells of the focus; a screen
    // reader told of the selection first speaks it apart from the box, and
    // again with it. It finds the selection with the focus anyway.
    void focusInEvent(QFocusEvent* Event) override
    {
        const SelectionUntold Quiet(this);
        QLineEdit::focusInEvent(Event);
    }

    // Qt has already moved the focus: it names the widget the user went to.
    void focusOutEvent(QFocusEvent* Event) override
    {
        QLineEdit::focusOutEvent(Event);
        const auto Reason = Event->reason();
        EndVisit(Reason);
        const FocusCause Cause = Reason == Qt::MouseFocusReason ? FocusCause::MousePress : FocusCause::Other;
        events_.FocusMovedTo(PeerOf(QApplication::focusWidget()), Cause);
    }

    // Each visit has an undo history of its own: Ctrl+Z never reaches back
    // past what the box held when the user came to it, and the history stays
    // small. Emptied as the user leaves, not as they come back, where the
    // text's change would reach a screen reader before the focus does.
    void EndVisit(Qt::FocusReason Reason)
    {
        // Going to another window or a context menu is the same visit.
        const bool SameVisit = Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason;
        if (!SameVisit && (isUndoAvailable() || isRedoAvailable())) {
            const QSignalBlocker Quiet(this);
            setText(text()); // the one way Qt offers to empty the history
        }
    }

private:
    ControlEvents& events_;
};

// A push button that Enter clicks while it has the focus, whatever the
// desktop theme says.
class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* Parent) : QPushButton(Parent) { setAutoDefault(false); }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
        if (Enter && !Event->isAutoRepeat() && (Event->modifiers() & ~Qt::KeypadModifier) == 0) {
            click();
            return;
        }
        QPushButton::keyPressEvent(Event);
    }
};

// Qt gives the focus to what any mouse button presses; a button takes it,
// as on Windows, only from the main one: the others are for a context menu,
// and a focus moved to the button would check the answer. Qt hands out the
// focus before the press reaches the widget, but after the press has
// reached the widget's window, which is where it is held back.
class ButtonFocusByMainButtonOnly : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const bool Press = Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick;
        if (!Press || !Watched->isWindowType())
            return false;
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        auto* Button = dynamic_cast<PushButton*>(QApplication::widgetAt(Mouse->globalPosition().toPoint()));
        if (Button && Mouse->button() != Qt::LeftButton) {
            const Qt::FocusPolicy Policy = Button->focusPolicy();
            Button->setFocusPolicy(static_cast<Qt::FocusPolicy>(Policy & ~Qt::ClickFocus));
            QMetaObject::invokeMethod(
                Button, [Button, Policy] { Button->setFocusPolicy(Policy); }, Qt::QueuedConnection);
        }
        return false;
    }
};

// Once for each application: Qt installs a filter once however often asked.
void WatchPressesOnButtons()
{
    static ButtonFocusByMainButtonOnly Watch;
    qApp->installEventFilter(&Watch);
}

QLabel* NewCaptionLabel(QWidget* Parent)
{
    auto* Label = new QLabel(Parent);
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

QLabel* NewPanel(QWidget* Parent)
{
    QLabel* Panel = NewCaptionLabel(Parent);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(1);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setBackgroundRole(QPalette::Button);
    Panel->setAutoFillBackground(true);
    return Panel;
}

// Every kind keeps what it shows in its "text" property. The widget
// belongs to the form's window, which frees it.
class WidgetPeer : public ControlPeer {
public:
    WidgetPeer(QWidget* Widget, bool Announces) : widget_(Widget), announces_(Announces)
    {
        widget_->setProperty(PeerProperty, QVariant::fromValue(static_cast<void*>(this)));
    }

    QWidget* Widget() const { return widget_; }

    std::string Text() const override { return widget_->property("text").toString().toStdString(); }

    void SetText(const std::string& Value) override
    {
        const QString Text = QString::fromStdString(Value);
        widget_->setProperty("text", Text);
        if (announces_)
            AnnounceStatus(widget_, Text);
    }

    TRect Bounds() const override
    {
        const QRect G = widget_->geometry();
        return {G.x(), G.y(), G.width(), G.height()};
    }

    void Place(const TRect& R) override { widget_->setGeometry(R.Left, R.Top, R.Width, R.Height); }
    void Resize(TSize Size) override { widget_->resize(Size.Width, Size.Height); }

    TSize TextExtent(const std::string& Text) const override
    {
        const QSize Size = widget_->fontMetrics().size(Qt::TextSingleLine, QString::fromStdString(Text));
        return {Size.width(), Size.height()};
    }

    void SetFont(const FontDescription& Font) override { widget_->setFont(ToQFont(Font)); }
    void SetTabStop(bool TabStop) override { widget_->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus); }
    void SetAccessibleName(const std::string& Name) override
    {
        widget_->setAccessibleName(QString::fromStdString(Name));
    }

    void Focus() override { widget_->setFocus(Qt::OtherFocusReason); }
    bool Focused() const override { return QApplication::focusWidget() == widget_; }

private:
    QWidget* widget_;
    bool announces_;
};

} // namespace

std::unique_ptr<ControlPeer> NewControlPeer(ControlKind Kind, ControlEvents& Events, QWidget* Parent)
{
    switch (Kind) {
    case ControlKind::Edit:
        return std::make_unique<WidgetPeer>(new EditBox(Events, Parent), false);
    case ControlKind::Button: {
        WatchPressesOnButtons();
        auto* Button = new PushButton(Parent);
        QObject::connect(Button, &QPushButton::clicked, Button, [&Events] { Events.Clicked(); });
        return std::make_unique<WidgetPeer>(Button, false);
    }
    case ControlKind::Label:
        return std::make_unique<WidgetPeer>(NewCaptionLabel(Parent), false);
    case ControlKind::Panel:
        return std::make_unique<WidgetPeer>(NewPanel(Parent), true);
    }
    return nullptr;
}

ControlPeer* PeerOf(const QWidget* Widget)
{
    return Widget ? static_cast<ControlPeer*>(Widget->property(PeerProperty).value<void*>()) : nullptr;
}

QWidget* WidgetOf(const ControlPeer& Peer)
{
    return static_cast<const WidgetPeer&>(Peer).Widget();
}
