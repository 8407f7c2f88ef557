// The drill's window on Windows at the DPI the system runs at (the test runs
// at 192 dpi, twice the design's 96): every control at its designed place
// scaled by the same factor, every caption fits its control, and all of it
// inside the client area. The test carries the program's resources (its
// icon, its manifest), as the program does.

#include "DrillFacts.h"
#include "UserInput.h"
#include "forms/Application.h"
#include "forms/ErrorMessage.h"
#include "forms/Toolkit.h"
#include "forms/windows/Native.h"
#include "mZorbix.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class WindowAtDpi : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // What the program's manifest declares.
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        Application.Initialize();
        Application.CreateForm(Form1);
    }

    static int Dpi() { return static_cast<int>(GetDpiForWindow(NativeWindow(*Form1))); }
    static int Scaled(int Length, int ToDpi = Dpi()) { return MulDiv(Length, ToDpi, DrillFacts::PixelsPerInch()); }

    // What Windows sends when the window is moved to a monitor of another
    // DPI, with the outer rectangle it suggests there.
    static void MoveToMonitorAt(int NewDpi)
    {
        RECT Suggested{0, 0, Scaled(DrillFacts::OuterGeometry().Width, NewDpi),
                       Scaled(DrillFacts::OuterGeometry().Height, NewDpi)};
        SendMessageW(NativeWindow(*Form1), WM_DPICHANGED, MAKEWPARAM(NewDpi, NewDpi),
                     reinterpret_cast<LPARAM>(&Suggested));
    }

    static TControl& Control(const std::string& Name)
    {
        for (const auto& C : Form1->Controls())
            if (C->Name() == Name)
                return *C;
        throw std::runtime_error("no control " + Name);
    }

    // The caption as the control lays it out in its own area: a label
    // breaks it into lines where it is too narrow, the others keep one line.
    static SIZE LaidOut(TControl& C, bool Breaks)
    {
        const HWND Window = NativeControl(C);
        const HDC Dc = GetDC(Window);
        const HGDIOBJ Previous = SelectObject(Dc, reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0)));
        wchar_t Text[256] = {};
        const int Length = GetWindowTextW(Window, Text, 256);
        RECT Area{0, 0, C.BoundsRect().Width, 0};
        DrawTextW(Dc, Text, Length, &Area,
                  DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (Breaks ? DT_WORDBREAK : DT_SINGLELINE));
        SelectObject(Dc, Previous);
        ReleaseDC(Window, Dc);
        return {Area.right, Area.bottom};
    }

    // A window's client area as the screen shows it now: the form's unless told.
    static std::vector<std::uint32_t> ClientOnScreen(HWND Window = NativeWindow(*Form1))
    {
        RECT Client;
        GetClientRect(Window, &Client);
        POINT Origin{0, 0};
        ClientToScreen(Window, &Origin);
        const HDC Screen = GetDC(nullptr);
        const HDC Memory = CreateCompatibleDC(Screen);
        BITMAPINFO Info{};
        Info.bmiHeader = {sizeof(BITMAPINFOHEADER), Client.right, -Client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* Bits = nullptr;
        const HBITMAP Bitmap = CreateDIBSection(Screen, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
        const HGDIOBJ Previous = SelectObject(Memory, Bitmap);
        BitBlt(Memory, 0, 0, Client.right, Client.bottom, Screen, Origin.x, Origin.y, SRCCOPY);
        const auto* Pixels = static_cast<const std::uint32_t*>(Bits);
        std::vector<std::uint32_t> Picture(Pixels, Pixels + std::size_t(Client.right) * std::size_t(Client.bottom));
        SelectObject(Memory, Previous);
        DeleteObject(Bitmap);
        DeleteDC(Memory);
        ReleaseDC(nullptr, Screen);
        return Picture;
    }

    static void Settle()
    {
        UserInput::WaitFor([] { return false; }, 300);
    }

    static SIZE CaptionExtent(TControl& C)
    {
        const HWND Window = NativeControl(C);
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

// The window shows the program's own icon, which the program file carries.
TEST_F(WindowAtDpi, TheWindowShowsTheProgramsIcon)
{
    const auto Shown = reinterpret_cast<HICON>(GetClassLongPtrW(NativeWindow(*Form1), GCLP_HICON));
    const HICON Own = LoadIconA(GetModuleHandleW(nullptr), TheProgram.Icon.c_str());
    ASSERT_NE(Own, nullptr);
    EXPECT_EQ(Shown, Own);
}

TEST_F(WindowAtDpi, RunsAtTheRequestedDpi)
{
    const char* Expected = std::getenv("ZORBIX_EXPECTED_DPI");
    ASSERT_NE(Expected, nullptr);
    EXPECT_EQ(Dpi(), std::atoi(Expected));
    RECT Outer;
    GetWindowRect(NativeWindow(*Form1), &Outer);
    EXPECT_EQ(Outer.right - Outer.left, Scaled(DrillFacts::OuterGeometry().Width));
    EXPECT_EQ(Outer.bottom - Outer.top, Scaled(DrillFacts::OuterGeometry().Height));
}

TEST_F(WindowAtDpi, EveryControlAtItsScaledPlaceInsideTheClientArea)
{
    RECT Client;
    GetClientRect(NativeWindow(*Form1), &Client);
    for (const ControlDescription& D : Form1Description().Controls) {
        SCOPED_TRACE(D.Name);
        const TRect R = Control(D.Name).BoundsRect();
        const TRect Designed = DrillFacts::Place(D.Name);
        EXPECT_EQ(R.Left, Scaled(Designed.Left));
        EXPECT_EQ(R.Top, Scaled(Designed.Top));
        if (D.Kind != ControlKind::Label) { // a label takes its caption's size
            EXPECT_EQ(R.Width, Scaled(Designed.Width));
            EXPECT_EQ(R.Height, Scaled(Designed.Height));
        }
        EXPECT_LE(R.Left + R.Width, Client.right);
        EXPECT_LE(R.Top + R.Height, Client.bottom);
    }
}

// The labels lie beneath the other controls: where a label's box meets
// one's (the times sign's and the first factor's share a column), the box
// is drawn whole, and a screen reader, which walks the child windows from
// the top, meets the task and the answer before the signs and the text.
TEST_F(WindowAtDpi, LabelsLieBeneathTheOtherControls)
{
    bool LabelSeen = false;
    for (HWND Child = GetWindow(NativeWindow(*Form1), GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        for (const ControlDescription& D : Form1Description().Controls)
            if (NativeControl(Control(D.Name)) == Child) {
                EXPECT_TRUE(D.Kind == ControlKind::Label || !LabelSeen) << D.Name << " lies beneath a label";
                LabelSeen = LabelSeen || D.Kind == ControlKind::Label;
            }
    EXPECT_TRUE(LabelSeen);
}

// What each control hands out as its font, as a screen's text is drawn in
// it: the designed character height scaled to the DPI, bold where designed.
TEST_F(WindowAtDpi, EveryControlShowsItsDesignedFont)
{
    for (const ControlDescription& D : Form1Description().Controls) {
        SCOPED_TRACE(D.Name);
        const auto Font = reinterpret_cast<HFONT>(SendMessageW(NativeControl(Control(D.Name)), WM_GETFONT, 0, 0));
        LOGFONTW Shown{};
        ASSERT_EQ(GetObjectW(Font, sizeof Shown, &Shown), int(sizeof Shown));
        const DrillFacts::FontFact Designed = DrillFacts::Font(D.Name);
        EXPECT_EQ(std::abs(Shown.lfHeight), Scaled(Designed.Pixels));
        EXPECT_EQ(Shown.lfWeight >= FW_BOLD, Designed.Bold);
        // Upright, at the typeface's own width.
        EXPECT_EQ(Shown.lfWidth, 0);
        EXPECT_EQ(Shown.lfEscapement, 0);
        EXPECT_EQ(Shown.lfOrientation, 0);
    }
}

TEST_F(WindowAtDpi, EveryCaptionFits)
{
    Form1->PnAnzeige->SetCaption(DrillFacts::Wrong(273)); // the widest verdict
    for (const ControlDescription& D : Form1Description().Controls) {
        if (D.Kind == ControlKind::Edit)
            continue;
        SCOPED_TRACE(D.Name);
        TControl& C = Control(D.Name);
        const SIZE Text = LaidOut(C, D.Kind == ControlKind::Label);
        // Inside the control's own area: what a frame would take is not room for text.
        RECT Area;
        GetClientRect(NativeControl(C), &Area);
        EXPECT_GE(Area.right, Text.cx);
        EXPECT_GE(Area.bottom, Text.cy);
        // The fonts grew with the DPI: the text is about twice as tall.
        EXPECT_GE(Text.cy, Scaled(11));
    }
}

// Wherever no control covers it, the form shows its colour, the system's
// button face, in every colour scheme.
TEST_F(WindowAtDpi, TheFormShowsItsColourAroundTheControls)
{
    Form1->Show();
    const HWND Form = NativeWindow(*Form1);
    RedrawWindow(Form, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT Client;
    GetClientRect(Form, &Client);
    const int Width = Client.right, Height = Client.bottom;
    const std::vector<std::uint32_t> Shown = ClientOnScreen();
    std::vector<bool> Covered(Shown.size());
    for (const auto& C : Form1->Controls()) {
        const TRect R = C->BoundsRect();
        for (int Y = std::max(R.Top, 0); Y < std::min(R.Top + R.Height, Height); ++Y)
            for (int X = std::max(R.Left, 0); X < std::min(R.Left + R.Width, Width); ++X)
                Covered[std::size_t(Y * Width + X)] = true;
    }
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    const std::uint32_t Expected
        = std::uint32_t(GetRValue(Face)) << 16 | std::uint32_t(GetGValue(Face)) << 8 | GetBValue(Face);
    std::size_t Uncovered = 0, Other = 0;
    for (std::size_t I = 0; I < Shown.size(); ++I)
        if (!Covered[I]) {
            ++Uncovered;
            Other += (Shown[I] & 0xFFFFFF) != Expected;
        }
    EXPECT_GT(Uncovered, 0U);
    EXPECT_EQ(Other, 0U);
}

// Only the edit boxes are sunken into the form: no other control has a
// frame of its own around its face.
TEST_F(WindowAtDpi, OnlyTheEditBoxesHaveAFrame)
{
    for (const ControlDescription& D : Form1Description().Controls) {
        SCOPED_TRACE(D.Name);
        RECT Outer;
        RECT Inner;
        GetWindowRect(NativeControl(Control(D.Name)), &Outer);
        GetClientRect(NativeControl(Control(D.Name)), &Inner);
        const bool Framed = Outer.right - Outer.left != Inner.right || Outer.bottom - Outer.top != Inner.bottom;
        EXPECT_EQ(Framed, D.Kind == ControlKind::Edit);
    }
}

// The verdict on the screen is drawn in the panel's font, centred: its ink
// as wide as that font makes the text, and about as tall.
TEST_F(WindowAtDpi, ThePanelDrawsItsVerdictInItsFont)
{
    Form1->Show();
    Form1->PnAnzeige->SetCaption(DrillFacts::Right()); // no blank at either end, which has no ink
    const HWND Panel = NativeControl(*Form1->PnAnzeige);
    UpdateWindow(Panel);
    RECT Area;
    GetClientRect(Panel, &Area);
    const std::vector<std::uint32_t> Shown = ClientOnScreen(Panel);
    // Inside the bevel, whatever differs from the face is ink.
    const std::uint32_t Face = Shown[std::size_t(Area.right) + 1];
    LONG Left = Area.right, Right = 0, Top = Area.bottom, Bottom = 0;
    for (LONG Y = 1; Y < Area.bottom - 1; ++Y)
        for (LONG X = 1; X < Area.right - 1; ++X)
            if (Shown[std::size_t(Y) * std::size_t(Area.right) + std::size_t(X)] != Face) {
                Left = std::min(Left, X), Right = std::max(Right, X + 1);
                Top = std::min(Top, Y), Bottom = std::max(Bottom, Y + 1);
            }
    const SIZE Text = LaidOut(*Form1->PnAnzeige, false);
    EXPECT_LE(Right - Left, Text.cx);
    EXPECT_GE(Right - Left, Text.cx - Scaled(4));
    EXPECT_LE(Bottom - Top, Text.cy);
    EXPECT_GE(Bottom - Top, Text.cy / 2);
    EXPECT_LE(std::abs((Left + Right) - Area.right), Scaled(2));
}

TEST_F(WindowAtDpi, MovedToAMonitorOfAnotherDpiTheWindowRescales)
{
    const int Here = Dpi();
    const int Font = CaptionExtent(*Form1->BtEnde).cy;
    for (const int There : {96, 144}) {
        SCOPED_TRACE(There);
        MoveToMonitorAt(There);
        RECT Outer;
        GetWindowRect(NativeWindow(*Form1), &Outer);
        EXPECT_EQ(Outer.right - Outer.left, Scaled(DrillFacts::OuterGeometry().Width, There));
        for (const ControlDescription& D : Form1Description().Controls) {
            SCOPED_TRACE(D.Name);
            const TRect R = Control(D.Name).BoundsRect();
            const TRect Designed = DrillFacts::Place(D.Name);
            EXPECT_EQ(R.Left, Scaled(Designed.Left, There));
            EXPECT_EQ(R.Top, Scaled(Designed.Top, There));
        }
        EXPECT_LT(CaptionExtent(*Form1->BtEnde).cy, Font);
    }
    MoveToMonitorAt(Here);
    EXPECT_EQ(CaptionExtent(*Form1->BtEnde).cy, Font);
}

// After a move to a monitor of another DPI every control is drawn anew:
// the screen shows what a full redraw from scratch shows.
TEST_F(WindowAtDpi, ADpiChangeLeavesNoStalePicture)
{
    const int Here = Dpi();
    Form1->Show();
    // A right answer, and the focus on the button: no blinking caret in the pictures.
    Form1->EdErgebnis->SetText(std::to_string(std::stoi(Form1->EdZahl1->Text()) * std::stoi(Form1->EdZahl2->Text())));
    Form1->BtEnde->SetFocus();
    Settle();
    for (const int There : {144, 96, Here}) {
        SCOPED_TRACE(There);
        MoveToMonitorAt(There);
        Settle();
        const std::vector<std::uint32_t> AfterTheChange = ClientOnScreen();
        RedrawWindow(NativeWindow(*Form1), nullptr, nullptr,
                     RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Settle();
        const std::vector<std::uint32_t> Redrawn = ClientOnScreen();
        ASSERT_EQ(AfterTheChange.size(), Redrawn.size());
        std::size_t Differing = 0;
        for (std::size_t I = 0; I < Redrawn.size(); ++I)
            Differing += AfterTheChange[I] != Redrawn[I];
        EXPECT_EQ(Differing, 0U);
    }
}

// At any DPI a pasted novel leaves an error box that fits a laptop's
// screen, the box's own words whole at its end.
TEST_F(WindowAtDpi, TheErrorBoxFitsTheScreen)
{
    Form1->Show();
    UserInput::ErrorBoxCloser Boxes;
    std::string Words;
    for (int I = 0; I < 700; ++I)
        Words += "zwei mal drei ";
    for (const std::string& Pasted : {std::string(10000, '9'), Words}) {
        if (!Form1->EdErgebnis->Focused())
            UserInput::Press(UserInput::Key::Tab);
        UserInput::Press(UserInput::Key::Home);
        UserInput::Press(UserInput::Key::ShiftEnd);
        UserInput::Paste(Pasted);
        const int Seen = Boxes.Count();
        UserInput::Press(UserInput::Key::Tab); // the check, and the box
        ASSERT_TRUE(UserInput::WaitFor([&Boxes, Seen] { return Boxes.Count() > Seen; }));
        EXPECT_LE(Boxes.Last().Width, MaxErrorBoxWidth(Boxes.Last().WorkAreaWidth));
        const std::string Own = DrillFacts::NotANumber("").substr(2);
        EXPECT_EQ(Boxes.Last().Text.substr(Boxes.Last().Text.size() - Own.size()), Own);
    }
}

} // namespace
