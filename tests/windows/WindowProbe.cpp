// Tells what a window of another program shows, read through the Windows
// API as assistive tools read it: WindowProbe "CAPTION" [--names] prints one
// line of JSON with the window's place, its controls, the focus and any
// message box of the same program; with --names also each control's name
// and role as Microsoft Active Accessibility gives them to screen readers.
// A window too busy to answer is reported so. Coordinates are physical
// pixels, at any DPI.
// WindowProbe --live-regions prints the handle of each window that announces
// a change of its live region, as a screen reader hears of it, until killed.
// WindowProbe --clipboard prints the clipboard's text as a program pastes it.
// WindowProbe --post-in-pause EDIT PANEL waits for the panel's text to change
// and then posts to the edit box what another program could post while the
// window pauses: see PostInPause.

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& Text)
{
    if (Text.empty())
        return {};
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), nullptr, 0, nullptr, nullptr);
    std::string Result(Size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), int(Text.size()), Result.data(), Size, nullptr, nullptr);
    return Result;
}

std::string Json(const std::string& Text)
{
    std::string Out = "\"";
    for (unsigned char C : Text) {
        if (C == '"' || C == '\\')
            Out += '\\', Out += char(C);
        else if (C < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\u%04x", C);
            Out += Escape;
        } else
            Out += char(C);
    }
    return Out + "\"";
}

bool Busy = false;
bool WithNames = false;

// What a screen reader hears for a control: its name and its role.
std::string Spoken(HWND Control)
{
    IAccessible* Object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Control, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&Object))))
        return "null";
    VARIANT Self;
    VariantInit(&Self);
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Name = nullptr;
    std::string Out = "{\"name\":";
    if (Object->get_accName(Self, &Name) == S_OK && Name)
        Out += Json(Utf8(std::wstring(Name, SysStringLen(Name))));
    else
        Out += "null";
    SysFreeString(Name);
    VARIANT Role;
    VariantInit(&Role);
    Out += ",\"role\":";
    Out += Object->get_accRole(Self, &Role) == S_OK && Role.vt == VT_I4 ? std::to_string(Role.lVal) : "null";
    Object->Release();
    return Out + "}";
}

// The text of a window, asked for with a time limit: a program too busy to
// answer is reported so, not waited for.
std::string TextOf(HWND Window)
{
    DWORD_PTR Length = 0;
    if (!SendMessageTimeoutW(Window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 500, &Length)) {
        Busy = true;
        return {};
    }
    std::wstring Text(Length + 1, L'\0');
    DWORD_PTR Read = 0;
    SendMessageTimeoutW(Window, WM_GETTEXT, Length + 1, reinterpret_cast<LPARAM>(Text.data()), SMTO_ABORTIFHUNG, 500,
                        &Read);
    Text.resize(Read);
    return Utf8(Text);
}

std::string ClassOf(HWND Window)
{
    wchar_t Name[64] = {};
    GetClassNameW(Window, Name, 64);
    return Utf8(Name);
}

std::string RectOf(HWND Window, HWND Parent)
{
    RECT R;
    GetWindowRect(Window, &R);
    if (Parent)
        MapWindowPoints(nullptr, Parent, reinterpret_cast<POINT*>(&R), 2);
    char Out[96];
    std::snprintf(Out, sizeof Out, "[%ld,%ld,%ld,%ld]", R.left, R.top, R.right - R.left, R.bottom - R.top);
    return Out;
}

std::string Children(HWND Parent, HWND Focus, HWND Capture)
{
    std::vector<HWND> Found;
    EnumChildWindows(
        Parent,
        [](HWND Child, LPARAM List) {
            reinterpret_cast<std::vector<HWND>*>(List)->push_back(Child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Found));
    std::string Out = "[";
    for (HWND Child : Found) {
        const LONG Style = GetWindowLongW(Child, GWL_STYLE);
        DWORD_PTR State = 0;
        const std::string Class = ClassOf(Child);
        if (Class == "Button")
            SendMessageTimeoutW(Child, BM_GETSTATE, 0, 0, SMTO_ABORTIFHUNG, 500, &State);
        if (Out.size() > 1)
            Out += ",";
        Out += "{\"class\":" + Json(Class) + ",\"text\":" + Json(TextOf(Child)) + ",\"rect\":" + RectOf(Child, Parent)
            + ",\"focused\":" + (Child == Focus ? "true" : "false") + ",\"captured\":"
            + (Child == Capture ? "true" : "false") + ",\"pushed\":" + ((State & BST_PUSHED) ? "true" : "false")
            + ",\"icon\":" + ((Class == "Static" && (Style & SS_TYPEMASK) == SS_ICON) ? "true" : "false")
            + ",\"tabstop\":" + ((Style & WS_TABSTOP) ? "true" : "false")
            + ",\"handle\":" + std::to_string(reinterpret_cast<UINT_PTR>(Child))
            + (WithNames ? ",\"spoken\":" + Spoken(Child) : std::string()) + "}";
    }
    return Out + "]";
}

std::string ClientOrigin(HWND Window)
{
    POINT Origin{0, 0};
    ClientToScreen(Window, &Origin);
    char Out[48];
    std::snprintf(Out, sizeof Out, "[%ld,%ld]", Origin.x, Origin.y);
    return Out;
}

void CALLBACK LiveRegionChanged(HWINEVENTHOOK, DWORD, HWND Window, LONG, LONG, DWORD, DWORD)
{
    std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(Window)));
    std::fflush(stdout);
}

