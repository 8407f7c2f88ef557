#pragma once

#include <string>

// The default title: the file name between the last path separator and
// the first ".", every character after the first in lower case.
std::string TitleFromExecutablePath(const std::string& Path);
