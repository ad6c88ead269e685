/*
 * Carries the dialogue to hold and the pause before its answers; the tree has to be given, while
 * the pause is a second by default.
 */
#pragma once

#include "Game/Common/Dialogue/DialogueTree.h"
#include "Game/Nyra/Messages/IStateEnterMessage.h"

namespace Orvane::Nyra::Messages {

struct DialogueStateEnterMessage : IStateEnterMessage {
    Common::DialogueTree dialogueTree;
    float optionsDelay = 1.0f;  ///< Seconds before the answers appear.

    void Describe(Engine::Fields& fields) {
        fields.Required("dialogueTree", dialogueTree);
        fields.Optional("optionsDelay", optionsDelay, 0.0f);
    }
};

}  // namespace Orvane::Nyra::Messages
