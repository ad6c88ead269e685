/*
 * Names the states that the HUD switches between, one at a time.
 */
#pragma once

namespace Orvane::Hud {

enum class HudScreenState { Default, Pause, TextPrinting, TextPrintingWithOptions, DancingWithNyraMiniGame };

}  // namespace Orvane::Hud
