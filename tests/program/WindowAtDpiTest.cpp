// The drill's window on Windows at the DPI the system runs at (the test runs
// at 192 dpi, twice the design's 96): every control at its described place
// scaled by the same factor, every caption fits its control, and all of it
// inside the client area.

#include "forms/Application.h"
#include "mZorbix.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

// The panel's widest verdict, from the facts every test shares.
std::string WidestVerdict()
{
    std::ifstream File(ZORBIX_DRILL_FACTS);
    std::stringstream Facts;
    Facts << File.rdbuf();
    std::smatch Wrong;
    const std::string Text = Facts.str();
    if (!std::regex_search(Text, Wrong, std::regex(R"re("wrong"\s*:\s*"([^"]*)")re")))
        throw std::runtime_error("no verdict in the facts");
    return std::regex_replace(Wrong[1].str(), std::regex("%1"), "273");
}

class WindowAtDpi : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // What the program's manifest declares.
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        Application.Initialize();
        Application.CreateForm(Form1);
    }

    static int Dpi() { return static_cast<int>(GetDpiForWindow(Form1->Handle())); }
    static int Scaled(int Length, int ToDpi = Dpi()) { return MulDiv(Length, ToDpi, Form1Description().PixelsPerInch); }

    // What Windows sends when the window is moved to a monitor of another
    // DPI, with the outer rectangle it suggests there.
    static void MoveToMonitorAt(int NewDpi)
    {
        RECT Suggested{ 0, 0, Scaled(Form1Description().Width, NewDpi), Scaled(Form1Description().Height, NewDpi) };
        SendMessageW(Form1->Handle(), WM_DPICHANGED, MAKEWPARAM(NewDpi, NewDpi), reinterpret_cast<LPARAM>(&Suggested));
    }

    static TControl& Control(const std::string& Name)
    {
        for (const auto& C : Form1->Controls())
            if (C->Name() == Name)
                return *C;
        throw std::runtime_error("no control " + Name);
    }

    static SIZE CaptionExtent(TControl& C)
    {
        const HWND Window = C.Handle();
        const HDC Dc = GetDC(Window);
        const HGDIOBJ Previous = SelectObject(Dc, reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0)));
        wchar_t Text[256] = {};
        const int Length = GetWindowTextW(Window, Text, 256);
        SIZE Extent{};
        GetTextExtentPoint32W(Dc, Text, Length, &Extent);
        SelectObject(Dc, Previous);
        ReleaseDC(Window, Dc);
        return Extent;
    }
};

TEST_F(WindowAtDpi, RunsAtTheRequestedDpi)
{
    const char* Expected = std::getenv("ZORBIX_EXPECTED_DPI");
    ASSERT_NE(Expected, nullptr);
    EXPECT_EQ(Dpi(), std::atoi(Expected));
    RECT Outer;
    GetWindowRect(Form1->Handle(), &Outer);
    EXPECT_EQ(Outer.right - Outer.left, Scaled(Form1Description().Width));
    EXPECT_EQ(Outer.bottom - Outer.top, Scaled(Form1Description().Height));
}

TEST_F(WindowAtDpi, EveryControlAtItsScaledPlaceInsideTheClientArea)
{
    RECT Client;
    GetClientRect(Form1->Handle(), &Client);
    for (const ControlDescription& D : Form1Description().Controls) {
        SCOPED_TRACE(D.Name);
        const TRect R = Control(D.Name).BoundsRect();
        EXPECT_EQ(R.Left, Scaled(D.Left));
        EXPECT_EQ(R.Top, Scaled(D.Top));
        if (D.Kind != ControlKind::Label) { // a label takes its caption's size
            EXPECT_EQ(R.Width, Scaled(D.Width));
            EXPECT_EQ(R.Height, Scaled(D.Height));
        }
        EXPECT_LE(R.Left + R.Width, Client.right);
        EXPECT_LE(R.Top + R.Height, Client.bottom);
    }
}

TEST_F(WindowAtDpi, EveryCaptionFits)
{
    Form1->PnAnzeige->SetCaption(WidestVerdict());
    for (const ControlDescription& D : Form1Description().Controls) {
        if (D.Kind == ControlKind::Edit)
            continue;
        SCOPED_TRACE(D.Name);
        TControl& C = Control(D.Name);
        const SIZE Text = CaptionExtent(C);
        const TRect R = C.BoundsRect();
        EXPECT_GE(R.Width, Text.cx);
        EXPECT_GE(R.Height, Text.cy);
        // The fonts grew with the DPI: the text is about twice as tall.
        EXPECT_GE(Text.cy, Scaled(11));
    }
}

TEST_F(WindowAtDpi, MovedToAMonitorOfAnotherDpiTheWindowRescales)
{
    const int Here = Dpi();
    const int Font = CaptionExtent(*Form1->BtEnde).cy;
    for (const int There : { 96, 144 }) {
        SCOPED_TRACE(There);
        MoveToMonitorAt(There);
        RECT Outer;
        GetWindowRect(Form1->Handle(), &Outer);
        EXPECT_EQ(Outer.right - Outer.left, Scaled(Form1Description().Width, There));
        for (const ControlDescription& D : Form1Description().Controls) {
            SCOPED_TRACE(D.Name);
            const TRect R = Control(D.Name).BoundsRect();
            EXPECT_EQ(R.Left, Scaled(D.Left, There));
            EXPECT_EQ(R.Top, Scaled(D.Top, There));
        }
        EXPECT_LT(CaptionExtent(*Form1->BtEnde).cy, Font);
    }
    MoveToMonitorAt(Here);
    EXPECT_EQ(CaptionExtent(*Form1->BtEnde).cy, Font);
}

} // namespace
