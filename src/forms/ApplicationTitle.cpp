#include "ApplicationTitle.h"

#include "Platform.h"

#include <algorithm>

namespace {

// The length of the UTF-8 sequence that Lead begins.
std::size_t SequenceLength(unsigned char Lead)
{
    if (Lead >= 0xF0)
        return 4;
    if (Lead >= 0xE0)
        return 3;
    if (Lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string TitleFromExecutablePath(const std::string& Path)
{
    const std::size_t LastSeparator = Path.find_last_of("/\\");
    std::string Name = LastSeparator == std::string::npos ? Path : Path.substr(LastSeparator + 1);
    Name = Name.substr(0, Name.find('.'));
    if (Name.empty())
        return Name;
    const std::size_t FirstLength = std::min(SequenceLength(static_cast<unsigned char>(Name.front())), Name.size());
    return Name.substr(0, FirstLength) + Platform::ToLower(Name.substr(FirstLength));
}
