#pragma once

#include "Game/Character/FirstPersonCamera.h"

namespace Orvane::Character {

/// The root of the player.
class CharacterComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void Initialize(Input::IInputService& inputService, Common::Cursor::ICursorService& cursorService,
                    const Platforms::IPlatform& platform, Settings::SettingsModel& settings);

    /// Plays every voice line, at the volume of that setting.
    Engine::AudioSource& PlayDialogSoundsAudioSource() const { return *_playDialogSoundsAudioSource; }
    CharacterMovement& Movement() const { return *_movement; }
    Character::FirstPersonCamera& FirstPersonCamera() const { return *_firstPersonCamera; }

    /// Holds the player on a point, watching something, with the cursor shown.
    void AttachTo(Engine::SceneObject& point, Engine::SceneObject& observed) const;
    /// Frees the player where they stand.
    void Detach() const;

    /// Whether an object that a trigger or a probe has met is the player's body.
    static bool IsPlayer(const Engine::SceneObject& object) {
        return object.GetComponent<CharacterComponent>() != nullptr;
    }

private:
    Engine::Ref<Engine::AudioSource> _playDialogSoundsAudioSource;
    Engine::Ref<CharacterMovement> _movement;
    Engine::Ref<Character::FirstPersonCamera> _firstPersonCamera;

    Engine::Subscription _replicaVolumeChanged;
};

}  // namespace Orvane::Character
