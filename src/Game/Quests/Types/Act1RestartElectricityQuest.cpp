/*
 * Keeps the lights flickering until the player uses the electricity switch, then stops them,
 * prints a voiced text and goes on to Act1FindBatteries. OnStart sets the scene and arms the
 * switch; OnSwitched runs from that callback and leaves the quest change to the callback of the
 * printing.
 */
#include "Game/Quests/Types/Act1RestartElectricityQuest.h"

#include "Game/Hud/HudScreen.h"

namespace Orvane::Quests::Types {

void Act1RestartElectricityQuest::Describe(Engine::Fields& fields) {
    Quest::Describe(fields);
    fields.Required("textToPrint", _textToPrint);
}

void Act1RestartElectricityQuest::Initialize(GoToQuestCallback goToQuest, InteractiveObject& electricitySwitch,
                                             Hud::HudScreen& hudScreen, const Settings::SettingsModel& settings,
                                             Character::CharacterFactory& characterFactory,
                                             FlickeringLights& flickeringLights, Act1MapSwitcher& mapSwitcher,
                                             IAct1Teleport& teleport) {
    Quest::Initialize(std::move(goToQuest));
    _electricitySwitch = QuestTarget(electricitySwitch);
    _voice = {hudScreen, &settings, characterFactory};
    _flickeringLights = flickeringLights;
    _mapSwitcher = mapSwitcher;
    _act1Teleport = &teleport;
}

void Act1RestartElectricityQuest::OnStart() {
    _mapSwitcher->EnsureMap(MapType::Scary);
    _textToPrint.LoadAllSounds();
    // The teleport's effect and the monitor text are turned off here, whatever state earlier
    // quests left them in.
    _act1Teleport->SetActiveVfx(false);
    _mapSwitcher->ChangeMonitorText(Act1MapSwitcher::MonitorTextType::None);
    _flickeringLights->StartFlickering();
    _electricitySwitch.Arm([this] { OnSwitched(); });
}

void Act1RestartElectricityQuest::OnSwitched() {
    _electricitySwitch.Disarm();
    _flickeringLights->StopFlickering();
    // GoToQuest is handed over as the callback; called on the next line instead, it would not wait
    // for the text.
    PrintWithVoice(_voice, _textToPrint, [this] { GoToQuest(Id(QuestType::Act1FindBatteries)); });
}

}  // namespace Orvane::Quests::Types
