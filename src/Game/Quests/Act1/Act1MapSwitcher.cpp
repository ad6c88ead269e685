/*
 * Shows one of three maps at a time, with fog and ambient light to suit. Every change ends in
 * SwitchMapImmediate, which also records the current map; the faded way only wraps it in a
 * routine. Injection supplies the HUD screen for the fade and puts the standard map up first.
 */
#include "Game/Quests/Act1/Act1MapSwitcher.h"

#include "Engine/Rendering/RenderSettings.h"
#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests {

using namespace Engine;

void Act1MapSwitcher::MonitorText::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("object", object);
}

void Act1MapSwitcher::Describe(Fields& fields) {
    fields.Required("standardMap", _standardMap);
    fields.Required("scaryMap", _scaryMap);
    fields.Required("corridorMap", _corridorMap);
    fields.Optional("monitorTexts", _monitorTexts);
}

// The container supplies the arguments of Initialize, which must run before any faded switch, as
// that needs the HUD screen.
void Act1MapSwitcher::Inject(Container& container) { container.Call(this, &Act1MapSwitcher::Initialize); }

void Act1MapSwitcher::Initialize(Hud::HudScreen& hudScreen) {
    _hudScreen = hudScreen;
    SwitchMapImmediate(MapType::Standard);
}

void Act1MapSwitcher::SwitchMapImmediate(Quests::MapType mapType) {
    // The order here must match the numeric values of MapType, which index the array below. A
    // value beyond the three makes at() throw.
    const std::array maps{_standardMap, _scaryMap, _corridorMap};
    for (const auto& map : maps) {
        map->SetActive(false);
    }
    maps.at(static_cast<std::size_t>(mapType))->SetActive(true);

    auto& settings = Service<RenderSettings>();
    // The standard map has no fog and full ambient light of 1.0; the other two share fog and 0.65.
    settings.fog = mapType != MapType::Standard;
    settings.ambientIntensity = mapType == MapType::Standard ? 1.0f : 0.65f;
    _currentMapType = mapType;
}

void Act1MapSwitcher::EnsureMap(Quests::MapType mapType) {
    if (_currentMapType != mapType) {
        SwitchMapImmediate(mapType);
    }
}

void Act1MapSwitcher::SwitchMapWithFade(Quests::MapType mapType, std::function<void()> callback) {
    // A newer request replaces one that is still fading, and the callback of a switch stopped
    // before its end is not run.
    _switch.Stop();
    _switch = StartRoutine(SwitchMapRoutine(mapType, std::move(callback)));
}

void Act1MapSwitcher::ChangeMonitorText(MonitorTextType type) const {
    for (const MonitorText& text : _monitorTexts) {
        // Every text of the chosen type is shown and all others are hidden, so a type that no
        // entry has leaves the monitors blank.
        text.object->SetActive(text.type == type);
    }
}

Routine Act1MapSwitcher::SwitchMapRoutine(Quests::MapType mapType, std::function<void()> callback) {
    _hudScreen->FadeIn();
    // Waits out the whole fade, so that the maps change behind a covered screen.
    co_await Seconds(_hudScreen->FadeAnimationDuration());
    SwitchMapImmediate(mapType);
    _hudScreen->FadeOut();
    if (callback) {
        // Called as the screen starts to clear, not once it is clear.
        callback();
    }
}

}  // namespace Orvane::Quests
