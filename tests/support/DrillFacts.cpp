/*
 * Looks up what the drill should show in one JSON text, searching it afresh with a regular
 * expression at each call. Value finds an entry and returns it as text. An object comes back as
 * text too and can be searched in turn, which is how places, fonts and spoken names are reached.
 * Filled then puts numbers or typed text into the holes of a sentence.
 */
#include "DrillFacts.h"
#include "DrillFactsText.h"

#include <regex>
#include <stdexcept>

namespace {

// The facts are plain JSON: strings, numbers, objects of them, and objects
// of such objects.
const std::string& Facts()
{
    static const std::string Text = DrillFactsText;
    return Text;
}

// The first match wins at whatever depth, so a name that occurs in several objects must be looked
// up in the right one, as Place does. Group 2 takes part only for a string and leaves out its
// quotes, even when it is empty. Numbers and objects come from group 1. Key goes into the pattern
// unescaped.
std::string Value(const std::string& Key, const std::string& In = Facts())
{
    std::smatch Found;
    if (!std::regex_search(In, Found,
                           std::regex("\"" + Key + R"re("\s*:\s*("([^"]*)"|-?[0-9]+|\{(?:[^{}]|\{[^{}]*\})*\}))re")))
        throw std::runtime_error("no fact " + Key);
    return Found[2].matched ? Found[2].str() : Found[1].str();
}

// Fills only the first place where Hole stands and returns a text without it unchanged.
std::string Filled(std::string Text, const std::string& Hole, const std::string& With)
{
    const std::size_t At = Text.find(Hole);
    return At == std::string::npos ? Text : Text.replace(At, Hole.size(), With);
}

bool Has(const std::string& Key, const std::string& In)
{
    return In.find("\"" + Key + "\"") != std::string::npos;
}

// A missing key is no error here, unlike in Value: a place without width and height gets 0 for
// both.
int Number(const std::string& Key, const std::string& In, int Otherwise)
{
    return Has(Key, In) ? std::stoi(Value(Key, In)) : Otherwise;
}

TRect Rect(const std::string& Object)
{
    return {std::stoi(Value("left", Object)), std::stoi(Value("top", Object)), Number("width", Object, 0),
            Number("height", Object, 0)};
}

} // namespace

std::string DrillFacts::Caption()
{
    return Value("caption");
}

int DrillFacts::PixelsPerInch()
{
    return std::stoi(Value("pixelsPerInch"));
}

TRect DrillFacts::OuterGeometry()
{
    return Rect(Value("outer"));
}

TRect DrillFacts::Place(const std::string& Control)
{
    return Rect(Value(Control, Value("places")));
}

DrillFacts::FontFact DrillFacts::Font(const std::string& Control)
{
    const std::string Fonts = Value("fonts");
    const std::string Font = Value(Has(Control, Fonts) ? Control : "Form1", Fonts);
    // stoi stops at the first character that is no digit, so "16 bold" gives 16 pixels and bold.
    return {std::stoi(Font), Font.find("bold") != std::string::npos};
}

std::string DrillFacts::Explanation()
{
    return Value("explanation");
}

std::string DrillFacts::ButtonCaption()
{
    return Value("button");
}

std::string DrillFacts::Right()
{
    return Value("right");
}

std::string DrillFacts::Wrong(int Product)
{
    return Filled(Value("wrong"), "%1", std::to_string(Product));
}

std::string DrillFacts::Summary(int Right, int Total)
{
    // Filled from the inside out: "%1/%2" with 3 and 5 becomes "3/%2", then "3/5".
    return Filled(Filled(Value("summary"), "%1", std::to_string(Right)), "%2", std::to_string(Total));
}

std::string DrillFacts::NotANumber(const std::string& Typed)
{
    return Filled(Value("notANumber"), "%1", Typed);
}

std::string DrillFacts::ErrorCaption()
{
    return Value("errorCaption");
}

std::string DrillFacts::SpokenName(const std::string& Control)
{
    return Value(Control, Value("spokenNames"));
}

std::string DrillFacts::SpokenTask(const std::string& First, const std::string& Second)
{
    return First + " " + SpokenName("LbMal") + " " + Second + " " + SpokenName("LbGleich");
}
