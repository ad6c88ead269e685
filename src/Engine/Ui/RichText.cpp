/*
 * Walks through the markup from the front, cutting off one tag or one run of text at a time, and
 * gives each run the innermost colour from a stack of open ones.
 */
#include "Engine/Ui/RichText.h"

#include "Engine/Core/Utf8.h"

namespace Orvane::Engine {
namespace {

constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";

std::optional<Color> ColorOfTag(std::string_view tag) {
    if (!tag.starts_with(Opening)) {
        return std::nullopt;
    }
    // The character dropped at the end is the closing bracket, which a tag that is not empty
    // always has.
    const std::string_view value = tag.substr(Opening.size(), tag.size() - Opening.size() - 1);
    return value == "white" ? Color{} : Color::FromHex(value);
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    std::vector<Color> open;
    while (!markup.empty()) {
        // Empty when there is no closing bracket.
        const std::string_view tag = markup.substr(0, markup.find('>') + 1);
        if (tag == Closing) {
            // A closing tag with nothing open is swallowed.
            open.resize(open.empty() ? 0 : open.size() - 1);
            markup.remove_prefix(tag.size());
        } else if (const std::optional<Color> color = ColorOfTag(tag)) {
            open.push_back(*color);
            markup.remove_prefix(tag.size());
        } else {
            // The search starts at 1, so a bracket that opens no colour tag becomes text and the
            // loop still moves on: 2<3 gives the runs 2 and <3.
            const std::string_view run = markup.substr(0, markup.find('<', 1));
            text.characters += Utf8::Decode(run);
            text.colors.resize(text.characters.size(), open.empty() ? std::nullopt : std::optional(open.back()));
            markup.remove_prefix(run.size());
        }
    }
    return text;
}

}  // namespace Orvane::Engine
