#include "DrillFacts.h"
#include "DrillFactsText.h"

#include <regex>
#include <stdexcept>

namespace {

// The facts are flat JSON: strings, and objects of strings or numbers.
const std::string& Facts()
{
    static const std::string Text = DrillFactsText;
    return Text;
}

std::string Value(const std::string& Key, const std::string& In = Facts())
{
    std::smatch Found;
    if (!std::regex_search(In, Found, std::regex("\"" + Key + R"re("\s*:\s*("([^"]*)"|-?[0-9]+|\{[^}]*\}))re")))
        throw std::runtime_error("no fact " + Key);
    return Found[2].matched ? Found[2].str() : Found[1].str();
}

std::string Filled(std::string Text, const std::string& Hole, const std::string& With)
{
    const std::size_t At = Text.find(Hole);
    return At == std::string::npos ? Text : Text.replace(At, Hole.size(), With);
}

TRect Place(const std::string& Key)
{
    const std::string Object = Value(Key);
    return {std::stoi(Value("left", Object)), std::stoi(Value("top", Object)), std::stoi(Value("width", Object)),
            std::stoi(Value("height", Object))};
}

} // namespace

std::string DrillFacts::Caption()
{
    return Value("caption");
}

TRect DrillFacts::OuterGeometry()
{
    return Place("outer");
}

TRect DrillFacts::PanelGeometry()
{
    return Place("panel");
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
