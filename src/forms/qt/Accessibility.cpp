#include "Accessibility.h"

#include "FormPeer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// A status change under a focus that stays, shown to screen readers as a
// notification, which they speak as it appears. It takes no room and no
// input, and paints nothing. The text is a label within it, not its name:
// a braille display shows a notification's labels, other than its name.
class Notice : public QWidget {
    Q_OBJECT

public:
    Notice() : text_(new QLabel(this))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        text_->setTextFormat(Qt::PlainText);
        resize(0, 0);
    }
    void Say(const QString& Text) { text_->setText(Text); }

private:
    QLabel* text_;
};

// An edit box's text as a screen reader reads it. Qt's own interface gives
// every character an attribute run of its own, empty, from which Orca
// takes all but the last character of a selected answer ("12 selected" for
// 126): here the whole text is one run.
class EditBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditBoxInterface(QLineEdit* Edit) : QAccessibleWidget(Edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (Type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override
    {
        return Kind == QAccessible::Value ? Edit()->text() : QAccessibleWidget::text(Kind);
    }
    void setText(QAccessible::Text Kind, const QString& Value) override
    {
        if (Kind == QAccessible::Value)
            Edit()->setText(Value);
        else
            QAccessibleWidget::setText(Kind, Value);
    }
    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.editable = !Edit()->isReadOnly();
        State.selectableText = true;
        return State;
    }

    void selection(int Index, int* Start, int* End) const override
    {
        *Start = *End = 0;
        if (Index != 0 || !Edit()->hasSelectedText())
            return;
        *Start = Edit()->selectionStart();
        *End = *Start + int(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int Index) override
    {
        if (Index == 0)
            Edit()->deselect();
    }
    void setSelection(int /*Index*/, int Start, int End) override { Edit()->setSelection(Start, End - Start); }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int Position) override { Edit()->setCursorPosition(Position); }
    QString text(int Start, int End) const override
    {
        return Start > End ? QString() : Edit()->text().mid(Start, End - Start);
    }
    int characterCount() const override { return int(Edit()->text().size()); }
    QRect characterRect(int Offset) const override
    {
        // Measured from the caret, the one place QLineEdit tells others.
        const QString Text = Edit()->text();
        const QFontMetrics Metrics = Edit()->fontMetrics();
        const QRect Caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int Left = Caret.center().x() - Metrics.horizontalAdvance(Text.left(Edit()->cursorPosition()))
            + Metrics.horizontalAdvance(Text.left(Offset));
        const int Width = Offset < Text.size() ? Metrics.horizontalAdvance(Text.at(Offset)) : 0;
        return QRect(Edit()->mapToGlobal(QPoint(Left, Caret.top())), QSize(Width, Caret.height()));
    }
    int offsetAtPoint(const QPoint& Point) const override
    {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(Point));
    }
    void scrollToSubstring(int /*Start*/, int /*End*/) override {}
    QString attributes(int /*Offset*/, int* Start, int* End) const override
    {
        *Start = 0;
        *End = characterCount();
        return QString();
    }

    void deleteText(int Start, int End) override { replaceText(Start, End, QString()); }
    void insertText(int Offset, const QString& Text) override { replaceText(Offset, Offset, Text); }
    void replaceText(int Start, int End, const QString& Text) override
    {
        Edit()->setText(Edit()->text().replace(Start, End - Start, Text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* FormInterfaces(const QString& /*ClassName*/, QObject* Object)
{
    if (auto* Edit = qobject_cast<QLineEdit*>(Object))
        return new EditBoxInterface(Edit);
    if (auto* Window = dynamic_cast<FormWindow*>(Object))
        return new QAccessibleWidget(Window, QAccessible::Window);
    if (auto* Shown = qobject_cast<Notice*>(Object))
        return new QAccessibleWidget(Shown, QAccessible::Notification);
    return nullptr;
}

// Takes a borrowed description back when its control loses the focus.
class BorrowedDescription : public QObject {
    Q_OBJECT

public:
    explicit BorrowedDescription(QWidget* Control) : QObject(Control) { Control->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::FocusOut) {
            static_cast<QWidget*>(Watched)->setAccessibleDescription(QString());
            Watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

// The control that has had the focus since the program last went back to
// its events. A control the focus is only now arriving at differs from it.
QPointer<QWidget> SettledFocus;

void FollowFocus()
{
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* /*Old*/, QWidget* Now) {
        QMetaObject::invokeMethod(
            qApp, [Arrived = QPointer<QWidget>(Now)] { SettledFocus = Arrived; }, Qt::QueuedConnection);
    });
}

void LendDescription(QWidget* Focus, const QString& Text)
{
    if (!Focus->findChild<BorrowedDescription*>(QString(), Qt::FindDirectChildrenOnly))
        new BorrowedDescription(Focus);
    Focus->setAccessibleDescription(Text);
}

void ShowNotice(QWidget* Window, const QString& Text)
{
    auto* Shown = Window->findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Shown) {
        // Given its window once made, so that its interface is a notification's.
        Shown = new Notice;
        Shown->setParent(Window);
    }
    Shown->hide();
    Shown->Say(Text);
    Shown->show();
}

} // namespace

void AnnounceStatus(QWidget* Status, const QString& Text)
{
    Status->setAccessibleDescription(Text);
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus || Focus == Status || Focus->window() != Status->window())
        return;
    if (Focus != SettledFocus)
        LendDescription(Focus, Text);
    else
        ShowNotice(Status->window(), Text);
}

void InstallFormAccessibility()
{
    static bool Installed = false;
    if (!Installed) {
        QAccessible::installFactory(FormInterfaces);
        FollowFocus();
        Installed = true;
    }
}

#include "Accessibility.moc"
