#pragma once

#include <string>

#include <windows.h>

// The program speaks UTF-8; the Windows API, UTF-16.
std::wstring Wide(const std::string& Utf8);
std::string Utf8(const std::wstring& Wide);
std::string Utf8(const wchar_t* Wide, int Length);

// What a window shows as its text (its caption, an edit box's contents).
std::string WindowText(HWND Window);
