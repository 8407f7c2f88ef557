// The message loop is the browser's: the program returns from its entry
// and the page's events drive it; its end comes once the event that closed
// the main form is done.

#include "forms/Toolkit.h"

#include <emscripten.h>

#include <functional>

extern "C" {
void zorbix_focus_left(int Element, int Next, int ByPress);
void zorbix_clicked(int Element);
void zorbix_close(int Element);
}

namespace {
std::function<void()> WhenLoopEnds;
}

// Once the event that ended the loop is done.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbix_loop_ended()
{
    if (auto Ended = std::move(WhenLoopEnds))
        Ended();
}

namespace {

// clang-format off
// The next event a test's program has yet to handle: its kind (0: none),
// and its numbers in Numbers.
EM_JS(int, NextQueuedEvent, (int* Numbers), {
    const event = window.Zorbix.queue.shift();
    if (!event) return 0;
    event[1].forEach((value, i) => { HEAP32[(Numbers >> 2) + i] = value; });
    return ["zorbix_focus_left", "zorbix_clicked", "zorbix_close", "zorbix_loop_ended"].indexOf(event[0]) + 1;
});
// Not emscripten_async_call: that brings the runtime's whole browser library.
EM_JS(void, CallLoopEndedLater, (), {
    setTimeout(() => window.Zorbix.call("zorbix_loop_ended", []), 0);
});
EM_JS(void, SetBlocked, (bool Blocked), { window.Zorbix.blocked = Blocked; });
EM_JS(bool, SetBusy, (bool Busy), {
    const was = window.Zorbix.busy;
    window.Zorbix.busy = Busy;
    return was;
});
EM_JS(void, DropNextClickOnPressTarget, (), { window.Zorbix.dropClickOn = window.Zorbix.pressTarget || null; });
// clang-format on

} // namespace

void Toolkit::RunMessageLoop(std::function<void()> WhenEnded)
{
    WhenLoopEnds = std::move(WhenEnded);
}

void Toolkit::QuitMessageLoop()
{
    CallLoopEndedLater();
}

// The events that waited while a test drove the program, in order; input
// waits while each is handled, as it does for the page's own events.
void Toolkit::ProcessMessages()
{
    int Numbers[3] = {};
    while (const int Kind = NextQueuedEvent(Numbers)) {
        const bool WasBusy = SetBusy(true);
        if (Kind == 1)
            zorbix_focus_left(Numbers[0], Numbers[1], Numbers[2]);
        else if (Kind == 2)
            zorbix_clicked(Numbers[0]);
        else if (Kind == 3)
            zorbix_close(Numbers[0]);
        else if (Kind == 4)
            zorbix_loop_ended();
        SetBusy(WasBusy);
    }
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
