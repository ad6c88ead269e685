#include "Game/Hud/States/HudState.h"

namespace Orvane::Hud::States {

using namespace Engine;

Component* HudState::FindView(const std::type_info& type) const {
    for (const Ref<Component>& reference : _views) {
        if (Component* view = reference.Get(); view && typeid(*view) == type) {
            return view;
        }
    }
    return nullptr;
}

void HudState::DestroyViews() {
    for (const Ref<Component>& view : std::exchange(_views, {})) {
        if (view) {
            // It lives to the end of the frame, and a text that ended in that time would switch the next state away.
            // Destroyed first, so that its text, cut off as it is hidden, is dropped with it rather than ended.
            view->Object().Destroy();
            view->Object().SetActive(false);
        }
    }
}

}  // namespace Orvane::Hud::States
