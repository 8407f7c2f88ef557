// The class library on its own: small made-up forms, driven through real
// input, checked through the library's own API, so that the same table
// holds for every implementation of it.

#include "NamedRows.h"
#include "UserInput.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "runtime/Sleep.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

const ProgramIdentity TheProgram{.Name = "FormBehaviourTest", .DesktopId = {}, .Icon = {}};

namespace {

// A form of any description: every control is published under its name,
// and the handlers "Exit", "Click" and "Activate" log who raised them.
class TTestForm : public TForm {
public:
    explicit TTestForm(const FormDescription& Description, std::vector<PublishedField> Extra = {})
    {
        Application.Initialize();
        std::vector<PublishedField> Fields = std::move(Extra);
        for (const ControlDescription& C : Description.Controls)
            Fields.push_back(Field(C.Name, Published[C.Name]));
        Load(Description, Fields,
             {Method("Exit", this, &TTestForm::Log<'X'>), Method("Click", this, &TTestForm::Log<'C'>),
              Method("Activate", this, &TTestForm::Log<'A'>), Method("Fail", this, &TTestForm::Fail)});
    }

    TControl& operator[](const std::string& Name) { return *Published.at(Name); }
    std::string Focus() const { return ActiveControl() ? ActiveControl()->Name() : std::string("-"); }

    std::map<std::string, TControl*> Published;
    std::vector<std::string> Calls; // "X:Name" for an exit, "C:" a click, "A:" an activation
    std::function<void()> Failure; // what the handler "Fail" does

private:
    void Fail(TObject* /*Sender*/) { Failure(); }

    template <char Event>
    void Log(TObject* Sender)
    {
        Calls.push_back(std::string(1, Event) + ":" + static_cast<TComponent*>(Sender)->Name());
    }
};

// A control of any kind at Left, Top; edit boxes report their exits, buttons their clicks.
ControlDescription Control(ControlKind Kind, std::string Name, int TabOrder, bool TabStop, int Left, int Top = 10)
{
    ControlDescription D{.Name = std::move(Name), .Kind = Kind, .Left = Left, .Top = Top, .Width = 80, .Height = 24};
    D.Caption = Kind == ControlKind::Edit ? "" : D.Name;
    D.TabOrder = TabOrder;
    D.TabStop = TabStop;
    D.OnExit = Kind == ControlKind::Edit ? "Exit" : "";
    D.OnClick = Kind == ControlKind::Button ? "Click" : "";
    return D;
}

ControlDescription Edit(std::string Name, int TabOrder, bool TabStop, int Left)
{
    return Control(ControlKind::Edit, std::move(Name), TabOrder, TabStop, Left);
}

FormDescription Describe(std::vector<ControlDescription> Controls)
{
    return {.Name = "Probe",
            .Left = 100,
            .Top = 100,
            .Width = 600,
            .Height = 200,
            .Caption = "Probe",
            .Font = {.Name = "MS Sans Serif", .Height = -11},
            .OnActivate = "Activate",
            .Controls = std::move(Controls)};
}

// Shows the form and waits for its first activation.
void ShowAndActivate(TTestForm& Form)
{
    Form.Show();
    ASSERT_TRUE(UserInput::WaitFor([&Form] { return !Form.Calls.empty(); }));
}

} // namespace

// --- The tab order -----------------------------------------------------

struct TabOrderCase {
    const char* Name;
    std::vector<ControlDescription> Controls;
    std::string FirstFocus;
    std::vector<std::string> ByTab; // where each Tab leads, from the first focus
};

