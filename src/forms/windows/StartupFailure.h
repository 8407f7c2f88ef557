#pragma once

#include <windows.h>

// A system call the program cannot do without has failed: says which and
// why, in a box and on the error output, and ends the program.
[[noreturn]] void EndWithSystemError(const char* Call, DWORD Code);
