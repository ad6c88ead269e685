/*
 * Sets a text's alpha each frame from the distance between the first-person camera and this
 * object, and leaves it as it is while there is no character.
 */
#include "Game/Quests/Act1/MirrorText.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Quests {

using namespace Engine;

void MirrorText::Describe(Fields& fields) {
    fields.Required("text", _text);
    fields.Required("maxDistance", _maxDistance);
    fields.Required("minDistance", _minDistance);
}

void MirrorText::Inject(Container& container) { _characterFactory = container.Resolve<Character::CharacterFactory>(); }

void MirrorText::Update() {
    const auto& player = _characterFactory->Character();
    if (!player) {
        return;
    }
    const float distance = glm::distance(player->FirstPersonCamera().Object().Position(), Object().Position());
    if (distance >= _maxDistance) {
        Common::SetColorA(*_text, 0.0f);
    } else {
        // Linear between the limits: with a maximum of 4 and a minimum of 2, a distance of 3.5
        // gives -0.5 / -2 = 0.25. Equal limits never reach the division.
        Common::SetColorA(*_text,
                          distance <= _minDistance ? 1.0f : (distance - _maxDistance) / (_minDistance - _maxDistance));
    }
}

}  // namespace Orvane::Quests