void PrintTo(const TabOrderCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class TabOrder : public testing::TestWithParam<TabOrderCase> {};

TEST_P(TabOrder, FirstTabStopTakesTheFocusAndTabFollowsTheOrder)
{
    TTestForm Form(Describe(GetParam().Controls));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    EXPECT_EQ(Form.Focus(), GetParam().FirstFocus);
    for (const std::string& Next : GetParam().ByTab) {
        UserInput::Press(UserInput::Key::Tab);
        EXPECT_EQ(Form.Focus(), Next);
    }
    // Shift+Tab walks the same chain backwards.
    for (auto Back = GetParam().ByTab.rbegin() + 1; Back != GetParam().ByTab.rend(); ++Back) {
        UserInput::Press(UserInput::Key::ShiftTab);
        EXPECT_EQ(Form.Focus(), *Back);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TabOrder,
    testing::Values(TabOrderCase{"OrderNotCreation",
                                 {Edit("C", 2, true, 10), Edit("A", 0, true, 110), Edit("B", 1, true, 210)},
                                 "A",
                                 {"B", "C", "A"}},
                    TabOrderCase{"NoTabStopFirstInOrder",
                                 {Edit("A", 0, false, 10), Edit("B", 1, true, 110), Edit("C", 2, true, 210)},
                                 "B",
                                 {"C", "B"}},
                    TabOrderCase{"EqualOrdersKeepCreationOrder",
                                 {Edit("A", 1, true, 10), Edit("B", 0, true, 110), Edit("C", 1, true, 210)},
                                 "B",
                                 {"A", "C", "B"}},
                    TabOrderCase{"ButtonAmongEdits",
                                 {Edit("A", 1, true, 10), Control(ControlKind::Button, "Knopf", 0, true, 10, 50),
                                  Edit("B", 2, false, 110)},
                                 "Knopf",
                                 {"A", "Knopf"}}),
    RowName);

// --- Which control takes the focus, and how ------------------------------

struct FocusCase {
    const char* Name;
    ControlKind Kind;
    bool TabStop;
    bool ByTab;
    bool ByClick;
};

void PrintTo(const FocusCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class FocusOfEachKind : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusOfEachKind, TakesTheFocusAsItsKindAndTabStopSay)
{
    const FocusCase& Case = GetParam();
    TTestForm Form(Describe({Edit("Start", 0, true, 10), Control(Case.Kind, "Probe", 1, Case.TabStop, 200, 60)}));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    UserInput::Press(UserInput::Key::Tab);
    EXPECT_EQ(Form.Focus(), Case.ByTab ? "Probe" : "Start");
    UserInput::Click(Form["Start"]);
    UserInput::Click(Form["Probe"]);
    EXPECT_EQ(Form.Focus(), Case.ByClick ? "Probe" : "Start");
}

INSTANTIATE_TEST_SUITE_P(Forms, FocusOfEachKind,
                         testing::Values(FocusCase{"EditTabStop", ControlKind::Edit, true, true, true},
                                         FocusCase{"EditNoTabStop", ControlKind::Edit, false, false, true},
                                         FocusCase{"ButtonTabStop", ControlKind::Button, true, true, true},
                                         FocusCase{"ButtonNoTabStop", ControlKind::Button, false, false, true},
                                         FocusCase{"LabelTabStop", ControlKind::Label, true, false, false},
                                         FocusCase{"PanelTabStop", ControlKind::Panel, true, false, false}),
                         RowName);

// --- Descriptions that do not fit the form class -------------------------

struct RefusedCase {
    const char* Name;
    FormDescription Description;
    std::string Named; // what the error must name
};

void PrintTo(const RefusedCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class RefusedDescription : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedDescription, RaisesAnErrorNamingTheFault)
{
    TButton* WrongClass = nullptr;
    try {
        TTestForm Form(GetParam().Description, {Field("Falsch", WrongClass)});
        FAIL() << "loaded";
    } catch (const EFormError& E) {
        EXPECT_NE(std::string(E.what()).find(GetParam().Named), std::string::npos) << E.what();
    }
}

FormDescription WithActivate(std::string Name)
{
    FormDescription D = Describe({Edit("A", 0, true, 10)});
    D.OnActivate = std::move(Name);
    return D;
}

FormDescription WithLabels(std::vector<std::string> LabelledBy, std::string DescribedBy = {})
{
    ControlDescription Named = Edit("A", 0, true, 10);
    Named.LabelledBy = std::move(LabelledBy);
    FormDescription D = Describe({Named, Control(ControlKind::Label, "L", -1, false, 100)});
    D.DescribedBy = std::move(DescribedBy);
    return D;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedDescription,
    testing::Values(
        RefusedCase{"UnknownOnExit", Describe({{.Name = "A", .Kind = ControlKind::Edit, .OnExit = "Verlassen"}}),
                    "Verlassen"},
        RefusedCase{"UnknownOnClick", Describe({{.Name = "B", .Kind = ControlKind::Button, .OnClick = "Gedrueckt"}}),
                    "Gedrueckt"},
        RefusedCase{"UnknownOnActivate", WithActivate("Aktiviert"), "Aktiviert"},
        RefusedCase{"UnknownLabellingControl", WithLabels({"L", "Fehlt"}), "Fehlt"},
        RefusedCase{"UnknownDescribingControl", WithLabels({"L"}, "Beschreiber"), "Beschreiber"},
        // "Falsch" is published as a button: an edit box cannot take its place.
        RefusedCase{"FieldOfAnotherClass", Describe({{.Name = "Falsch", .Kind = ControlKind::Edit}}), "Falsch"}),
    RowName);

// A form class without a field for a control its description holds.
class TBareForm : public TForm {
public:
    explicit TBareForm(const FormDescription& Description)
    {
        Application.Initialize();
        Load(Description, {}, {});
    }
};

TEST(RefusedDescription, AControlWithoutAFieldIsNamed)
{
    try {
        FormDescription D = Describe({{.Name = "Verwaist", .Kind = ControlKind::Label}});
        D.OnActivate.clear();
        TBareForm Form(D);
        FAIL() << "loaded";
    } catch (const EFormError& E) {
        EXPECT_NE(std::string(E.what()).find("Verwaist"), std::string::npos) << E.what();
    }
}

// --- Labels ---------------------------------------------------------------

TEST(Label, FitsItsCaptionFromItsDescribedPlace)
{
    TTestForm Form(Describe({{.Name = "L",
                              .Kind = ControlKind::Label,
                              .Left = 30,
                              .Top = 40,
                              .Width = 400,
                              .Height = 60,
                              .Caption = "kurz"}}));
    auto& L = static_cast<TLabel&>(Form["L"]);
    const TRect Short = L.BoundsRect();
    EXPECT_EQ(Short.Left, 30);
    EXPECT_EQ(Short.Top, 40);
    EXPECT_GT(Short.Width, 0);
    EXPECT_LT(Short.Width, 400);
    EXPECT_LT(Short.Height, 60);

    L.SetCaption("ein deutlich längerer Text");
    EXPECT_GT(L.BoundsRect().Width, Short.Width);
    EXPECT_EQ(L.BoundsRect().Left, 30);
}

// --- Events -----------------------------------------------------------------

TEST(Events, ExitFiresForAMoveToAnotherControlOnly)
{
    TTestForm Form(Describe(
        {Edit("A", 0, true, 10), Edit("B", 1, false, 110), Control(ControlKind::Button, "K", 2, true, 10, 60)}));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    ASSERT_TRUE(UserInput::SwitchAwayAndBack(Form)); // the window loses the focus: no exit
    UserInput::Press(UserInput::Key::Tab); // A to K
    UserInput::Press(UserInput::Key::ShiftTab); // K to A
    UserInput::Click(Form["B"]); // A to B
    UserInput::Click(Form["K"]); // B to K, and a click
    EXPECT_EQ(Form.Calls, (std::vector<std::string>{"A:Probe", "X:A", "X:A", "X:B", "C:K"}));
    EXPECT_EQ(Form.Focus(), "K");
}

// The focus going to a control of another form is the window losing it.
TEST(Events, ExitFiresWithinItsFormOnly)
{
    TTestForm Form(Describe({Edit("A", 0, true, 10)}));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    FormDescription OtherDescription = Describe({Edit("Z", 0, true, 10)});
    OtherDescription.Top = 400;
    TTestForm Other(OtherDescription);
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Other)); // A to Z
    UserInput::Click(Form["A"]); // Z to A
    UserInput::Click(Other["Z"]); // A to Z
    EXPECT_EQ(Form.Calls, (std::vector<std::string>{"A:Probe"}));
    EXPECT_EQ(Other.Calls, (std::vector<std::string>{"A:Probe"}));
}

