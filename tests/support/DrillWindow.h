#pragma once

#include "UserInput.h"
#include "mZorbix.h"

#include <string>

// Starts the drill's window as the program does, without its message loop,
// and does to it what a user does, through the class library's API and
// real input only.
class DrillWindow {
public:
    DrillWindow();
    ~DrillWindow();
    DrillWindow(const DrillWindow&) = delete;
    DrillWindow& operator=(const DrillWindow&) = delete;

    TForm1& Form() const { return *Form1; }
    // The product of the task on show, and the task as "Zahl1*Zahl2".
    int Product() const;
    std::string Task() const;
    std::string PanelText() const { return Form1->PnAnzeige->Caption(); }
    std::string Answer() const { return Form1->EdErgebnis->Text(); }
    // The name of the control with the focus, "-" for none.
    std::string Focus() const;

    // Into the answer box, over what it holds: by Tab if it lacks the focus.
    void TypeAnswer(const std::string& Text);
    void PasteAnswer(const std::string& Text);
    // Ends the drill with Space on the button and returns the summary.
    std::string Summary();
};
