// The message loop is the browser's: the program returns from its entry
// and the page's events drive it; its end comes once the event that closed
// the main form is done.

#include "forms/Toolkit.h"

#include <emscripten.h>

#include <functional>

namespace {

std::function<void()> WhenLoopEnds;

void EndLoop(void*)
{
    if (auto Ended = std::move(WhenLoopEnds))
        Ended();
}

// clang-format off
EM_JS(void, SetBlocked, (bool Blocked), { window.Zorbix.blocked = Blocked; });
EM_JS(void, DropNextClickOnPressTarget, (), { window.Zorbix.dropClickOn = window.Zorbix.pressTarget || null; });
// clang-format on

} // namespace

void Toolkit::RunMessageLoop(std::function<void()> WhenEnded)
{
    WhenLoopEnds = std::move(WhenEnded);
}

void Toolkit::QuitMessageLoop()
{
    emscripten_async_call(EndLoop, nullptr, 0);
}

void Toolkit::ProcessMessages()
{
    emscripten_sleep(0);
}

void Toolkit::BlockInput()
{
    SetBlocked(true);
}

void Toolkit::OpenInput()
{
    SetBlocked(false);
}

// A press is not captured by a window here: nothing to cancel.
void Toolkit::CancelMode() {}

// The press that moved the focus is held: once the box is gone, its
// release would click the control it went to.
void Toolkit::DropPendingPress(FocusCause Cause)
{
    if (Cause == FocusCause::MousePress)
        DropNextClickOnPressTarget();
}
