#include "Accessibility.h"

#include "FormPeer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>

namespace {

// A status change under a focus that stays, shown to screen readers as a
// notification, which they speak as it appears. It takes no room and no
// input, and paints nothing.
class Notice : public QWidget {
    Q_OBJECT

public:
    Notice()
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(0, 0);
    }
};

QAccessibleInterface* FormInterfaces(const QString& /*ClassName*/, QObject* Object)
{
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
    Shown->setAccessibleName(Text);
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
