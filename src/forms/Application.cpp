#include "Application.h"

#include "ApplicationTitle.h"
#include "ErrorMessage.h"
#include "Form.h"
#include "runtime/Exceptions.h"
#include "runtime/Sleep.h"

TApplication Application;

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Forms still alive here outlived the window system; their windows
    // cannot be freed any more, and the process is ending anyway.
    for (OwnedForm& F : forms_)
        (void)F.Form.release();
}

void TApplication::Initialize()
{
    Toolkit::Start();
#if !defined(__EMSCRIPTEN__)
    // A desktop program pauses on the thread that answers for its windows.
    // In a browser the runtime's Sleep yields to the page by itself.
    SetSleepWait([](std::uint32_t Milliseconds) { Application.Hold(Milliseconds); });
#endif
}

void TApplication::Adopt(std::unique_ptr<TForm> Form, std::function<void()> ClearReference)
{
    forms_.push_back({std::move(Form), std::move(ClearReference)});
}

TForm* TApplication::MainForm() const
{
    return forms_.empty() ? nullptr : forms_.front().Form.get();
}

void TApplication::ShowMainForm()
{
    terminated_ = false;
    Toolkit::OpenInput();
    if (TForm* Main = MainForm())
        Main->Show();
}

void TApplication::Run()
{
    if (!MainForm())
        return;
    ShowMainForm();
    if (terminated_) {
        Finish();
        return;
    }
    running_ = true;
    Toolkit::RunMessageLoop([this] {
        running_ = false;
        Finish();
    });
}

void TApplication::Finish()
{
    FreeForms();
    SetSleepWait(nullptr);
    Toolkit::Stop();
}

void TApplication::FreeForms()
{
    while (!forms_.empty()) {
        OwnedForm Last = std::move(forms_.back());
        forms_.pop_back();
        Last.Form.reset();
        Last.ClearReference();
    }
}

std::string TApplication::Title() const
{
    return TitleFromExecutablePath(Toolkit::ExecutablePath());
}

void TApplication::Dispatch(const TNotifyEvent& Handler, TObject* Sender, FocusCause Cause)
{
    if (!Handler)
        return;
    try {
        Handler(Sender);
    } catch (const std::exception& E) {
        HandleException(E, Cause);
    } catch (...) {
        HandleException(Exception("Unbekannter Fehler"), Cause);
    }
}

// The handler that raised is left unfinished; the program goes on in its
// message loop once the user has closed the box.
void TApplication::HandleException(const std::exception& E, FocusCause Cause)
{
    Toolkit::CancelMode();
    if (!dynamic_cast<const EAbort*>(&E))
        ShowException(E);
    Toolkit::DropPendingPress(Cause);
}

void TApplication::ShowException(const std::exception& E)
{
    // Our own exceptions keep their whole message: a quoted text may hold a NUL.
    const auto* Own = dynamic_cast<const Exception*>(&E);
    const std::string Text = ErrorBoxText(Own ? Own->Message() : E.what());
    Toolkit::ShowErrorBox(Title(), ShortenedInTheMiddle(Text, MaxErrorBoxCharacters, KeptTailCharacters));
}

#if !defined(__EMSCRIPTEN__)
void TApplication::Hold(std::uint32_t Milliseconds)
{
    holding_ = true;
    Toolkit::WaitAnsweringAllButInput(Milliseconds);
    holding_ = false;
}
#endif

void TApplication::FormClosed(const TForm* Form)
{
    if (Form == MainForm())
        Terminate();
}

void TApplication::Terminate()
{
    terminated_ = true;
    Toolkit::BlockInput();
    if (running_)
        Toolkit::QuitMessageLoop();
}
