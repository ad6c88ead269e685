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

private:
    Engine::Ref<Engine::AudioSource> _playDialogSoundsAudioSource;
    Engine::Ref<CharacterMovement> _movement;
    Engine::Ref<Character::FirstPersonCamera> _firstPersonCamera;

    Engine::Subscription _replicaVolumeChanged;
};

}  // namespace Orvane::Character
