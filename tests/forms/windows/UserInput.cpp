#include "../UserInput.h"

#include "forms/Application.h"
#include "forms/Form.h"

#include <windows.h>

#include <chrono>
#include <thread>

namespace {

void Key(WORD VirtualKey, bool Up)
{
    INPUT In{};
    In.type = INPUT_KEYBOARD;
    In.ki.wVk = VirtualKey;
    In.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &In, sizeof In);
}

void Settle()
{
    for (int I = 0; I < 5; ++I) {
        Application.ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Tab(bool Shift)
{
    if (Shift)
        Key(VK_SHIFT, false);
    Key(VK_TAB, false);
    Key(VK_TAB, true);
    if (Shift)
        Key(VK_SHIFT, true);
    Settle();
}

} // namespace

void UserInput::PressTab(TForm&)
{
    Tab(false);
}

void UserInput::PressShiftTab(TForm&)
{
    Tab(true);
}

void UserInput::Click(TControl& Control)
{
    RECT R;
    GetWindowRect(Control.Handle(), &R);
    SetCursorPos((R.left + R.right) / 2, (R.top + R.bottom) / 2);
    INPUT In[2]{};
    In[0].type = In[1].type = INPUT_MOUSE;
    In[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    In[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, In, sizeof In[0]);
    Settle();
}

void UserInput::SwitchAwayAndBack(TForm& Form)
{
    const HWND Other = CreateWindowExW(0, L"STATIC", L"Anderes Fenster", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                       100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(Other);
    WaitFor([Other] { return GetForegroundWindow() == Other; });
    SetForegroundWindow(Form.Handle());
    WaitFor([&Form] { return GetForegroundWindow() == Form.Handle(); });
    DestroyWindow(Other);
    Settle();
}

bool UserInput::WaitFor(const std::function<bool()>& Condition, int Milliseconds)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    do {
        Application.ProcessMessages();
        if (Condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < End);
    return Condition();
}
