// The drill's window as a user meets it, through the class library's API
// and real input, on every implementation.

#include "DrillFacts.h"
#include "DrillWindow.h"
#include "NamedRows.h"
#include "RecordingSleep.h"
#include "forms/Application.h"
#include "runtime/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

// A failing row names its control, not the description's bytes.
void PrintTo(const ControlDescription& D, std::ostream* Out)
{
    *Out << D.Name;
}

namespace {

using UserInput::Key;

class MainWindow : public testing::Test {
protected:
    void SetUp() override { RecordingSleep::Reset(); }
};

TControl& ControlNamed(const std::string& Name)
{
    for (const auto& C : Form1->Controls())
        if (C->Name() == Name)
            return *C;
    throw std::runtime_error("no control " + Name);
}

std::string CaptionOf(TControl& Control)
{
    return Control.GetTextBuf();
}

TEST_F(MainWindow, ShowsItsCaptionAndTheExplanation)
{
    DrillWindow W;
    EXPECT_EQ(W.Form().Caption(), DrillFacts::Caption());
    EXPECT_EQ(W.Form().LbErklaerung->Caption(), DrillFacts::Explanation());
    EXPECT_EQ(W.Form().BtEnde->Caption(), DrillFacts::ButtonCaption());
}

class ControlAsDesigned : public MainWindow, public testing::WithParamInterface<ControlDescription> {};

TEST_P(ControlAsDesigned, StandsWhereDesignedShowingItsCaption)
{
    const ControlDescription& D = GetParam();
    DrillWindow W;
    TControl& Control = ControlNamed(D.Name);
    const TRect R = Control.BoundsRect();
    const TRect Designed = DrillFacts::Place(D.Name);
    EXPECT_EQ(R.Left, Designed.Left);
    EXPECT_EQ(R.Top, Designed.Top);
    if (D.Kind == ControlKind::Label) {
        // A label takes its caption's size: a line of text, as wide as it.
        EXPECT_GT(R.Width, int(D.Caption.size()));
        EXPECT_GE(R.Height, 11);
        EXPECT_LE(R.Height, D.Height + 4);
    } else {
        EXPECT_EQ(R.Width, Designed.Width);
        EXPECT_EQ(R.Height, Designed.Height);
    }
    if (D.Kind != ControlKind::Edit || D.Name == "EdErgebnis") { // the factor boxes already show the first task
        EXPECT_EQ(CaptionOf(Control), D.Caption);
    }
}

INSTANTIATE_TEST_SUITE_P(Form1, ControlAsDesigned, testing::ValuesIn(Form1Description().Controls),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(MainWindow, StartsWithTheFocusInTheEmptyAnswerBoxAndATask)
{
    DrillWindow W;
    EXPECT_EQ(W.Focus(), "EdErgebnis");
    EXPECT_EQ(W.Answer(), "");
    EXPECT_EQ(W.PanelText(), "");
    EXPECT_GT(W.Product(), 0);
}

// Tab and Shift+Tab lead only between the answer box and the button.
TEST_F(MainWindow, TabMovesOnlyBetweenAnswerAndButton)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    const std::vector<std::pair<Key, std::string>> Steps
        = {{Key::Tab, "BtEnde"}, {Key::Tab, "EdErgebnis"}, {Key::ShiftTab, "BtEnde"}, {Key::ShiftTab, "EdErgebnis"}};
    for (const auto& [Pressed, Focus] : Steps) {
        UserInput::Press(Pressed);
        EXPECT_EQ(W.Focus(), Focus);
    }
}

TEST_F(MainWindow, TabIntoAnswerSelectsItsText)
{
    DrillWindow W;
    W.TypeAnswer("56");
    UserInput::Press(Key::Tab);
    UserInput::Press(Key::Tab);
    UserInput::Type("7"); // replaces the old answer
    EXPECT_EQ(W.Answer(), "7");
}

TEST_F(MainWindow, AClickFocusesAFactorBoxWhichTakesTypingTheDrillIgnores)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Click(*W.Form().EdZahl2);
    EXPECT_EQ(W.Focus(), "EdZahl2");
    const std::string Task = W.Task();
    UserInput::Type("x");
    UserInput::Click(*W.Form().EdZahl1);
    EXPECT_EQ(W.Focus(), "EdZahl1");
    EXPECT_NE(W.Task(), Task);
    EXPECT_EQ(W.PanelText(), DrillFacts::Right());
}

