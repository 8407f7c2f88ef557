/*
 * Builds one line of text from the name of a failed system call and its error code, prints it,
 * shows it in a box and ends the process with exit code 1.
 */
#include "StartupFailure.h"

#include "Unicode.h"
#include "forms/Toolkit.h"

#include <cstdio>
#include <string>

namespace {

// The system's own words for an error code or HRESULT, in the user's language.
std::string SystemMessage(DWORD Code)
{
    wchar_t* Text = nullptr;
    // The system allocates the text itself, so it gets the address of the pointer instead of a
    // buffer; LocalFree below gives that memory back.
    const DWORD Length
        = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, Code, 0, reinterpret_cast<wchar_t*>(&Text), 0, nullptr);
    std::string Message = Length ? Utf8(Text, int(Length)) : std::string();
    LocalFree(Text);
    // System messages end in a line break, which would part the text from the code appended below.
    while (!Message.empty() && (Message.back() == '\n' || Message.back() == '\r' || Message.back() == ' '))
        Message.pop_back();
    char Hex[16];
    std::snprintf(Hex, sizeof Hex, "0x%08lX", static_cast<unsigned long>(Code));
    return Message.empty() ? Hex : Message + " (" + Hex + ")";
}

} // namespace

void EndWithSystemError(const char* Call, DWORD Code)
{
    const std::string Text = std::string(Call) + " ist fehlgeschlagen: " + SystemMessage(Code);
    std::fprintf(stderr, "%s: %s\n", TheProgram.Name.c_str(), Text.c_str());
    // The box waits for the user, so the line is pushed out before it opens.
    std::fflush(stderr);
    MessageBoxW(nullptr, Wide(Text).c_str(), Wide(TheProgram.Name).c_str(), MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    ExitProcess(1);
}
