/*
 * Turns marked-up text into messages, one for each line of each speaker. The text is first split
 * at the speakers' tags; each part then has its replacements filled in and its action tags taken
 * out, and is cut into lines. Actions are remembered as positions in the decoded characters, first
 * within the part and finally within their own line. PrintedLines runs the same parser with a
 * small set of tags to get the bare lines.
 */
#include "Game/Common/Text/TextMarkup.h"

#include "Engine/Core/Utf8.h"

#include <algorithm>

namespace Orvane::Common {

using namespace Engine;

namespace {

constexpr std::size_t NotFound = std::string::npos;

/// What one speaker says.
struct Part {
    // A view into the text given to ParseMarkup, which must outlive the part.
    std::string_view text;
    std::optional<FormatTagDefinition> formatTag;
};

struct ProcessedText {
    std::u32string characters;
    std::vector<TextAction> actions;
};

std::string TokenOf(const std::string& tag) { return "[" + tag + "]"; }

std::vector<Part> SplitByFormatTags(std::string_view text, const std::vector<FormatTagDefinition>& formatTags) {
    const auto placeOf = [&text](const FormatTagDefinition& tag) { return text.find(TokenOf(tag.tagName)); };
    std::vector<Part> parts;
    std::optional<FormatTagDefinition> current;
    while (!text.empty()) {
        // A tag that does not occur has the place npos, the largest value, so any tag that does
        // occur comes before it.
        const auto next = std::ranges::min_element(formatTags, {}, placeOf);
        const std::size_t place = next == formatTags.end() ? NotFound : placeOf(*next);
        // A tag at the very start makes no empty part. Without a further tag, place is npos and
        // the part takes all that is left: "[A]Hi[B]Yo" gives "Hi" for A and "Yo" for B, and text
        // ahead of the first tag has no speaker.
        if (place > 0) {
            parts.push_back({text.substr(0, place), current});
        }
        if (place == NotFound) {
            break;
        }
        current = *next;
        text.remove_prefix(place + TokenOf(next->tagName).size());
    }
    return parts;
}

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search goes on behind the inserted value, so a value that contains its own token does
    // not loop forever.
    for (std::size_t place = text.find(token); place != NotFound; place = text.find(token, place + value.size())) {
        text.replace(place, token.size(), value);
    }
}

ProcessedText PreprocessText(std::string text, const MarkupTags& tags) {
    // Replacements come before the scan below, so that action positions count the characters of
    // the filled-in text.
    for (const auto& [tag, replacement] : tags.replaceTags) {
        ReplaceAll(text, TokenOf(tag), replacement());
    }

    ProcessedText processed;
    std::string_view rest = text;
    while (true) {
        const std::size_t open = rest.find('[');
        const std::size_t close = rest.find(']', open);
        // This also covers text without an opening bracket, since a search that starts at npos
        // finds nothing.
        if (close == NotFound) {
            processed.characters += Utf8::Decode(rest);
            return processed;
        }
        const auto action = tags.actionTags.find(std::string(rest.substr(open + 1, close - open - 1)));
        const bool isAction = action != tags.actionTags.end();
        // A tag that is no action stays in the text, brackets included. Cutting at a bracket is
        // sound in UTF-8, where an ASCII byte is never part of a longer sequence.
        processed.characters += Utf8::Decode(rest.substr(0, isAction ? open : close + 1));
        if (isAction) {
            // The position is that of the next character: "ab[x]cd" with an action x gives "abcd"
            // and position 2.
            processed.actions.push_back({static_cast<int>(processed.characters.size()), action->second});
        }
        rest.remove_prefix(close + 1);
    }
}

/// Cuts after every line feed.
std::vector<std::u32string_view> SplitText(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        const std::size_t feed = text.find(U'\n');
        // The feed stays with its line, so the lengths add up to the whole text, as the running
        // start in ParseMarkup requires.
        lines.push_back(feed == NotFound ? text : text.substr(0, feed + 1));
        text.remove_prefix(lines.back().size());
    }
    return lines;
}

}  // namespace

void FormatTagDefinition::Describe(Fields& fields) {
    fields.Required("tagName", tagName);
    fields.Required("color", color);
}

std::vector<MessageItem> ParseMarkup(std::string_view text, const MarkupTags& tags) {
    std::vector<MessageItem> messages;
    for (const Part& part : SplitByFormatTags(text, tags.formatTags)) {
        const ProcessedText processed = PreprocessText(std::string(part.text), tags);
        int start = 0;
        for (const std::u32string_view line : SplitText(processed.characters)) {
            const int end = start + static_cast<int>(line.size());
            MessageItem& message = messages.emplace_back(MessageItem{Utf8::Encode(line), part.formatTag});
            for (const auto& [position, action] : processed.actions) {
                if (position >= start && position < end) {
                    message.actions.push_back({position - start, action});
                }
            }
            start = end;
        }
    }
    return messages;
}

std::vector<std::string> PrintedLines(std::string_view text, const std::string& nickname) {
    MarkupTags tags;
    tags.replaceTags.emplace_back(NicknameTag, [&nickname] { return nickname; });
    // The action does nothing, but the tag has to be known, or it would stay in the text.
    tags.actionTags[ScreenFadeTag] = [] {};

    std::vector<std::string> lines;
    for (const MessageItem& message : ParseMarkup(text, tags)) {
        // On a line without a feed, find returns npos and the whole text is kept.
        lines.push_back(message.text.substr(0, message.text.find('\n')));
    }
    return lines;
}

}  // namespace Orvane::Common