// The labels, the panel and the window's own background take no focus: a
// click on one leaves the answer box with its answer, unchecked.
TEST_F(MainWindow, AClickOnALabelOrThePanelLeavesTheFocusInTheAnswerBox)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    for (const ControlDescription& D : Form1Description().Controls) {
        if (D.Kind != ControlKind::Label && D.Kind != ControlKind::Panel)
            continue;
        SCOPED_TRACE(D.Name);
        UserInput::Click(ControlNamed(D.Name));
        EXPECT_EQ(W.Focus(), "EdErgebnis");
        EXPECT_EQ(W.PanelText(), "");
    }
    // The client area's corner, where the design puts no control.
    for (const ControlDescription& D : Form1Description().Controls)
        ASSERT_TRUE(D.Left > 2 || D.Top > 2) << D.Name;
    UserInput::ClickForm(W.Form(), 2, 2);
    EXPECT_EQ(W.Focus(), "EdErgebnis");
    EXPECT_EQ(W.PanelText(), "");
}

// The right button is for a context menu: on the button it neither takes
// the focus, which would check the answer, nor clicks, which would end the
// drill.
TEST_F(MainWindow, ARightClickOnTheButtonLeavesTheFocusInTheAnswerBox)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::RightClick(*W.Form().BtEnde);
    UserInput::ProcessMessages();
    EXPECT_EQ(W.Focus(), "EdErgebnis");
    EXPECT_EQ(W.PanelText(), "");
    UserInput::Click(*W.Form().BtEnde);
    EXPECT_EQ(W.PanelText(), DrillFacts::Summary(1, 1));
}

// Each start seeds from the clock; over many starts a first factor of
// 14 to 16 would show if the first task used the later range, and both
// ends of the easier range come up.
TEST_F(MainWindow, FirstTaskComesFromTheEasierRange)
{
    std::set<int> FirstFactors;
    for (int Start = 0; Start < 150; ++Start) {
        DrillWindow W;
        const int Zahl1 = std::stoi(W.Form().EdZahl1->Text());
        const int Zahl2 = std::stoi(W.Form().EdZahl2->Text());
        EXPECT_TRUE(Zahl1 >= 2 && Zahl1 <= 13) << Zahl1;
        EXPECT_TRUE(Zahl2 >= 2 && Zahl2 <= 21) << Zahl2;
        FirstFactors.insert(Zahl1);
        std::this_thread::sleep_for(std::chrono::milliseconds(3)); // a new millisecond, a new seed
    }
    EXPECT_EQ(*FirstFactors.begin(), 2);
    EXPECT_EQ(*FirstFactors.rbegin(), 13);
}

// Whatever the generator held before, the drill starts from a new seed:
// a start after a fixed seed does not draw the task that seed gives.
TEST_F(MainWindow, EachStartSeedsAfresh)
{
    int SameAsTheFixedSeed = 0;
    for (std::uint32_t Seed = 1; Seed <= 3; ++Seed) {
        RandomizeWith(Seed);
        const int First = Random(12) + 2;
        const int Second = Random(20) + 2;
        RandomizeWith(Seed);
        DrillWindow W;
        SameAsTheFixedSeed += W.Task() == std::to_string(First) + "*" + std::to_string(Second);
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EXPECT_LT(SameAsTheFixedSeed, 3);
}

TEST_F(MainWindow, ActivationReachesTheDrillOnce)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Press(Key::Tab);
    const std::string Task = W.Task();
    ASSERT_TRUE(UserInput::SwitchAwayAndBack(W.Form()));
    EXPECT_EQ(W.Task(), Task);
    EXPECT_EQ(W.Focus(), "BtEnde");
    UserInput::Press(Key::Space);
    EXPECT_EQ(W.PanelText(), DrillFacts::Summary(1, 1)); // counts not cleared
}

TEST_F(MainWindow, ClosingEndsWithoutCheckOrSummary)
{
    DrillWindow W;
    W.TypeAnswer("12");
    UserInput::CloseWindow(W.Form());
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(W.PanelText(), "");
    EXPECT_TRUE(RecordingSleep::Calls().empty());
}

} // namespace
