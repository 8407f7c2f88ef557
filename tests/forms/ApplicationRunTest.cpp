// The application's run: the message loop until the main form closes, then
// every form freed; on the desktops, where the program owns its loop.

#include "forms/Application.h"
#include "forms/Form.h"
#include "runtime/Sleep.h"

#include <gtest/gtest.h>

const ProgramIdentity TheProgram{.Name = "ApplicationRunTest", .DesktopId = {}, .Icon = {}};

namespace {

FormDescription Closing()
{
    return {.Name = "Closing",
            .Left = 100,
            .Top = 100,
            .Width = 300,
            .Height = 200,
            .Caption = "Closing",
            .Font = {.Name = "MS Sans Serif", .Height = -11},
            .OnActivate = "Activate",
            .Controls = {{.Name = "A", .Kind = ControlKind::Edit, .Width = 80, .Height = 24}}};
}

// Closes itself as soon as it is first active.
class TClosingForm : public TForm {
public:
    TClosingForm() { Load(Closing(), {Field("A", Answer)}, {Method("Activate", this, &TClosingForm::Activate)}); }

private:
    void Activate(TObject* /*Sender*/) { Close(); }

    TEdit* Answer = nullptr;
};

TEST(Run, WithoutAFormReturnsAtOnce)
{
    Application.Initialize();
    Application.ShowMainForm();
    Application.Run();
    EXPECT_EQ(Application.MainForm(), nullptr);
}

TEST(Run, EndsWhenTheMainFormClosesAndFreesIt)
{
    Application.Initialize();
    TClosingForm* Form = nullptr;
    Application.CreateForm(Form);
    Application.Run();
    EXPECT_TRUE(Application.Terminated());
    EXPECT_EQ(Application.MainForm(), nullptr);
    EXPECT_EQ(Form, nullptr);
    // With the window system gone, a pause waits on its own again.
    EXPECT_EQ(InstalledSleepWait(), nullptr);
}

} // namespace
