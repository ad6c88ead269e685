/*
 * Works through the open wardrobe tab by tab, deciding on each call from what the current tab
 * shows. The tab index and the note of a choice made there last between calls, and start over when
 * a different panel appears. After the last tab it clicks the button that closes the wardrobe.
 */
#include "playtest/Dresser.h"

#include "Game/Hud/Views/NyraCustomizationView.h"

namespace Orvane::Playtest {

using namespace Engine;

bool Dresser::Play() {
    const Ref<Component> panel = _session.GetWorld().FindFirst<Hud::Views::NyraCustomizationView>();
    if (!panel) {
        return false;
    }
    if (std::exchange(_panel, panel) != panel) {
        _tab = 0;
        _hasChosen = false;
    }
    _hands.Rest();
    _session.Wait(0.7f);
    // The panel can go away during the wait, so it is checked again before use.
    if (!panel) {
        return true;
    }
    _session.Shoot(fmt::format("wardrobe-{}", ++_presses));

    const auto tabs = panel->Object().GetComponentsInChildren<Hud::Views::ClothType>();
    if (_tab == tabs.size()) {
        _hands.Click(_hands.FindButton("WardrobeDone"));
        return true;
    }
    const SceneObject& tab = tabs[_tab]->Object();
    const auto isShown = [&tab](std::string_view name) { return tab.Find(name)->IsActive(); };
    const auto click = [&](std::string_view name) { return _hands.Click(tab.Find(name)->GetComponent<Button>()); };
    if (!isShown("Page")) {
        click("Tab");
    } else if (!_hasChosen && (isShown("Locked") || !isShown("NextCloth"))) {
        _hasChosen = click("SelectCloth");
    } else if (isShown("NextCloth")) {
        click("NextCloth");
    } else {
        ++_tab;
        _hasChosen = false;
    }
    return true;
}

}  // namespace Orvane::Playtest
