#pragma once

namespace Orvane::Hud {

enum class HudScreenState { Default, Pause, TextPrinting, TextPrintingWithOptions };

}  // namespace Orvane::Hud