// Every later activation gives the focus back to where the user left it,
// and tells the form nothing.
TEST(Events, ActivateFiresOnTheFirstActivationOnly)
{
    TTestForm Form(Describe({Edit("A", 0, true, 10), Edit("B", 1, true, 110)}));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    UserInput::Press(UserInput::Key::Tab);
    ASSERT_TRUE(UserInput::SwitchAwayAndBack(Form));
    ASSERT_TRUE(UserInput::SwitchAwayAndBack(Form));
    EXPECT_EQ(Form.Calls, (std::vector<std::string>{"A:Probe", "X:A"}));
    EXPECT_EQ(Form.Focus(), "B");
}

// --- What escapes a handler ---------------------------------------------

struct EscapedCase {
    const char* Name;
    std::function<void()> Throw;
    std::vector<std::string> Boxes; // the texts of the error boxes shown
};

void PrintTo(const EscapedCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}

class Escaped : public testing::TestWithParam<EscapedCase> {};

// The central error reporting shows it in the box, or drops a silent
// abort; the program goes on either way.
TEST_P(Escaped, IsReportedCentrallyAndTheProgramGoesOn)
{
    ControlDescription Failing = Control(ControlKind::Button, "K", 0, true, 10, 60);
    Failing.OnClick = "Fail";
    TTestForm Form(Describe({Failing, Edit("A", 1, true, 10)}));
    Form.Failure = GetParam().Throw;
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    std::vector<std::string> Seen;
    {
        UserInput::ErrorBoxCloser Boxes;
        UserInput::Press(UserInput::Key::Space);
        UserInput::WaitFor([&Boxes] { return Boxes.Count() > 0; }, GetParam().Boxes.empty() ? 200 : 60000);
        if (Boxes.Count() > 0)
            Seen.push_back(Boxes.Last().Text);
    }
    EXPECT_EQ(Seen, GetParam().Boxes);
    UserInput::WaitFor([] { return false; }, 100); // the window active again
    UserInput::Press(UserInput::Key::Tab);
    EXPECT_TRUE(UserInput::WaitFor([&Form] { return Form.Focus() == "A"; })) << Form.Focus();
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, Escaped,
    testing::Values(EscapedCase{"OwnException", [] { throw Exception("Kaputt"); }, {"Kaputt."}},
                    EscapedCase{"StandardException", [] { throw std::runtime_error("kaputt!"); }, {"kaputt!"}},
                    EscapedCase{"SilentAbort", [] { throw EAbort(); }, {}},
                    EscapedCase{"NoExceptionClass", [] { throw 42; }, {"Unbekannter Fehler."}}),
    RowName);

