#pragma once

#include "Component.h"
#include "Toolkit.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;

// The application object: owns the forms, runs the message loop and
// reports every exception that escapes an event handler.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // Brings up the window system; a program that cannot open a display
    // says so and exits with a non-zero code.
    void Initialize();

    // Creates a form owned by the application; the first one is the main form.
    template <class F>
    void CreateForm(F*& Reference)
    {
        auto Form = std::make_unique<F>();
        Reference = Form.get();
        Adopt(std::move(Form), [&Reference] { Reference = nullptr; });
    }

    // Shows the main form and dispatches messages until termination is
    // requested; then the forms are freed and the window system let go.
    // Where the program cannot own the loop (in a browser), it returns as
    // soon as the main form is up, and the rest follows when it closes.
    void Run();

    // The parts of Run before and after the message loop, for those that
    // drive the loop themselves.
    void ShowMainForm();
    void FreeForms();

    TForm* MainForm() const;
    std::string Title() const;

    // Calls an event handler inside the guard of the central error reporting.
    void Dispatch(const TNotifyEvent& Handler, TObject* Sender, FocusCause Cause = FocusCause::Other);

    // The program's pause: the windows go on answering everything but the
    // user (painting, screen readers), while keys, clicks and the close box
    // do nothing, then or after. The runtime's Sleep waits this way once
    // the window system is up.
    void Hold(std::uint32_t Milliseconds);
    bool Holding() const { return holding_; }

    void FormClosed(const TForm* Form);
    void Terminate();
    bool Terminated() const { return terminated_; }

private:
    void Adopt(std::unique_ptr<TForm> Form, std::function<void()> ClearReference);
    void HandleException(const std::exception& E, FocusCause Cause);
    void ShowException(const std::exception& E);
    void Finish();

    struct OwnedForm {
        std::unique_ptr<TForm> Form;
        std::function<void()> ClearReference;
    };
    std::vector<OwnedForm> forms_;
    bool running_ = false;
    bool terminated_ = false;
    bool holding_ = false;
};

extern TApplication Application;
