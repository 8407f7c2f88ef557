// Checking an answer, as a user leaves the answer box, through the class
// library's API and real input, on every implementation.

#include "DrillFacts.h"
#include "DrillWindow.h"
#include "NamedRows.h"
#include "RecordingSleep.h"
#include "forms/Application.h"
#include "forms/ErrorMessage.h"
#include "runtime/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using UserInput::Key;

// The ways a user can leave the answer box.
enum class Leave { Tab, ShiftTab, ClickZahl1, ClickZahl2, ClickBeenden };

// Expects the focus in the answer box. Tab and Shift+Tab both lead from there to the button, as
// Tab moves between these two controls only.
void LeaveAnswer(DrillWindow& W, Leave How)
{
    switch (How) {
    case Leave::Tab:
        return UserInput::Press(Key::Tab);
    case Leave::ShiftTab:
        return UserInput::Press(Key::ShiftTab);
    case Leave::ClickZahl1:
        return UserInput::Click(*W.Form().EdZahl1);
    case Leave::ClickZahl2:
        return UserInput::Click(*W.Form().EdZahl2);
    case Leave::ClickBeenden:
        return UserInput::Click(*W.Form().BtEnde);
    }
}

class AnswerCheck : public testing::Test {
protected:
    // The recorded sleeps outlive a test, so one that expects none must not see those of an
    // earlier one.
    void SetUp() override { RecordingSleep::Reset(); }
};

struct LeaveCase {
    const char* Name;
    Leave How;
    bool Right;
    friend void PrintTo(const LeaveCase& C, std::ostream* Out) { *Out << C.Name; }
};

class EachWayOfLeaving : public AnswerCheck, public testing::WithParamInterface<LeaveCase> {};

TEST_P(EachWayOfLeaving, ChecksTheAnswerAndCountsIt)
{
    const LeaveCase& Case = GetParam();
    DrillWindow W;
    // Read before leaving the box, since the check then puts a new task.
    const int Product = W.Product();
    // One more than the product is a number, yet never the right one: for 7*8, 57 is typed and the
    // panel must give 56.
    const std::string Typed = std::to_string(Case.Right ? Product : Product + 1);
    W.TypeAnswer(Typed);
    LeaveAnswer(W, Case.How);
    EXPECT_EQ(W.PanelText(), Case.Right ? DrillFacts::Right() : DrillFacts::Wrong(Product));
    EXPECT_EQ(W.Answer(), Typed); // not cleared
    EXPECT_EQ(W.Summary(), DrillFacts::Summary(Case.Right ? 1 : 0, 1));
}

INSTANTIATE_TEST_SUITE_P(Leaving, EachWayOfLeaving,
                         testing::Values(LeaveCase{"Tab right", Leave::Tab, true},
                                         LeaveCase{"Tab wrong", Leave::Tab, false},
                                         LeaveCase{"Shift+Tab right", Leave::ShiftTab, true},
                                         LeaveCase{"Shift+Tab wrong", Leave::ShiftTab, false},
                                         LeaveCase{"click Zahl1 right", Leave::ClickZahl1, true},
                                         LeaveCase{"click Zahl2 wrong", Leave::ClickZahl2, false}),
                         RowName);

struct NumberCase {
    const char* Name;
    std::string Format; // {d}: the product in decimal, {x}: in hexadecimal
    bool Right;
    friend void PrintTo(const NumberCase& C, std::ostream* Out) { *Out << C.Name; }
};

class NumberForms : public AnswerCheck, public testing::WithParamInterface<NumberCase> {};

// Fills the first Hole; a text without one comes back unchanged, as the row "min int" needs.
std::string Replaced(std::string Text, const std::string& Hole, const std::string& With)
{
    const std::size_t At = Text.find(Hole);
    return At == std::string::npos ? Text : Text.replace(At, Hole.size(), With);
}

std::string Hex(int Value)
{
    char Text[16];
    std::snprintf(Text, sizeof Text, "%X", Value);
    return Text;
}

TEST_P(NumberForms, AreReadAsTheirValue)
{
    DrillWindow W;
    const int Product = W.Product();
    // For a product of 56, "0{d}" becomes "056", "${x}" becomes "$38" and "0x{x}" becomes "0x38".
    W.TypeAnswer(Replaced(Replaced(GetParam().Format, "{d}", std::to_string(Product)), "{x}", Hex(Product)));
    UserInput::Press(Key::Tab);
    EXPECT_EQ(W.PanelText(), GetParam().Right ? DrillFacts::Right() : DrillFacts::Wrong(Product));
}

