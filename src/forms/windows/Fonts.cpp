/*
 * Keeps fonts in one map by name, pixel height, bold and charset, so equal requests share a
 * handle.
 */
#include "Fonts.h"

#include "Unicode.h"

#include <map>
#include <tuple>

namespace {

using FontKey = std::tuple<std::string, int, bool, FontCharset>;

std::map<FontKey, HFONT>& Fonts()
{
    static std::map<FontKey, HFONT> Created;
    return Created;
}

} // namespace

HFONT FontFor(const FontDescription& D, int PixelHeight)
{
    const FontKey Key{D.Name, PixelHeight, D.Bold, D.Charset};
    // A new key starts as a null handle, filled in through this reference; if creation fails it
    // stays null and the next call tries again.
    HFONT& Font = Fonts()[Key];
    if (!Font) {
        // A negative height is the character height in pixels.
        Font = CreateFontW(PixelHeight, 0, 0, 0, D.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                           D.Charset == FontCharset::Ansi ? ANSI_CHARSET : DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(D.Name).c_str());
    }
    return Font;
}

void FreeFonts()
{
    for (const auto& [Key, Font] : Fonts())
        DeleteObject(Font);
    // Otherwise a later FontFor would return a deleted handle.
    Fonts().clear();
}
