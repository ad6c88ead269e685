/*
 * Shrinks the listed objects to nothing in Start, then tweens the groups of a given name between
 * no size and full size on request.
 */
#include "Game/Quests/Act1/RevealTableItems.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Quests {

using namespace Engine;

void RevealTableItems::Item::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("array", array);
}

void RevealTableItems::Start() {
    for (const Item& item : _itemsToReveal) {
        for (const auto& object : item.array) {
            object->SetLocalScale(Zero);
        }
    }
}

// Serves both directions, so a hidden object stays active at zero scale. The search goes on after
// a match because names may repeat, and an unknown name does nothing.
void RevealTableItems::Scale(const std::string& itemsName, Vec3 from, Vec3 to) const {
    for (const Item& item : _itemsToReveal) {
        if (item.name != itemsName) {
            continue;
        }
        for (const auto& object : item.array) {
            object->SetActive(true);
            Common::BindToLocalScale(Tween(from, to, 0.5f).WithEase(Ease::OutBack), *object);
        }
    }
}

}  // namespace Orvane::Quests
