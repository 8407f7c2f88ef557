#pragma once

#include <QString>

// The default title: the file name between the last path separator and
// the first ".", every character after the first in lower case.
QString TitleFromExecutablePath(const QString& Path);
