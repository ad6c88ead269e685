#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Menu::Animations {

/// Grows its items from nothing, one after another, when the scene starts.
class RecommendationsReveal : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    float _delay = 0.0f;     ///< Seconds before the first item.
    float _duration = 0.0f;  ///< Seconds for each.
    std::vector<Engine::Ref<Engine::SceneObject>> _items;
};

}  // namespace Orvane::Menu::Animations
