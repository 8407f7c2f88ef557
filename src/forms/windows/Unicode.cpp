/*
 * Converts between UTF-8 and UTF-16 by calling each Windows conversion twice, first for the length
 * needed, then to fill a string of exactly that length.
 */
#include "Unicode.h"

std::wstring Wide(const std::string& Utf8)
{
    // The API takes a length of 0 for an error, so empty text is answered here.
    if (Utf8.empty())
        return {};
    const int Length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), int(Utf8.size()), nullptr, 0);
    std::wstring Result(Length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), int(Utf8.size()), Result.data(), Length);
    return Result;
}

std::string Utf8(const wchar_t* Wide, int Length)
{
    if (Length <= 0)
        return {};
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Wide, Length, nullptr, 0, nullptr, nullptr);
    std::string Result(Size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, Wide, Length, Result.data(), Size, nullptr, nullptr);
    return Result;
}

std::string Utf8(const std::wstring& Wide)
{
    return Utf8(Wide.data(), int(Wide.size()));
}

std::string WindowText(HWND Window)
{
    const int Length = GetWindowTextLengthW(Window);
    // The extra element holds the terminating null; the length GetWindowTextW returns leaves it
    // out.
    std::wstring Text(Length + 1, L'\0');
    return Utf8(Text.data(), GetWindowTextW(Window, Text.data(), Length + 1));
}
