/*
 * Scales a list of items up from zero at staggered times.
 */
#include "Game/Menu/Animations/RecommendationsReveal.h"

#include "Engine/Scene/Fields.h"
#include "Game/Common/TweenExtensions.h"

namespace Orvane::Menu::Animations {

using namespace Engine;

void RecommendationsReveal::Describe(Fields& fields) {
    fields.Required("delay", _delay);
    fields.Required("duration", _duration);
    fields.Required("items", _items);
}

void RecommendationsReveal::Start() {
    constexpr float ItemDelay = 0.1f;  // Seconds.
    float delay = _delay;
    for (const auto& item : _items) {
        // Set at once, so that no item shows at its authored size while it waits for its turn.
        item->SetLocalScale(Zero);
        Common::BindToLocalScale(Tween(Zero, One, _duration).WithDelay(delay).WithEase(Ease::InQuad), *item);
        // With a first delay of 0.5 s, the items start at 0.5, 0.6 and 0.7 s.
        delay += ItemDelay;
    }
}

}  // namespace Orvane::Menu::Animations
