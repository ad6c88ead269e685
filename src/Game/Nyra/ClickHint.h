#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Character/CharacterFactory.h"
#include "Game/Settings/LanguageFontsStorage.h"
#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::Nyra {

/// The sign that asks the player to talk to her. It floats on the player's side of its parent, faces the camera and
/// bobs. It starts hidden, and hides when any interaction starts. Of a show and a hide, the later one wins, also while
/// she is away.
class ClickHint : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override { Object().SetActive(false); }
    void Initialize(Settings::SettingsModel& settings, Character::CharacterFactory& characterFactory,
                    WorldInteractions::InteractionService& interactionService,
                    const Settings::LanguageFontsStorage& languageFontsStorage);
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _motionHandle.Cancel(); }
    void DrawGizmos(Engine::Gizmos& gizmos) const override;

    void Show();
    void Hide();

private:
    /// From the size that the sign has now.
    void ScaleTo(float size, Engine::Ease ease, std::function<void()> onComplete);

    Engine::Vec3 _fromPoint = Engine::Zero;  ///< The local positions between which the animated part bobs.
    Engine::Vec3 _toPoint = Engine::Zero;
    float _duration = 0.0f;  ///< Seconds from one to the other.
    Engine::Ref<Engine::SceneObject> _animationTransform;
    float _radius = 0.0f;   ///< Metres from its parent towards the player.
    float _yOffset = 0.0f;  ///< Metres above its parent.

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    Engine::Subscription _interactionStarted;
    Engine::TweenHandle _motionHandle;
    Engine::TweenHandle _scaleHandle;  ///< Of a show or a hide: the later call has the last word.
};

}  // namespace Orvane::Nyra
