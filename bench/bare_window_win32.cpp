// The yardstick on Windows: the least a Windows API program shows, one
// label in a window.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_DESTROY) {
        // Posting WM_QUIT makes GetMessageW return 0, which ends the loop in main; without it the
        // process would outlive its closed window.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, W, L);
}

} // namespace

int main()
{
    WNDCLASSW Class{};
    Class.lpfnWndProc = Procedure;
    Class.hInstance = GetModuleHandleW(nullptr);
    // A system colour is passed in place of a brush as its index plus one, so that index 0 does
    // not read as a null brush.
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"BareWindow";
    RegisterClassW(&Class);
    const HWND Window = CreateWindowW(L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 192, 114, 540, 244,
                                      nullptr, nullptr, Class.hInstance, nullptr);
    CreateWindowW(L"STATIC", L"Kleiner Zorbix", WS_CHILD | WS_VISIBLE, 8, 8, 200, 16, Window, nullptr, Class.hInstance,
                  nullptr);
    MSG Message;
    // GetMessageW returns -1 on failure, so the test is for above zero, not just nonzero.
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return 0;
}
