#include "Accessibility.h"

#include "AccessibleInterfaces.h"
#include "FormPeer.h"
#include "LentLabels.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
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

QAccessibleInterface* FormInterfaces(const QString& /*ClassName*/, QObject* Object)
{
    if (QAccessibleInterface* Control = ControlInterface(Object))
        return Control;
    if (auto* Window = dynamic_cast<FormWindow*>(Object))
        return new QAccessibleWidget(Window, QAccessible::Window);
    if (auto* Shown = qobject_cast<Notice*>(Object))
        return new QAccessibleWidget(Shown, QAccessible::Notification);
    return nullptr;
}

// The words of a status change, lent as the label of the control the focus
// is arriving at, so that a screen reader presents them with it, in speech
// and on braille. Hidden: the status shows them already. A label of their
// own, since the status's name says what it is, not what it says.
class LentWords : public QLabel {
    Q_OBJECT

public:
    explicit LentWords(QWidget* Window) : QLabel(Window)
    {
        setTextFormat(Qt::PlainText);
        hide();
    }
};

// Takes the words back when their control loses the focus.
class WordsTakenBack : public QObject {
    Q_OBJECT

public:
    explicit WordsTakenBack(QWidget* Control) : QObject(Control) { Control->installEventFilter(this); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::FocusOut) {
            TakeBackLabel(static_cast<QWidget*>(Watched));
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

void LendWords(QWidget* Focus, const QString& Text)
{
    auto* Words = Focus->window()->findChild<LentWords*>(QString(), Qt::FindDirectChildrenOnly);
    if (!Words)
        Words = new LentWords(Focus->window());
    // Lent before they change, which has Qt make their interface first.
    LendLabel(Focus, Words);
    Words->setText(Text);
    if (!Focus->findChild<WordsTakenBack*>(QString(), Qt::FindDirectChildrenOnly))
        new WordsTakenBack(Focus);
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
        LendWords(Focus, Text);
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