// Each row is read as a number, so the panel judges it. The two false rows are wrong by value
// only: a product is at least 4, and -2147483648, the lowest 32-bit int, still counts as a number.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberForms,
                         testing::Values(NumberCase{"leading blanks", "  {d}", true}, NumberCase{"plus", "+{d}", true},
                                         NumberCase{"leading zero", "0{d}", true},
                                         NumberCase{"negative", "-{d}", false}, NumberCase{"dollar hex", "${x}", true},
                                         NumberCase{"0x hex", "0x{x}", true},
                                         NumberCase{"min int", "-2147483648", false}),
                         RowName);

TEST_F(AnswerCheck, LaterTasksComeFromTheWholeRange)
{
    // Opened before the seed is fixed, because each start of the drill seeds the generator anew.
    DrillWindow W;
    // A fixed sequence from here on, in which 200 tasks reach every factor.
    RandomizeWith(7);
    std::set<int> FirstFactors;
    std::set<int> SecondFactors;
    for (int Answer = 0; Answer < 200; ++Answer) {
        // A product is at least 4, so 0 is always wrong; a wrong answer brings a new task just as
        // a right one does.
        W.TypeAnswer("0");
        UserInput::Press(Key::Tab);
        const int Zahl1 = std::stoi(W.Form().EdZahl1->Text());
        const int Zahl2 = std::stoi(W.Form().EdZahl2->Text());
        ASSERT_TRUE(Zahl1 >= 2 && Zahl1 <= 16) << Zahl1;
        ASSERT_TRUE(Zahl2 >= 2 && Zahl2 <= 21) << Zahl2;
        FirstFactors.insert(Zahl1);
        SecondFactors.insert(Zahl2);
    }
    // 2 to 16 gives 15 different values, 2 to 21 gives 20.
    EXPECT_EQ(FirstFactors.size(), 15U); // 14 to 16 are reached after the first task
    EXPECT_EQ(SecondFactors.size(), 20U);
}

TEST_F(AnswerCheck, EnterInTheAnswerBoxDoesNothing)
{
    DrillWindow W;
    const std::string Task = W.Task();
    // The right answer, so that a check would show: it would fill the panel and change the task.
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Press(Key::Return);
    UserInput::Press(Key::KeypadEnter);
    EXPECT_EQ(W.PanelText(), "");
    EXPECT_EQ(W.Task(), Task);
    EXPECT_EQ(W.Focus(), "EdErgebnis");
    EXPECT_TRUE(RecordingSleep::Calls().empty()); // nor was the button clicked
}

TEST_F(AnswerCheck, TheWindowLosingTheFocusChecksNothing)
{
    DrillWindow W;
    // Not a number: a check on losing the focus would bring up an error box, which Boxes would
    // close and count.
    W.TypeAnswer("abc");
    UserInput::ErrorBoxCloser Boxes;
    ASSERT_TRUE(UserInput::SwitchAwayAndBack(W.Form()));
    EXPECT_TRUE(UserInput::WaitFor([&W] { return W.Focus() == "EdErgebnis"; }));
    EXPECT_EQ(Boxes.Count(), 0);
    EXPECT_EQ(W.PanelText(), "");
}

TEST_F(AnswerCheck, ASecondExitRechecksTheOldText)
{
    DrillWindow W;
    const int First = W.Product();
    W.TypeAnswer(std::to_string(First));
    UserInput::Press(Key::Tab);
    // The first Tab has checked the answer and put a second task, while the old text stays in the
    // box. The next Tab comes back to it, and the last one leaves again and checks the old text
    // against this product.
    const int Second = W.Product();
    UserInput::Press(Key::Tab);
    UserInput::Press(Key::Tab);
    // With products 56 and 30 the old 56 is now wrong, giving 1 right of 2. Two tasks can share a
    // product, as 2*12 and 3*8 do, and then it is right twice.
    EXPECT_EQ(W.PanelText(), First == Second ? DrillFacts::Right() : DrillFacts::Wrong(Second));
    EXPECT_EQ(W.Summary(), DrillFacts::Summary(First == Second ? 2 : 1, 2));
}

