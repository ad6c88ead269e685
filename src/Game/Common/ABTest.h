#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Common {

/// Shows one of two objects by a remote value. With any other value both stay as they are authored.
class ABTest : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    void Select(bool isVariantA) const;

    std::string _key;
    std::string _variantA;
    std::string _variantB;
    Engine::Ref<Engine::SceneObject> _goVariantA;
    Engine::Ref<Engine::SceneObject> _goVariantB;
};

}  // namespace Orvane::Common
