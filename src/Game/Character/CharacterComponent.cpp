/*
 * Ties the player's movement, camera and voice source together behind one component. Validate
 * settles the references, Initialize passes the services on to the parts, and AttachTo and Detach
 * switch the parts together between free play and being held at a point.
 */
#include "Game/Character/CharacterComponent.h"

namespace Orvane::Character {

using namespace Engine;

void CharacterComponent::Describe(Fields& fields) {
    fields.Required("playDialogSoundsAudioSource", _playDialogSoundsAudioSource);
    fields.Optional("movement", _movement);
    fields.Optional("firstPersonCamera", _firstPersonCamera);
}

void CharacterComponent::Validate() {
    // An authored reference wins; the search only fills a gap.
    if (!_movement) {
        _movement = Object().GetComponent<CharacterMovement>();
    }
    if (!_firstPersonCamera) {
        _firstPersonCamera = Object().GetComponentInChildren<Character::FirstPersonCamera>();
    }
    if (!_movement || !_firstPersonCamera) {
        throw ContentError("expected a CharacterMovement on this object and a FirstPersonCamera below it");
    }
}

void CharacterComponent::Initialize(Input::IInputService& inputService, Common::Cursor::ICursorService& cursorService,
                                    const Platforms::IPlatform& platform, Settings::SettingsModel& settings) {
    _movement->Initialize(inputService);
    _firstPersonCamera->Initialize(inputService, cursorService, platform, settings);
    // The callback captures this, so its handle is kept in a member of the same object.
    _replicaVolumeChanged = settings.SoundReplicaVolumeChanged.Subscribe(
        [this](float volume) { _playDialogSoundsAudioSource->SetVolume(volume); });
}

void CharacterComponent::AttachTo(SceneObject& point, SceneObject& observed) const {
    // The controller is off while the body is placed by hand. The position is zeroed after the
    // reparenting because it is then measured from the point.
    _movement->Controller().SetEnabled(false);
    Object().SetParent(&point);
    Object().SetLocalPosition(Zero);
    _movement->LockMovement();
    _firstPersonCamera->StartObserve(observed);
    _movement->Controller().SetEnabled(true);
}

void CharacterComponent::Detach() const {
    Object().SetParent(nullptr);
    _movement->UnlockMovement();
    _firstPersonCamera->StopObserve();
}

}  // namespace Orvane::Character
