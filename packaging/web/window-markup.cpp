// Writes the drill's window as the page holds it before the program runs:
// its markup, its style sheet or the page's title, from the window's design.
//   window-markup html|css|title

#include "FormMarkup.h"
#include "mZorbix.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const FormMarkup Markup = MarkupOf(Form1Description());
    const std::string Part = argc == 2 ? argv[1] : "";
    const std::string* Text = Part == "html" ? &Markup.Html
        : Part == "css"                      ? &Markup.Css
        : Part == "title"                    ? &Markup.Title
                                             : nullptr;
    if (!Text) {
        std::fputs("usage: window-markup html|css|title\n", stderr);
        return 2;
    }
    std::fputs(Text->c_str(), stdout);
    // The runtime writes out whole lines only.
    if (!Text->ends_with('\n'))
        std::fputc('\n', stdout);
    return 0;
}
