#pragma once

#include <QPushButton>

// A push button that Enter clicks while it has the focus, whatever the
// desktop theme says.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
};
