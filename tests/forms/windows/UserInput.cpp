/*
 * Plays the user on Windows by putting real key and mouse events into the system's input, so they
 * reach whichever window has the focus or lies under the pointer. After an action, Settle runs the
 * program's messages on this same thread until the queue is quiet, unless a Queued is active. An
 * error box runs a message loop of its own, and the code that caused it does not go on meanwhile.
 * ErrorBoxCloser therefore relies on a thread timer: Poll, called from that loop, reports the box
 * and sends the closing key.
 */
#include "../UserInput.h"

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Toolkit.h"
#include "forms/windows/Native.h"
#include "forms/windows/Unicode.h"

#include <windows.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// Lets the program handle what the input brought, unless it is to wait:
// until its queue has stayed empty for a few milliseconds.
void Settle()
{
    if (UserInput::Queued::Active())
        return;
    // Three quiet rounds in a row end the wait, and input in between starts the count again. The
    // limit of 100 rounds ends it for a program that keeps its queue busy.
    for (int Quiet = 0, Round = 0; Quiet < 3 && Round < 100; ++Round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // The high word tells what is in the queue now. Timers are left out because the watch's 10
        // ms timer would keep setting the count back.
        Quiet = HIWORD(GetQueueStatus(QS_ALLINPUT & ~QS_TIMER)) ? 0 : Quiet + 1;
        UserInput::ProcessMessages();
    }
}

INPUT KeyInput(WORD VirtualKey, bool Up, bool Extended = false)
{
    INPUT In{};
    In.type = INPUT_KEYBOARD;
    In.ki.wVk = VirtualKey;
    In.ki.dwFlags = (Up ? KEYEVENTF_KEYUP : 0) | (Extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return In;
}

struct KeyStroke {
    WORD VirtualKey;
    WORD Modifier = 0; // held around the key
    bool Extended = false;
};

KeyStroke StrokeOf(UserInput::Key K)
{
    using UserInput::Key;
    switch (K) {
    case Key::Tab:
        return {VK_TAB};
    case Key::ShiftTab:
        return {VK_TAB, VK_SHIFT};
    case Key::Space:
        return {VK_SPACE};
    case Key::Return:
        return {VK_RETURN};
    case Key::KeypadEnter:
        // Shares VK_RETURN with the main Enter key; the extended flag alone tells them apart.
        return {VK_RETURN, 0, true};
    case Key::Home:
        return {VK_HOME, 0, true};
    case Key::ShiftEnd:
        // Without the extended flag this would be the keypad's End, which Windows handles
        // differently under Shift when Num Lock is on.
        return {VK_END, VK_SHIFT, true};
    case Key::Delete:
        return {VK_DELETE, 0, true};
    case Key::Undo:
        return {'Z', VK_CONTROL};
    case Key::Escape:
        return {VK_ESCAPE};
    }
    return {};
}

// Into the input queue, without waiting for anyone to handle it.
void SendStroke(const KeyStroke& S)
{
    if (S.Modifier) {
        INPUT Down = KeyInput(S.Modifier, false);
        SendInput(1, &Down, sizeof Down);
    }
    INPUT Key[2] = {KeyInput(S.VirtualKey, false, S.Extended), KeyInput(S.VirtualKey, true, S.Extended)};
    SendInput(2, Key, sizeof Key[0]);
    // Released last, or the modifier would stay down and change the keys that follow.
    if (S.Modifier) {
        INPUT Up = KeyInput(S.Modifier, true);
        SendInput(1, &Up, sizeof Up);
    }
}

void Stroke(const KeyStroke& S)
{
    SendStroke(S);
    Settle();
}

// At a point of the screen.
void Mouse(POINT At, DWORD Flags)
{
    // The button event carries no position and takes effect where the pointer is, so the pointer
    // moves first.
    SetCursorPos(At.x, At.y);
    INPUT In{};
    In.type = INPUT_MOUSE;
    In.mi.dwFlags = Flags;
    SendInput(1, &In, sizeof In);
    Settle();
}

void Mouse(TControl& Control, DWORD Flags)
{
    RECT R;
    GetWindowRect(NativeControl(Control), &R);
    Mouse(POINT{(R.left + R.right) / 2, (R.top + R.bottom) / 2}, Flags);
}

} // namespace

void UserInput::Press(Key K)
{
    Stroke(StrokeOf(K));
}

