#pragma once

#include "Game/Quests/Types/Quest.h"

namespace Orvane::Hud::Views {
class TutorialProgressView;
}

namespace Orvane::Quests::Types {

/// Teaches looking, then moving. The game cannot be paused meanwhile.
class CharacterControlQuest : public Quest {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(GoToQuestCallback goToQuest, Hud::HudScreen& hudScreen,
                    Character::Input::IInputService& inputService, Platforms::IPlatform& platform,
                    Settings::SettingsModel& settings);

    QuestType Type() const override { return QuestType::CharacterControl; }
    void OnStart() override;
    void OnUpdate() override;
    void OnComplete() override;

private:
    using Widget = Hud::Views::TutorialProgressView;

    enum class Stage { Look, Delay, Move };

    Engine::Ref<Widget> Reveal(const Engine::Template<Widget>& source) const;
    /// True, with the widget dismissed, once there has been input for long enough.
    bool Practise(Engine::Vec2 input, float& timer, Widget& widget) const;
    void SetPauseButtonActive(bool active) const;

    std::string _nextQuestName = Id(QuestType::PrologueExplore);
    float _tutorialRequiredTime = 2.0f;  ///< Seconds of input for each stage.
    float _delayTime = 0.2f;             ///< Seconds between the stages.
    Engine::Template<Widget> _lookViewTemplate;
    Engine::Template<Widget> _moveViewTemplate;

    Engine::Ref<Hud::HudScreen> _hudScreen;
    Character::Input::IInputService* _inputService = nullptr;
    Platforms::IPlatform* _platform = nullptr;
    Settings::SettingsModel* _settings = nullptr;
    Engine::Ref<Widget> _lookView;
    Engine::Ref<Widget> _moveView;
    Stage _currentStage = Stage::Look;
    float _lookTimer = 0.0f;
    float _moveTimer = 0.0f;
    float _delayTimer = 0.0f;
};

}  // namespace Orvane::Quests::Types
