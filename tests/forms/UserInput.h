#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TControl;
class TForm;

// What a user does to a form, sent as real input through the window
// system of the implementation under test, and what the user sees of the
// error box.
namespace UserInput {

enum class Key { Tab, ShiftTab, Space, Return, KeypadEnter, Home, ShiftEnd, Delete, Undo, Escape };

// To the control that has the focus.
void Press(Key K);
void Type(const std::string& Text);
// Puts Text on the clipboard and pastes it with Ctrl+V.
void Paste(const std::string& Text);

void Click(TControl& Control);
// With the mouse's right button, as for a context menu.
void RightClick(TControl& Control);
void PressMouse(TControl& Control);
void ReleaseMouse(TControl& Control);
// At (X, Y) of the form's client area, in the design's pixels.
void ClickForm(TForm& Form, int X, int Y);

// Another window takes the activation, then the form gets it back; false
// where either never happened.
[[nodiscard]] bool SwitchAwayAndBack(TForm& Form);
// As the window's close box does.
void CloseWindow(TForm& Form);

// Lets the window system deliver what is pending until Condition holds. The
// limit only ends a test that has already failed: a busy machine is slow,
// not wrong.
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds = 60000);
void ProcessMessages();

// While one lives, input is only queued, as while the program is busy: it
// arrives when the program next handles its messages.
class Queued {
public:
    Queued() { ++depth_; }
    ~Queued() { --depth_; }
    Queued(const Queued&) = delete;
    Queued& operator=(const Queued&) = delete;

    static bool Active() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};

struct SeenErrorBox {
    std::string Caption;
    std::string Text;
    bool StopIcon = false;
    std::vector<std::string> Buttons; // their captions
    int Width = 0; // outer, in pixels
    int WorkAreaWidth = 0; // of the monitor it is on
};

// While one lives, every error box that comes up is closed with the key
// Closing (Enter, or Escape); WhileUp runs first, while the box is up.
class ErrorBoxCloser {
public:
    explicit ErrorBoxCloser(std::function<void()> WhileUp = {}, Key Closing = Key::Return);
    ~ErrorBoxCloser();
    ErrorBoxCloser(const ErrorBoxCloser&) = delete;
    ErrorBoxCloser& operator=(const ErrorBoxCloser&) = delete;

    int Count() const { return count_; }
    const SeenErrorBox& Last() const { return last_; }

    struct Watch; // the implementation's way of seeing boxes come up

private:
    friend struct Watch;
    void Seen(SeenErrorBox Box);

    std::function<void()> whileUp_;
    Key closing_;
    SeenErrorBox last_;
    int count_ = 0;
    std::unique_ptr<Watch> watch_;
};

} // namespace UserInput
