#include "PushButton.h"

#include <QKeyEvent>

void PushButton::keyPressEvent(QKeyEvent* Event)
{
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, hence the mask; a held key clicks once, since its
    // repeats go to QPushButton.
    if (Enter && !Event->isAutoRepeat() && (Event->modifiers() & ~Qt::KeypadModifier) == 0) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}
