#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Common/Text/PrintingMessage.h"

namespace Orvane::Common {

/// The two tags that only the HUD's texts know.
inline constexpr const char* NicknameTag = "NICKNAME";
inline constexpr const char* ScreenFadeTag = "SCREEN_FADE";

/// A speaker. Its name in square brackets starts a line, and colours the text up to the next speaker.
struct FormatTagDefinition {
    std::string tagName;
    Engine::Color color;

    void Describe(Engine::Fields& fields);
};

/// The words that mean something in square brackets. Any other prints as it stands.
struct MarkupTags {
    std::vector<FormatTagDefinition> formatTags{{PrintingMessage::NyraTag, {0.61175f, 0.1686f, 0.6647f, 1.0f}},
                                                {PrintingMessage::PlayerTag, {0.9804f, 0.64705f, 0.2451f, 1.0f}}};
    /// Replaced, in this order, by what the function gives.
    std::vector<std::pair<std::string, std::function<std::string()>>> replaceTags;
    /// Taken out, and called when printing reaches their place.
    std::map<std::string, std::function<void()>> actionTags;
};

struct TextAction {
    int position = 0;  ///< In code points.
    std::function<void()> action;
};

/// One line to print.
struct MessageItem {
    std::string text;  ///< With its line feed, if it has one.
    std::optional<FormatTagDefinition> formatTag;
    std::vector<TextAction> actions;
};

/// Never fails. An action with nothing after it before the next speaker or the end belongs to no line and is dropped.
std::vector<MessageItem> ParseMarkup(std::string_view text, const MarkupTags& tags);

/// The lines that a text prints as on the HUD, without their line feeds.
std::vector<std::string> PrintedLines(std::string_view text, const std::string& nickname = {});

}  // namespace Orvane::Common
