#include "AccessibleInterfaces.h"

#include "LentLabels.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// A widget as Qt presents it, with the labels lent to it or by it, and a
// name from what it shows where it has none of its own.
class LendingWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    AccessibleRelations relations(QAccessible::Relation Match) const override
    {
        return QAccessibleWidget::relations(Match) + LentLabelRelations(widget(), Match);
    }

protected:
    QString TextOr(QAccessible::Text Kind, const QString& Shown) const
    {
        const QString Text = QAccessibleWidget::text(Kind);
        return Kind == QAccessible::Name && Text.isEmpty() ? Shown : Text;
    }
};

// An edit box's text as a screen reader reads it. Qt's own interface gives
// every character an attribute run of its own, empty, from which Orca
// takes all but the last character of a selected answer ("12 selected" for
// 126): here the whole text is one run.
class EditBoxInterface : public LendingWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditBoxInterface(QLineEdit* Edit) : LendingWidget(Edit, QAccessible::EditableText) {}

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

// A push button as Qt presents it, and with the labels lent to it.
class ButtonInterface : public LendingWidget {
public:
    explicit ButtonInterface(QAbstractButton* Button) : LendingWidget(Button, QAccessible::Button) {}

    QString text(QAccessible::Text Kind) const override { return TextOr(Kind, WithoutMnemonic(Button()->text())); }
    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.pressed = Button()->isDown();
        if (const auto* Push = qobject_cast<const QPushButton*>(Button()))
            State.defaultButton = Push->isDefault();
        return State;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& Action) override
    {
        if (Action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(Action);
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

    // "&&" stands for "&", any other "&" marks the next letter.
    static QString WithoutMnemonic(QString Text)
    {
        static const QRegularExpression Marked(QStringLiteral("&(.)"));
        return Text.replace(Marked, QStringLiteral("\\1"));
    }
};

// A label lent to a control, which says so: a screen reader reads an
// alert's labels that label nothing as its text, and would read this one
// with its control as well.
class LabelInterface : public LendingWidget {
public:
    explicit LabelInterface(QLabel* Label) : LendingWidget(Label, QAccessible::StaticText) {}

    QString text(QAccessible::Text Kind) const override { return TextOr(Kind, static_cast<QLabel*>(widget())->text()); }
};

} // namespace

QAccessibleInterface* ControlInterface(QObject* Object)
{
    if (auto* Edit = qobject_cast<QLineEdit*>(Object))
        return new EditBoxInterface(Edit);
    if (auto* Button = qobject_cast<QPushButton*>(Object))
        return new ButtonInterface(Button);
    if (auto* Label = qobject_cast<QLabel*>(Object); Label && IsLentLabel(Label))
        return new LabelInterface(Label);
    return nullptr;
}