struct BadCase {
    const char* Name;
    Leave How;
    std::string Typed;
    std::string FocusAfter;
    Key Closing = Key::Return; // the box's OK
    bool TabWhileUp = false; // Tab in the box first: its one button keeps the focus
    friend void PrintTo(const BadCase& C, std::ostream* Out) { *Out << C.Name; }
};

class BadAnswer : public AnswerCheck, public testing::WithParamInterface<BadCase> {};

// The error box says what was typed; nothing is counted, the task stays,
// and the focus stays where the user moved it.
TEST_P(BadAnswer, ShowsTheErrorBoxAndChangesNothing)
{
    const BadCase& Case = GetParam();
    DrillWindow W;
    // A right answer first gives the panel a text and the count a value, so the checks at the end
    // can tell that the bad answer changed neither.
    W.TypeAnswer(std::to_string(W.Product()));
    UserInput::Press(Key::Tab);
    const std::string Task = W.Task();

    W.TypeAnswer(Case.Typed);
    // Set up before leaving the answer box, since the test does not go on while the error box is
    // up. In the browser the constructor already runs this function and writes its keys down for
    // the runner, so it cannot depend on the box.
    UserInput::ErrorBoxCloser Boxes(
        [&Case] {
            // Press then returns without handling messages, and the key waits for the box's own
            // loop.
            const UserInput::Queued AsTheBoxTakesThem;
            if (Case.TabWhileUp)
                UserInput::Press(Key::Tab);
        },
        Case.Closing);
    LeaveAnswer(W, Case.How);
    // Fatal, because Last() below needs a box to have been seen.
    ASSERT_TRUE(UserInput::WaitFor([&Boxes] { return Boxes.Count() > 0; }));
    EXPECT_EQ(Boxes.Count(), 1);
    const UserInput::SeenErrorBox& Box = Boxes.Last();
    EXPECT_EQ(Box.Text, DrillFacts::NotANumber(Case.Typed));
    EXPECT_EQ(Box.Caption, Application.Title());
    EXPECT_NE(Box.Caption, "");
    EXPECT_TRUE(Box.StopIcon);
    EXPECT_EQ(Box.Buttons, std::vector<std::string>{"OK"});

    EXPECT_EQ(W.PanelText(), DrillFacts::Right());
    EXPECT_EQ(W.Task(), Task);
    EXPECT_EQ(W.Answer(), Case.Typed);
    EXPECT_TRUE(UserInput::WaitFor([&] { return W.Focus() == Case.FocusAfter; })) << W.Focus();
    EXPECT_EQ(W.Summary(), DrillFacts::Summary(1, 1));
}

// Blanks are taken before a number but not after it, so "56 " ends in the error box. 2147483648 is
// one past the largest 32-bit int. The tags in "<b>5</b>" must appear as typed and not turn into
// bold text.
INSTANTIATE_TEST_SUITE_P(Texts, BadAnswer,
                         testing::Values(BadCase{"letters, Tab", Leave::Tab, "abc", "BtEnde"},
                                         BadCase{"empty, Shift+Tab", Leave::ShiftTab, "", "BtEnde"},
                                         BadCase{"trailing blank, click Zahl1", Leave::ClickZahl1, "56 ", "EdZahl1"},
                                         BadCase{"too big, click Zahl2", Leave::ClickZahl2, "2147483648", "EdZahl2"},
                                         BadCase{"rich text, Tab", Leave::Tab, "<b>5</b>", "BtEnde"},
                                         BadCase{"closed by Escape", Leave::ShiftTab, "5x", "BtEnde", Key::Escape},
                                         BadCase{"Tab in the box, then Enter", Leave::Tab, "5y", "BtEnde", Key::Return,
                                                 true}),
                         RowName);

struct PasteCase {
    const char* Name;
    std::string Pasted;
    std::string Quoted; // what the box quotes of it; empty: not checked, only the box's own words
    // The box's text then begins with U+200E, the left-to-right mark, so that a right-to-left
    // first letter does not set the direction of the line.
    bool MarkedLeftToRight = false;
    bool Verbatim = true; // the answer box holds it exactly as pasted
    friend void PrintTo(const PasteCase& C, std::ostream* Out) { *Out << C.Name; }
};

class PastedAnswer : public AnswerCheck, public testing::WithParamInterface<PasteCase> {};

