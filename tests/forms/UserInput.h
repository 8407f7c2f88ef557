#pragma once

#include <functional>

class TControl;
class TForm;

// What a user does to a form, sent as real input through the window
// system of the implementation under test.
namespace UserInput {

void PressTab(TForm& Form);
void PressShiftTab(TForm& Form);
void Click(TControl& Control);
// Another window takes the activation, then the form gets it back.
void SwitchAwayAndBack(TForm& Form);
// Lets the window system deliver what is pending until Condition holds.
bool WaitFor(const std::function<bool()>& Condition, int Milliseconds = 2000);

} // namespace UserInput
