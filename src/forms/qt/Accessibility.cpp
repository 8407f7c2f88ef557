#include "Accessibility.h"

#include "FormPeer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

namespace {

QAccessibleInterface* FormWindowInterface(const QString& /*ClassName*/, QObject* Object)
{
    if (auto* Window = dynamic_cast<FormWindow*>(Object))
        return new QAccessibleWidget(Window, QAccessible::Window);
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

} // namespace

void AnnounceStatus(QWidget* Status, const QString& Text)
{
    Status->setAccessibleDescription(Text);
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus || Focus == Status || Focus->window() != Status->window())
        return;
    if (!Focus->findChild<BorrowedDescription*>(QString(), Qt::FindDirectChildrenOnly))
        new BorrowedDescription(Focus);
    Focus->setAccessibleDescription(Text);
}

void InstallFormAccessibility()
{
    static bool Installed = false;
    if (!Installed) {
        QAccessible::installFactory(FormWindowInterface);
        Installed = true;
    }
}

#include "Accessibility.moc"
