// Apart from Sleep, which tests replace with a pause that returns at once.

#include "Sleep.h"

namespace {
SleepWait Installed = nullptr;
}

void SetSleepWait(SleepWait Wait)
{
    Installed = Wait;
}

SleepWait InstalledSleepWait()
{
    return Installed;
}
