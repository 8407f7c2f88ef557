/*
 * Records each error box before running the callback, which can therefore already read it.
 */
#include "UserInput.h"

void UserInput::ErrorBoxCloser::Seen(SeenErrorBox Box)
{
    ++count_;
    last_ = std::move(Box);
    if (whileUp_)
        whileUp_();
}
