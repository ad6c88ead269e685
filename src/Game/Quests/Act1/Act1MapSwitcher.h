#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Hud {
class HudScreen;
}

namespace Orvane::Quests {

enum class MapType { Standard, Scary, Corridor };

/// Shows one of the three variants of the Act 1 house, which occupy the same space, and one kind of monitor text.
class Act1MapSwitcher : public Engine::Component {
public:
    enum class MonitorTextType { None, TeleporterActivated, Outdated, ErrorNoPower };
    friend constexpr auto EnumNames(MonitorTextType) {
        return std::array{"None", "TeleporterActivated", "Outdated", "ErrorNoPower"};
    }

    struct MonitorText {
        MonitorTextType type = MonitorTextType::None;
        Engine::Ref<Engine::SceneObject> object;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Initialize(Hud::HudScreen& hudScreen);

    Quests::MapType MapType() const { return _currentMapType; }
    void SwitchMapImmediate(Quests::MapType mapType);
    /// Switches at once, unless that variant is shown already.
    void EnsureMap(Quests::MapType mapType);
    /// The callback, which may be empty, comes when the map has switched and the fade out begins. A second call before
    /// then drops the first.
    void SwitchMapWithFade(Quests::MapType mapType, std::function<void()> callback);
    void ChangeMonitorText(MonitorTextType type) const;

private:
    Engine::Routine SwitchMapRoutine(Quests::MapType mapType, std::function<void()> callback);

    Engine::Ref<Engine::SceneObject> _standardMap;
    Engine::Ref<Engine::SceneObject> _scaryMap;
    Engine::Ref<Engine::SceneObject> _corridorMap;
    std::vector<MonitorText> _monitorTexts;

    Engine::Ref<Hud::HudScreen> _hudScreen;
    Quests::MapType _currentMapType = Quests::MapType::Standard;
    Engine::RoutineHandle _switch;
};

}  // namespace Orvane::Quests
