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
// In MessageLoop.js.
int zorbix_next_queued_event(int* Numbers);
void zorbix_call_loop_ended_later();
void zorbix_set_blocked(bool Blocked);
bool zorbix_set_busy(bool Busy);
void zorbix_drop_next_click_on_press_target();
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

void Toolkit::RunMessageLoop(std::function<void()> WhenEnded)
{
    WhenLoopEnds = std::move(WhenEnded);
}

void Toolkit::QuitMessageLoop()
{
    zorbix_call_loop_ended_later();
}

// The events that waited while a test drove the program, in order; input
// waits while each is handled, as it does for the page's own events.
void Toolkit::ProcessMessages()
{
    int Numbers[3] = {};
    while (const int Kind = zorbix_next_queued_event(Numbers)) {
        const bool WasBusy = zorbix_set_busy(true);
        if (Kind == 1)
            zorbix_focus_left(Numbers[0], Numbers[1], Numbers[2]);
        else if (Kind == 2)
            zorbix_clicked(Numbers[0]);
        else if (Kind == 3)
            zorbix_close(Numbers[0]);
        else if (Kind == 4)
            zorbix_loop_ended();
        zorbix_set_busy(WasBusy);
    }
}

void Toolkit::BlockInput()
{
    zorbix_set_blocked(true);
}

void Toolkit::OpenInput()
{
    zorbix_set_blocked(false);
}

// A press is not captured by a window here: nothing to cancel.
void Toolkit::CancelMode() {}

// The press that moved the focus is held: once the box is gone, its
// release would click the control it went to.
void Toolkit::DropPendingPress(FocusCause Cause)
{
    if (Cause == FocusCause::MousePress)
        zorbix_drop_next_click_on_press_target();
}
