// Summing up and ending the drill, through the class library's API and
// real input, on every implementation.

#include "DrillFacts.h"
#include "DrillWindow.h"
#include "NamedRows.h"
#include "RecordingSleep.h"
#include "forms/Application.h"

#include <gtest/gtest.h>

namespace {

using UserInput::Key;

class Summary : public testing::Test {
protected:
    void SetUp() override { RecordingSleep::Reset(); }
};

TEST_F(Summary, CountsTheRightAnswersOfAll)
{
    DrillWindow W;
    for (bool Right : {true, false, true}) {
        W.TypeAnswer(std::to_string(Right ? W.Product() : W.Product() + 1));
        UserInput::Press(Key::Tab);
    }
    UserInput::Press(Key::Space);
    EXPECT_EQ(W.PanelText(), DrillFacts::Summary(2, 3));
}

TEST_F(Summary, AClickCountsTheWaitingAnswerFirst)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Click(*W.Form().BtEnde);
    EXPECT_EQ(W.PanelText(), DrillFacts::Summary(1, 1));
}

// The summary is painted, then the program pauses four seconds, then the
// window closes and the program ends.
TEST_F(Summary, PausesWithTheSummaryShownThenEnds)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product() + 1));
    UserInput::Press(Key::Tab);
    std::string DuringPause;
    bool EndedDuringPause = true;
    RecordingSleep::SetDuring([&] {
        DuringPause = W.PanelText();
        EndedDuringPause = Application.Terminated();
    });
    UserInput::Press(Key::Space);
    EXPECT_EQ(RecordingSleep::Calls(), std::vector<std::uint32_t>{4000});
    EXPECT_EQ(DuringPause, DrillFacts::Summary(0, 1));
    EXPECT_FALSE(EndedDuringPause);
    EXPECT_TRUE(Application.Terminated());
}

// Keys and clicks that arrive while the program sleeps are dropped.
TEST_F(Summary, InputDuringThePauseIsDropped)
{
    DrillWindow W;
    W.TypeAnswer("7");
    RecordingSleep::SetDuring([&] {
        const UserInput::Queued WhileAsleep;
        UserInput::Type("9");
        UserInput::Press(Key::Space);
        UserInput::Click(*W.Form().EdErgebnis);
        UserInput::Type("9");
    });
    UserInput::Click(*W.Form().BtEnde);
    UserInput::ProcessMessages();
    EXPECT_EQ(RecordingSleep::Calls().size(), 1U);
    EXPECT_EQ(W.Answer(), "7");
}

struct KeyCase {
    const char* Name;
    Key Pressed;
    friend void PrintTo(const KeyCase& C, std::ostream* Out) { *Out << C.Name; }
};

class KeysThatClickTheButton : public Summary, public testing::WithParamInterface<KeyCase> {};

// Each clicks the button that has the focus; none clicks it from the answer box.
TEST_P(KeysThatClickTheButton, EndTheDrillFromTheButtonOnly)
{
    DrillWindow W;
    W.TypeAnswer(std::to_string(W.Product()));
    if (GetParam().Pressed != Key::Space) {
        UserInput::Press(GetParam().Pressed);
        EXPECT_TRUE(RecordingSleep::Calls().empty());
        EXPECT_EQ(W.PanelText(), "");
    }
    UserInput::Press(Key::Tab);
    UserInput::Press(GetParam().Pressed);
    EXPECT_EQ(W.PanelText(), DrillFacts::Summary(1, 1));
    EXPECT_EQ(RecordingSleep::Calls().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysThatClickTheButton,
                         testing::Values(KeyCase{"Space", Key::Space}, KeyCase{"Return", Key::Return},
                                         KeyCase{"keypad Enter", Key::KeypadEnter}),
                         RowName);

// The press that takes the focus to the button raises the error box; the
// release comes while the box is up, as it does on a real desktop. The
// press is not a click; the next one is.
TEST_F(Summary, ABadAnswerCancelsThePressThatLeftIt)
{
    DrillWindow W;
    W.TypeAnswer("abc");
    UserInput::ErrorBoxCloser Boxes([&W] {
        const UserInput::Queued WhileTheBoxIsUp;
        UserInput::ReleaseMouse(*W.Form().BtEnde);
    });
    UserInput::PressMouse(*W.Form().BtEnde);
    ASSERT_TRUE(UserInput::WaitFor([&Boxes] { return Boxes.Count() > 0; }));
    EXPECT_EQ(Boxes.Last().Text, DrillFacts::NotANumber("abc"));

    EXPECT_TRUE(UserInput::WaitFor([&W] { return W.Focus() == "BtEnde"; })) << W.Focus();
    UserInput::WaitFor([] { return false; }, 100);
    EXPECT_EQ(W.PanelText(), "");
    EXPECT_TRUE(RecordingSleep::Calls().empty());

    UserInput::Click(*W.Form().BtEnde);
    EXPECT_EQ(W.PanelText(), DrillFacts::Summary(0, 0));
}

} // namespace