// Only the main form's closing ends the program.
TEST(Events, ClosingAnotherFormEndsNothing)
{
    TTestForm Form(Describe({Edit("A", 0, true, 10)}));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    UserInput::CloseWindow(Form);
    UserInput::ProcessMessages();
    EXPECT_FALSE(Application.Terminated());
}

// --- The pause -----------------------------------------------------------

#if !defined(__EMSCRIPTEN__)
// Keys and clicks that come while the program pauses do nothing, then or
// after. (In a browser the pause is the page's own wait, and the drill's
// tests there give it real keys and clicks.)
TEST(Pause, InputThatComesMeanwhileIsDropped)
{
    TTestForm Form(Describe({Edit("A", 0, true, 10), Control(ControlKind::Button, "K", 1, true, 10, 60)}));
    ASSERT_NO_FATAL_FAILURE(ShowAndActivate(Form));
    {
        const UserInput::Queued WhilePaused;
        UserInput::Type("12");
        UserInput::Press(UserInput::Key::Tab);
        UserInput::Click(Form["K"]);
    }
    Sleep(100);
    UserInput::ProcessMessages();
    EXPECT_EQ(Form["A"].GetTextBuf(), "");
    EXPECT_EQ(Form.Focus(), "A");
    EXPECT_EQ(Form.Calls, (std::vector<std::string>{"A:Probe"}));
}
#endif
