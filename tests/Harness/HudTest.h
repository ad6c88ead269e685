/*
 * Puts an object with the HUD's installer ahead of the test's own yard objects, then reaches the
 * screen and the cursor through the world's scope.
 */
#pragma once

#include "Engine/Ui/Ui.h"
#include "Game/Hud/HudScreen.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {

/// The yard with the shipped HUD.
class HudTest : public GameTest {
protected:
    void LoadYardWithHud(const std::string& objects = {}) {
        // The comma joins two list entries, so it is left out when no objects follow.
        LoadYard(R"({"components": {"HudInstaller": {"hudScreenTemplate": "templates/hud/hud.json"}}})" +
                 (objects.empty() ? "" : "," + objects));
    }

    Hud::HudScreen& TheHud() { return Get<Hud::HudScreen>(); }
    bool IsCursorShown() { return Get<Common::Cursor::ICursorService>().IsCursorShown(); }
};

}  // namespace Orvane::Tests