std::string Repeated(const std::string& Text, int Times)
{
    std::string Result;
    for (int I = 0; I < Times; ++I)
        Result += Text;
    return Result;
}

// What the user pasted reaches the box visibly and cannot turn the box's
// own words around; a pasted novel is shortened, keeping those words.
TEST_P(PastedAnswer, EndsInACleanBox)
{
    const PasteCase& Case = GetParam();
    DrillWindow W;
    W.PasteAnswer(Case.Pasted);
    if (Case.Verbatim) {
        EXPECT_EQ(W.Answer(), Case.Pasted);
    }
    UserInput::ErrorBoxCloser Boxes;
    UserInput::Press(Key::Tab);
    ASSERT_TRUE(UserInput::WaitFor([&Boxes] { return Boxes.Count() > 0; }));
    // The message for an empty text without its first two bytes: the words that must still end the
    // box's text when the paste is shortened.
    const std::string Own = DrillFacts::NotANumber("").substr(2);
    const std::string& Text = Boxes.Last().Text;
    EXPECT_LE(Boxes.Last().Width, MaxErrorBoxWidth(Boxes.Last().WorkAreaWidth));
    if (Case.Quoted.empty()) {
        // Fatal, since the sizes are unsigned: with a shorter Text the subtraction below would
        // wrap and substr would throw.
        ASSERT_GE(Text.size(), Own.size());
        EXPECT_EQ(Text.substr(Text.size() - Own.size()), Own);
        EXPECT_LT(Text.size(), 1500U);
    } else {
        EXPECT_EQ(Text, (Case.MarkedLeftToRight ? "\u200E" : "") + DrillFacts::NotANumber(Case.Quoted));
    }
    EXPECT_EQ(W.PanelText(), "");
    EXPECT_TRUE(UserInput::WaitFor([&W] { return W.Focus() == "BtEnde"; }));
}

// The override character is spelled out as <RLO> instead of acting on the line, while Hebrew
// letters stay as they are and get the mark in front.
INSTANTIATE_TEST_SUITE_P(
    Texts, PastedAnswer,
    testing::Values(PasteCase{"100000 digits", std::string(100000, '9'), ""},
                    PasteCase{"long text with blanks", Repeated("zw\u00F6lf mal drei ", 700), ""},
                    PasteCase{"10000 mixed", Repeated("x\u05D0\U0001F600 ", 2500), ""},
                    PasteCase{"control characters", "5\t6\x01\x7F", "", false, false},
                    PasteCase{"NUL-free other scripts", "\u4E94\u5341\u516D \u0665\u0666 \U0001F600",
                              "\u4E94\u5341\u516D \u0665\u0666 \U0001F600"},
                    PasteCase{"right-to-left override", "\u202E12", "<RLO>12"},
                    PasteCase{"Hebrew first", "\u05E9\u05DC\u05D5\u05DD 7", "\u05E9\u05DC\u05D5\u05DD 7", true}),
    RowName);

// Ctrl+Z undoes what was typed for this task, never an earlier answer; a
// look at another window in between is still the same visit.
TEST_F(AnswerCheck, UndoStaysWithTheCurrentTask)
{
    DrillWindow W;
    // Two visits with an answer each, so that an undo reaching too far back has an earlier text to
    // bring up.
    for (const char* Answer : {"5", "6"}) {
        W.TypeAnswer(Answer);
        UserInput::Press(Key::Tab);
    }
    UserInput::Press(Key::Tab); // back in the answer box, "6" selected
    UserInput::Press(Key::Undo);
    ASSERT_EQ(W.Answer(), "6") << "Ctrl+Z on coming back reached into the last visit";
    // Replaces the selected "6". Undo must lead back to that even after the look at the other
    // window; had this started a new visit, "7" would stay.
    UserInput::Type("7");
    ASSERT_TRUE(UserInput::SwitchAwayAndBack(W.Form()));
    ASSERT_TRUE(UserInput::WaitFor([&W] { return W.Focus() == "EdErgebnis"; }));
    // An odd count: Windows' edit box keeps one step, and a second Ctrl+Z redoes it.
    for (int Undo = 0; Undo < 5; ++Undo)
        UserInput::Press(Key::Undo);
    // Where a single step is kept, the five presses give 6, 7, 6, 7, 6; otherwise the presses
    // after the first find nothing more to undo in this visit.
    EXPECT_EQ(W.Answer(), "6");
}

} // namespace
