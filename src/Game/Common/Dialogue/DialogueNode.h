#pragma once

#include "Game/Settings/LocalizationParameters.h"

namespace Orvane::Common {

/// An answer that the player can give.
struct DialogueOption {
    Settings::LocalizationParameters text;
    std::string nextNodeId;  ///< Empty, or an id that no node has, ends the dialogue.
    bool showOnce = false;   ///< Offered only until it has been chosen.

    void Describe(Engine::Fields& fields) {
        fields.Required("text", text);
        fields.Optional("nextNodeId", nextNodeId);
        fields.Optional("showOnce", showOnce);
    }
};

struct DialogueNode {
    std::string nodeId;
    Settings::LocalizationParameters text;
    std::vector<DialogueOption> options;
    std::string fallbackNodeId;  ///< Where a node without answers goes on.

    void Describe(Engine::Fields& fields) {
        fields.Required("nodeId", nodeId);
        fields.Required("text", text);
        fields.Optional("options", options);
        fields.Optional("fallbackNodeId", fallbackNodeId);
    }
};

}  // namespace Orvane::Common
