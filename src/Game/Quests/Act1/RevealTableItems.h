#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Quests {

/// Keeps named groups of props at no size until a quest pops them up. Several groups may share a name.
class RevealTableItems : public Engine::Component {
public:
    struct Item {
        std::string name;
        std::vector<Engine::Ref<Engine::SceneObject>> array;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override { fields.Required("itemsToReveal", _itemsToReveal); }
    void Start() override;

    void Reveal(const std::string& itemsName) const { Scale(itemsName, Engine::Zero, Engine::One); }
    void Hide(const std::string& itemsName) const { Scale(itemsName, Engine::One, Engine::Zero); }

private:
    void Scale(const std::string& itemsName, Engine::Vec3 from, Engine::Vec3 to) const;

    std::vector<Item> _itemsToReveal;
};

}  // namespace Orvane::Quests
