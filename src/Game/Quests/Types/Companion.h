#pragma once

#include "Game/Nyra/NyraFactory.h"
#include "Game/Quests/Types/Quest.h"

namespace Orvane::Quests::Types {

/// How a house quest gets hold of Nyra. Any of them may be the first after a saved game is loaded, so each has a
/// point at which she appears if she is not there yet.
class Companion {
public:
    Companion() = default;
    Companion(Nyra::NyraFactory& nyraFactory, Engine::SceneObject& fallbackSpawn)
        : _nyraFactory(&nyraFactory), _fallbackSpawn(fallbackSpawn) {}

    /// Null while she has not been spawned.
    const Engine::Ref<Nyra::NyraBehaviour>& Current() const { return _nyraFactory->CurrentNyra(); }
    Engine::SceneObject& FallbackSpawn() const { return *_fallbackSpawn; }

    /// If she exists already she stays where she is.
    Nyra::NyraBehaviour& Ensure() const { return _nyraFactory->EnsureNyra(*_fallbackSpawn); }

private:
    Nyra::NyraFactory* _nyraFactory = nullptr;
    Engine::Ref<Engine::SceneObject> _fallbackSpawn;
};

}  // namespace Orvane::Quests::Types
