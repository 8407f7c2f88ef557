/*
 * Cuts a title out of a path: "/opt/ZORBIX.v2.exe" gives "Zorbix".
 */
#include "ApplicationTitle.h"

#include "Toolkit.h"
#include "Utf8Sequence.h"

#include <algorithm>

std::string TitleFromExecutablePath(const std::string& Path)
{
    const std::size_t LastSeparator = Path.find_last_of("/\\");
    std::string Name = LastSeparator == std::string::npos ? Path : Path.substr(LastSeparator + 1);
    Name = Name.substr(0, Name.find('.'));
    // A name like ".hidden" leaves nothing here, and front() needs a character.
    if (Name.empty())
        return Name;
    // The minimum keeps a multi-byte sequence that is cut short within the name.
    const std::size_t FirstLength = std::min(Utf8SequenceLength(static_cast<unsigned char>(Name.front())), Name.size());
    return Name.substr(0, FirstLength) + Toolkit::ToLower(Name.substr(FirstLength));
}
