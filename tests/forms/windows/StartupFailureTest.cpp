// A system call the program cannot do without fails at start-up: the
// program says which and why, in a box and on its error output, and ends.

#include "forms/Application.h"
#include "forms/Toolkit.h"

#include <windows.h>

#include <cstdio>
#include <thread>

const ProgramIdentity TheProgram{.Name = "StartupFailureTest", .DesktopId = {}, .Icon = {}};

int main()
{
    // The form's window class taken first: registering it fails.
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = DefWindowProcW;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.lpszClassName = L"ZorbixForm";
    RegisterClassExW(&Class);

    // The box comes up on this thread; another reads it and presses OK.
    std::thread([] {
        for (int Try = 0; Try < 1000; ++Try) {
            if (const HWND Box = FindWindowW(L"#32770", L"StartupFailureTest")) {
                char Text[512] = {};
                GetDlgItemTextA(Box, 0xFFFF, Text, sizeof Text);
                std::printf("box: %s\n", Text);
                std::fflush(stdout);
                PostMessageW(Box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(10);
        }
    }).detach();
    Application.Initialize();
    std::puts("started anyway");
    return 0;
}
