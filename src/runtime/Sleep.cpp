#include "Sleep.h"

#include <chrono>
#include <thread>

void Sleep(std::uint32_t Milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
