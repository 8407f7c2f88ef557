#include "Sleep.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// In a browser the page must go on painting: the program's call waits,
// the page does not, and its gate holds the user's input back meanwhile.
void Sleep(std::uint32_t Milliseconds)
{
    emscripten_sleep(Milliseconds);
}
#else
#include <chrono>
#include <thread>

void Sleep(std::uint32_t Milliseconds)
{
    if (const SleepWait Wait = InstalledSleepWait())
        Wait(Milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
#endif