int ListenToLiveRegions()
{
    SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, LiveRegionChanged, 0, 0,
                    WINEVENT_OUTOFCONTEXT);
    std::printf("listening\n");
    std::fflush(stdout);
    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0)
        DispatchMessageW(&Message);
    return 0;
}

int PrintClipboard()
{
    std::string Text;
    if (OpenClipboard(nullptr)) {
        if (const HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* Wide = static_cast<const wchar_t*>(GlobalLock(Data))) {
                Text = Utf8(Wide);
                GlobalUnlock(Data);
            }
        }
        CloseClipboard();
    }
    std::printf("%s\n", Json(Text).c_str());
    return 0;
}

HWND HandleOf(const wchar_t* Number)
{
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(Number, nullptr, 10)));
}

// Input at the edges of the ranges a pause holds back (a key down of Delete
// is the first of the keys' messages, a Unicode character the last, a mouse
// move and a horizontal wheel the mouse's first and last, a mouse move and
// an X button's double click over the frame its first and last), between
// two selections, which are no input and come through. Once the second is
// made, prints the box's text, or null if the window went first. Says
// "waiting" first, once it knows the panel's text before the pause.
int PostInPause(HWND Edit, HWND Panel)
{
    const std::string Before = TextOf(Panel);
    std::printf("waiting\n");
    std::fflush(stdout);
    while (IsWindow(Panel) && TextOf(Panel) == Before)
        Sleep(5);
    const HWND Form = GetAncestor(Edit, GA_ROOT);
    PostMessageW(Edit, EM_SETSEL, 0, 0);
    PostMessageW(Edit, WM_KEYDOWN, VK_DELETE, 1);
    PostMessageW(Edit, WM_UNICHAR, L'9', 0);
    PostMessageW(Edit, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    PostMessageW(Edit, WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(2, 2));
    PostMessageW(Form, WM_NCMOUSEMOVE, HTCLOSE, 0);
    PostMessageW(Form, WM_NCXBUTTONDBLCLK, MAKEWPARAM(HTCAPTION, XBUTTON1), 0);
    PostMessageW(Edit, EM_SETSEL, 1, 1);
    DWORD_PTR Selection = 0;
    while (IsWindow(Edit) && Selection != MAKELONG(1, 1)) {
        SendMessageTimeoutW(Edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 500, &Selection);
        Sleep(5);
    }
    std::printf("%s\n", IsWindow(Edit) ? Json(TextOf(Edit)).c_str() : "null");
    return 0;
}

struct Search {
    DWORD Thread;
    HWND Box;
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: WindowProbe CAPTION [--names]\n");
        return 2;
    }
    if (lstrcmpW(argv[1], L"--live-regions") == 0)
        return ListenToLiveRegions();
    if (lstrcmpW(argv[1], L"--clipboard") == 0)
        return PrintClipboard();
    if (lstrcmpW(argv[1], L"--post-in-pause") == 0 && argc == 4)
        return PostInPause(HandleOf(argv[2]), HandleOf(argv[3]));
    WithNames = argc > 2 && lstrcmpW(argv[2], L"--names") == 0;
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const HWND Window = FindWindowW(nullptr, argv[1]);
    if (!Window) {
        std::printf("{\"window\":null}\n");
        return 0;
    }
    const DWORD Thread = GetWindowThreadProcessId(Window, nullptr);
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    GetGUIThreadInfo(Thread, &Info);

    // A message box of the same program: a dialog window of its thread.
    Search Box{Thread, nullptr};
    EnumWindows(
        [](HWND Candidate, LPARAM Data) {
            auto* S = reinterpret_cast<Search*>(Data);
            if (GetWindowThreadProcessId(Candidate, nullptr) == S->Thread && IsWindowVisible(Candidate)
                && ClassOf(Candidate) == "#32770") {
                S->Box = Candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&Box));

    std::string Out = "{\"window\":{\"rect\":" + RectOf(Window, nullptr) + ",\"client\":" + ClientOrigin(Window)
        + ",\"caption\":" + Json(TextOf(Window)) + ",\"active\":" + (Info.hwndActive == Window ? "true" : "false")
        + ",\"controls\":" + Children(Window, Info.hwndFocus, Info.hwndCapture) + "}";
    if (Box.Box)
        Out += ",\"box\":{\"caption\":" + Json(TextOf(Box.Box)) + ",\"client\":" + ClientOrigin(Box.Box)
            + ",\"owner\":" + (GetWindow(Box.Box, GW_OWNER) == Window ? "true" : "false")
            + ",\"controls\":" + Children(Box.Box, Info.hwndFocus, Info.hwndCapture) + "}";
    else
        Out += ",\"box\":null";
    Out += std::string(",\"busy\":") + (Busy ? "true" : "false") + "}";
    std::printf("%s\n", Out.c_str());
    return 0;
}
