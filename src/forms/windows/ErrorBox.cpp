// The error box: the system's own message box, its text on one line no
// wider than the box may be on the monitor of the window it belongs to.

#include "Unicode.h"
#include "forms/ErrorMessage.h"
#include "forms/Toolkit.h"

#include <windows.h>

namespace {

// What the box adds around its text at 96 dpi, generously: its frame, its
// margins and the stop icon.
constexpr int BoxChrome = 120;

// Measures texts as the box sets them: in the system's message font at
// the DPI of the window the box belongs to.
class MessageFont {
public:
    explicit MessageFont(int Dpi) : dc_(GetDC(nullptr))
    {
        NONCLIENTMETRICSW Metrics{};
        Metrics.cbSize = sizeof Metrics;
        if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0, UINT(Dpi)))
            SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
        font_ = CreateFontIndirectW(&Metrics.lfMessageFont);
        previous_ = SelectObject(dc_, font_);
    }

    ~MessageFont()
    {
        SelectObject(dc_, previous_);
        DeleteObject(font_);
        ReleaseDC(nullptr, dc_);
    }

    MessageFont(const MessageFont&) = delete;
    MessageFont& operator=(const MessageFont&) = delete;

    int Width(const std::string& Text) const
    {
        const std::wstring Wide = ::Wide(Text);
        SIZE Extent{};
        GetTextExtentPoint32W(dc_, Wide.c_str(), int(Wide.size()), &Extent);
        return Extent.cx;
    }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

int WorkAreaWidth(HWND Window)
{
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    return Monitor.rcWork.right - Monitor.rcWork.left;
}

} // namespace

void Toolkit::ShowErrorBox(const std::string& Caption, const std::string& Text)
{
    const HWND Active = GetActiveWindow();
    const int Dpi = Active ? int(GetDpiForWindow(Active)) : int(GetDpiForSystem());
    const MessageFont Font(Dpi);
    const int MaxTextWidth = MaxErrorBoxWidth(WorkAreaWidth(Active)) - MulDiv(BoxChrome, Dpi, 96);
    const std::string Shown
        = FittedInTheMiddle(Text, MaxTextWidth, [&Font](const std::string& T) { return Font.Width(T); });
    MessageBoxW(Active, Wide(Shown).c_str(), Wide(Caption).c_str(), MB_OK | MB_ICONSTOP | MB_APPLMODAL);
    if (Active && IsWindow(Active))
        SetActiveWindow(Active);
}
