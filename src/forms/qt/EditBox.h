#pragma once

#include <QLineEdit>

class TEdit;

// A single-line edit box that reports when the focus moves on to another
// control of its window.
class EditBox : public QLineEdit {
    Q_OBJECT

public:
    EditBox(TEdit& Owner, QWidget* Parent);

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TEdit& owner_;
};
