#include "ErrorMessage.h"

std::string MessageWithFullStop(const std::string& Message)
{
    // In UTF-8 every byte of a multi-byte character is above '.', as is the
    // character itself, so looking at the last byte is enough.
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        return Message + '.';
    return Message;
}
