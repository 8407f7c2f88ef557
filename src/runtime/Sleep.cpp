#include "Sleep.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// In a browser the page must go on painting: the program's call waits,
// the page does not.
void Sleep(std::uint32_t Milliseconds)
{
    emscripten_sleep(Milliseconds);
}
#else
#include <chrono>
#include <thread>

void Sleep(std::uint32_t Milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
#endif
