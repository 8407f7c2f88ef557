#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QLineEdit;
class QLabel;
class QMessageBox;
class QPushButton;
class QWidget;

// Starts the drill's window as the program does, without its message loop,
// and finds its controls the way a user sees them.
class DrillWindow {
public:
    DrillWindow();
    ~DrillWindow();

    QWidget* Window() const;
    QLineEdit* Zahl1() const;
    QLineEdit* Zahl2() const;
    QLineEdit* Answer() const;
    QPushButton* Beenden() const;
    QLabel* Panel() const;

    // The product of the task on show.
    int Product() const;
    QString PanelText() const;

    // Clicks into the answer box if it lacks the focus, then types over it.
    void TypeAnswer(const QString& Text);
    void PressKey(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
    void Click(QWidget* Control);
    // Another window takes the activation, then this one gets it back.
    void SwitchAwayAndBack();
};

// What an error box showed before a user closed it with Enter.
struct SeenErrorBox {
    QString Caption;
    QString Text;
    int Icon = 0;
    QStringList Buttons; // their captions; a button with an icon shows as "<icon>"
    QWidget* WindowBehind = nullptr;
    bool Shown = false;
};

// Watches for error boxes while it lives, and closes each one with Enter;
// Before runs first, while the box is up.
class ErrorBoxCloser {
public:
    explicit ErrorBoxCloser(std::function<void(QMessageBox*)> Before = {});
    int Count() const { return count_; }
    const SeenErrorBox& Last() const { return last_; }

private:
    void Poll();
    std::function<void(QMessageBox*)> before_;
    SeenErrorBox last_;
    int count_ = 0;
    QTimer timer_;
};
