#pragma once

#include "Game/Nyra/Messages/CutsceneModeStateEnterMessage.h"
#include "Game/Nyra/NyraFactory.h"

namespace Orvane::Nyra {

/// A developer's tool: the digit keys spawn the companion and put her through her states.
class NyraTester : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Update() override;

private:
    void SpawnNyra();
    void ReadStateKeys() const;
    void ShowLabels() const;

    Messages::CutsceneModeStateEnterMessage _cutsceneModeStateEnterMessage;
    Messages::DialogueStateEnterMessage _dialogueStateEnterMessage;

    NyraFactory* _nyraFactory = nullptr;
    Engine::Ref<NyraBehaviour> _nyra;
};

}  // namespace Orvane::Nyra
