// Bringing the page up and down, for the application object: the library's
// runtime on the page (the gate that holds input back while a handler runs
// or the program ends) and, at the end, the way to start again.

#include "forms/Toolkit.h"

#include <cstdlib>
#include <memory>

// In Toolkit.js.
extern "C" {
void zorbix_install_runtime(const char* Name);
void zorbix_show_start_again();
char* zorbix_lower_case(const char* Text);
}

void Toolkit::Start()
{
    zorbix_install_runtime(TheProgram.Name.c_str());
}

// The program has ended: the page offers to start it again, as a shortcut
// on the desktop would.
void Toolkit::Stop()
{
    zorbix_show_start_again();
}

std::string Toolkit::ExecutablePath()
{
    return TheProgram.Name;
}

std::string Toolkit::ToLower(const std::string& Text)
{
    const std::unique_ptr<char, decltype(&free)> Lower(zorbix_lower_case(Text.c_str()), &free);
    return Lower.get();
}
