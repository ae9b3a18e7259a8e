// A font made from a description text.
#include "toolkit/widgets/wfont.h"

#include "toolkit/text/asciicase.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every name comparison in the parsing below goes through this one helper.
bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return AsciiCase::Equal(a, b);
}

// The dot never occurs inside a double-byte character of code page 932 (trail bytes start
// at 0x40), so the description splits byte by byte.
std::vector<std::string_view> SplitAtDots(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Each dot starts a new part. "10.Face.Bold" gives "10", "Face", "Bold"; text without a dot
    // gives a single part, an empty text one empty part, and ".." an empty part between.
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Synonyms share a weight. The result is 0 for a name not in the table, which the caller's if
// reads as "not a weight".
int WeightOf(std::string_view name)
{
    constexpr struct {
        const char* name;
        int weight;
    } kWeights[] = {
        {"Thin", 100},     {"ExtraLight", 200}, {"UltraLight", 200}, {"Light", 300},
        {"Normal", 400},   {"Regular", 400},    {"Medium", 500},     {"SemiBold", 600},
        {"DemiBold", 600}, {"Bold", 700},       {"ExtraBold", 800},  {"UltraBold", 800},
        {"Heavy", 900},    {"Black", 900},
    };
    for (const auto& w : kWeights) {
        if (EqualsIgnoreCase(name, w.name)) {
            return w.weight;
        }
    }
    return 0;
}

}  // namespace

// The description reads size.face.attributes. "10.Face.Bold.Italic" gives 10 points, face "Face",
// weight 700 and italic.
WFont::WFont(const WString& description)
{
    const std::vector<std::string_view> parts = SplitAtDots(description.Bytes());
    // SplitAtDots always returns at least one part, so parts[0] exists even for an empty
    // description.
    const std::string_view size = parts[0];
    int points = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), points);
    // The size must be all digits and above 0. "10pt", "0" or "" leaves pointSize_ as initialized.
    if (error == std::errc() && end == size.data() + size.size() && points > 0) {
        pointSize_ = points;
    }
    if (parts.size() > 1) {
        face_ = WString::FromBytes(parts[1]);
    }
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string_view attribute = parts[i];
        constexpr std::string_view kCharSet = "CharSet=";
        // Weights are tested first, and a later weight replaces an earlier one: "Light.Bold" ends
        // at 700. An attribute that matches nothing is skipped without a warning.
        if (const int weight = WeightOf(attribute)) {
            weight_ = weight;
        } else if (EqualsIgnoreCase(attribute, "Italic")) {
            italic_ = true;
        } else if (EqualsIgnoreCase(attribute, "Underline")) {
            underline_ = true;
        } else if (EqualsIgnoreCase(attribute, "StrikeOut")) {
            strikeOut_ = true;
        } else if (attribute.size() > kCharSet.size() && EqualsIgnoreCase(attribute.substr(0, kCharSet.size()), kCharSet)) {
            const std::string_view number = attribute.substr(kCharSet.size());
            int charSet = 0;
            const auto [numberEnd, numberError] = std::from_chars(number.data(), number.data() + number.size(), charSet);
            if (numberError == std::errc() && numberEnd == number.data() + number.size()) {
                charSet_ = charSet;
            }
        }
    }
}
