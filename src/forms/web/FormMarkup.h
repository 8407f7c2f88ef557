#pragma once

#include "forms/FormDescription.h"

#include <string>

// A form as the page can hold it before the program runs: the elements
// FormPeer.js and ControlPeers.js make of it, with the ids the program will
// give them as its first form, and their places and fonts as a style sheet
// (the page's policy allows no inline styles). The page draws the window at
// once; the program then takes the elements over and sets them as it would
// new ones. Shown only where the window stands where the program will put
// it, and not in place of a sentence that the program cannot start.
struct FormMarkup {
    std::string Html;
    std::string Css;
    // The page's title: the program's own, so that it need not change it
    // as it starts (a screen reader busy with that change can miss where
    // the focus goes).
    std::string Title;
};

FormMarkup MarkupOf(const FormDescription& Description);
