/*
 * Registers, once per process, a factory through which Qt gets an interface with the Window role
 * for form windows.
 */
#include "Accessibility.h"

#include "FormWindow.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* FormWindowInterface(const QString& /*ClassName*/, QObject* Object)
{
    if (auto* Window = dynamic_cast<FormWindow*>(Object))
        return new QAccessibleWidget(Window, QAccessible::Window);
    // Null makes Qt try its other factories for this object.
    return nullptr;
}

} // namespace

void InstallFormAccessibility()
{
    static bool Installed = false;
    if (!Installed) {
        QAccessible::installFactory(FormWindowInterface);
        Installed = true;
    }
}
