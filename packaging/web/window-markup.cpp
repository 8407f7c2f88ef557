// Writes the drill's window as the page holds it before the program runs:
// its markup or its style sheet, from the window's design.
//   window-markup html|css

#include "FormMarkup.h"
#include "mZorbix.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const FormMarkup Markup = MarkupOf(Form1Description());
    const std::string Part = argc == 2 ? argv[1] : "";
    if (Part != "html" && Part != "css") {
        std::fputs("usage: window-markup html|css\n", stderr);
        return 2;
    }
    std::fputs((Part == "html" ? Markup.Html : Markup.Css).c_str(), stdout);
    return 0;
}
