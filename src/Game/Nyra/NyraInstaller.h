/*
 * Declares the component that binds the companion's factory and her points.
 */
#pragma once

#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra {

class NyraInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Template<NyraBehaviour> _nyraTemplate;

    // Looked up by Validate rather than described as fields; either may stay null.
    Engine::Ref<NyraCookingPoint> _cookingPoint;
    Engine::Ref<NyraDinnerConversationPoint> _conversationPoint;
};

}  // namespace Orvane::Nyra
