/*
 * Starts the form through the global Application and drives it with simulated input. The members
 * work on the global Form1, so one DrillWindow should live at a time.
 */
#include "DrillWindow.h"

#include "forms/Application.h"

#include <stdexcept>

DrillWindow::DrillWindow()
{
    Application.Initialize();
    Application.CreateForm(Form1);
    Application.ShowMainForm();
    // Waits for the first factor as well as the focus, because Product and Task read the factors.
    if (!UserInput::WaitFor([] { return Form1->EdErgebnis->Focused() && !Form1->EdZahl1->Text().empty(); }))
        throw std::runtime_error("the drill did not start: focus on " + Focus());
}

DrillWindow::~DrillWindow()
{
    Application.FreeForms();
}

int DrillWindow::Product() const
{
    return std::stoi(Form1->EdZahl1->Text()) * std::stoi(Form1->EdZahl2->Text());
}

std::string DrillWindow::Task() const
{
    return Form1->EdZahl1->Text() + "*" + Form1->EdZahl2->Text();
}

std::string DrillWindow::Focus() const
{
    const TControl* Active = Form1->ActiveControl();
    return Active ? Active->Name() : "-";
}

void DrillWindow::TypeAnswer(const std::string& Text)
{
    // Entered by Tab, the box selects all it holds: typing replaces it.
    if (Form1->EdErgebnis->Focused())
        PasteAnswer(std::string());
    else
        UserInput::Press(UserInput::Key::Tab);
    if (!Form1->EdErgebnis->Focused())
        throw std::logic_error("Tab did not lead to the answer box but to " + Focus());
    // Typing nothing would leave the selected text in place, so it is deleted.
    if (Text.empty())
        UserInput::Press(UserInput::Key::Delete);
    UserInput::Type(Text);
}

void DrillWindow::PasteAnswer(const std::string& Text)
{
    if (!Form1->EdErgebnis->Focused())
        UserInput::Press(UserInput::Key::Tab);
    if (!Form1->EdErgebnis->Focused())
        throw std::logic_error("Tab did not lead to the answer box but to " + Focus());
    // Home, then Shift+End, selects the whole text wherever the caret stood.
    UserInput::Press(UserInput::Key::Home);
    UserInput::Press(UserInput::Key::ShiftEnd);
    UserInput::Press(UserInput::Key::Delete);
    if (!Text.empty())
        UserInput::Paste(Text);
}

std::string DrillWindow::Summary()
{
    if (!Form1->BtEnde->Focused())
        UserInput::Click(*Form1->BtEnde);
    else
        UserInput::Press(UserInput::Key::Space);
    // The window is hidden by now, but the form lives until FreeForms, so its panel can still be
    // read.
    return PanelText();
}