// Each UTF-16 unit as a character of its own, as an input method sends it.
void UserInput::Type(const std::string& Text)
{
    for (const wchar_t C : Wide(Text)) {
        INPUT In[2]{};
        for (INPUT& I : In) {
            I.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the unit travels in wScan and wVk stays 0. A character beyond
            // U+FFFF is two units, so it goes out as two pairs of events.
            I.ki.wScan = C;
            I.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        In[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, In, sizeof In[0]);
    }
    Settle();
}

void UserInput::Paste(const std::string& Text)
{
    const std::wstring Wide = ::Wide(Text);
    // The clipboard wants movable memory, and the text needs its closing zero: "56" takes 3 units,
    // 6 bytes.
    const HGLOBAL Memory = GlobalAlloc(GMEM_MOVEABLE, (Wide.size() + 1) * sizeof(wchar_t));
    auto* Copy = static_cast<wchar_t*>(GlobalLock(Memory));
    std::copy(Wide.begin(), Wide.end(), Copy);
    Copy[Wide.size()] = L'\0';
    GlobalUnlock(Memory);
    OpenClipboard(nullptr);
    EmptyClipboard();
    // On success the memory belongs to the system, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, Memory);
    CloseClipboard();
    Stroke({'V', VK_CONTROL});
}

void UserInput::Click(TControl& Control)
{
    PressMouse(Control);
    ReleaseMouse(Control);
}

void UserInput::RightClick(TControl& Control)
{
    Mouse(Control, MOUSEEVENTF_RIGHTDOWN);
    Mouse(Control, MOUSEEVENTF_RIGHTUP);
}

void UserInput::PressMouse(TControl& Control)
{
    Mouse(Control, MOUSEEVENTF_LEFTDOWN);
}

void UserInput::ReleaseMouse(TControl& Control)
{
    Mouse(Control, MOUSEEVENTF_LEFTUP);
}

void UserInput::ClickForm(TForm& Form, int X, int Y)
{
    const HWND Window = NativeWindow(Form);
    const int Dpi = static_cast<int>(GetDpiForWindow(Window));
    // X and Y count in pixels at 96 dpi: at 144 dpi, 2 becomes 3.
    POINT At{MulDiv(X, Dpi, 96), MulDiv(Y, Dpi, 96)};
    ClientToScreen(Window, &At);
    Mouse(At, MOUSEEVENTF_LEFTDOWN);
    Mouse(At, MOUSEEVENTF_LEFTUP);
}

bool UserInput::SwitchAwayAndBack(TForm& Form)
{
    const HWND Other = CreateWindowExW(0, L"STATIC", L"Anderes Fenster", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                       100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(Other);
    const bool Away = WaitFor([Other] { return GetForegroundWindow() == Other; });
    // Back by closing the other window, not by activating the form: a window
    // manager gives a new window the focus a moment after it appears, and
    // would take it from the form again.
    DestroyWindow(Other);
    const bool Back = WaitFor([&Form] { return GetForegroundWindow() == NativeWindow(Form); });
    Settle();
    return Away && Back;
}

void UserInput::CloseWindow(TForm& Form)
{
    SendMessageW(NativeWindow(Form), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
}

bool UserInput::WaitFor(const std::function<bool()>& Condition, int Milliseconds)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
    // Messages are handled first in each round, so the condition sees their effect. It is tried at
    // least once even when Milliseconds is 0, and once more when the time is up.
    do {
        ProcessMessages();
        if (Condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < End);
    return Condition();
}

void UserInput::ProcessMessages()
{
    Toolkit::ProcessMessages();
}

// A timer of the thread: the box's own message loop runs it while it is up.
struct UserInput::ErrorBoxCloser::Watch {
    explicit Watch(ErrorBoxCloser& Closer)
    {
        Active = &Closer;
        // Without a window, SetTimer ignores the id passed in and returns a new one, which
        // KillTimer needs later.
        Timer = SetTimer(nullptr, 0, 10, Poll);
    }

    ~Watch()
    {
        KillTimer(nullptr, Timer);
        Active = nullptr;
    }

    static BOOL CALLBACK FindBox(HWND Window, LPARAM Found)
    {
        wchar_t Class[16];
        if (IsWindowVisible(Window) && GetClassNameW(Window, Class, 16) && lstrcmpW(Class, L"#32770") == 0) {
            *reinterpret_cast<HWND*>(Found) = Window;
            return FALSE;
        }
        return TRUE;
    }

    static BOOL CALLBACK AddButton(HWND Window, LPARAM Seen)
    {
        wchar_t Class[16];
        if (IsWindowVisible(Window) && GetClassNameW(Window, Class, 16) && lstrcmpiW(Class, L"Button") == 0)
            reinterpret_cast<SeenErrorBox*>(Seen)->Buttons.push_back(WindowText(Window));
        return TRUE;
    }

    static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD)
    {
        HWND Box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&Box));
        // Marked once seen: a later box may get the same handle.
        if (!Active || !Box || GetPropW(Box, L"ZorbixSeen"))
            return;
        // The mark stays while the closing key is on its way, so the next ticks, 10 ms apart,
        // neither report the box twice nor send a second key.
        SetPropW(Box, L"ZorbixSeen", Box);
        // The message box's text and icon are statics with fixed ids.
        SeenErrorBox Seen{WindowText(Box), WindowText(GetDlgItem(Box, 0xFFFF)), false, {}};
        const HWND Icon = GetDlgItem(Box, 0x0440);
        Seen.StopIcon = Icon && (GetWindowLongPtrW(Icon, GWL_STYLE) & SS_ICON);
        EnumChildWindows(Box, AddButton, reinterpret_cast<LPARAM>(&Seen));
        RECT Outer;
        GetWindowRect(Box, &Outer);
        MONITORINFO Monitor{};
        Monitor.cbSize = sizeof Monitor;
        GetMonitorInfoW(MonitorFromWindow(Box, MONITOR_DEFAULTTOPRIMARY), &Monitor);
        Seen.Width = Outer.right - Outer.left;
        Seen.WorkAreaWidth = Monitor.rcWork.right - Monitor.rcWork.left;
        Active->Seen(std::move(Seen));
        // The box's own loop takes it.
        SendStroke(StrokeOf(Active->closing_));
    }

    // The timer callback is handed no pointer to the closer and finds it here, hence one closer at
    // a time.
    static inline ErrorBoxCloser* Active = nullptr;
    UINT_PTR Timer = 0;
};

UserInput::ErrorBoxCloser::ErrorBoxCloser(std::function<void()> WhileUp, Key Closing)
    : whileUp_(std::move(WhileUp)), closing_(Closing), watch_(std::make_unique<Watch>(*this))
{
}

// Defined after Watch, because destroying it through watch_ needs the complete type.
UserInput::ErrorBoxCloser::~ErrorBoxCloser() = default;
