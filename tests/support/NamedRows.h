#pragma once

#include <cctype>
#include <string>

// Names a row of a GoogleTest table after its case's Name, as an identifier.
inline constexpr auto RowName = [](const auto& Info) {
    std::string Name = Info.param.Name;
    for (char& C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
};
