#pragma once

#include <QObject>

// Stands between the window system and the widgets: drops all input once
// the program is ending, and abandons a mouse press whose focus change
// raised an error.
class InputGate : public QObject {
    Q_OBJECT

public:
    void BlockAll() { blocked_ = true; }
    void Open();
    // Drops the press now being dispatched, if it has yet to reach its widget.
    void AbandonPendingPress();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool blocked_ = false;
    bool abandonPress_ = false;
};

// The one gate, filtering the events of the whole application.
InputGate& TheInputGate();
void InstallInputGate();
