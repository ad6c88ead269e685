/*
 * Guards one interaction with a trigger volume, an armed flag and the shared service's busy state.
 * Trigger events keep track of whether the player is inside and lead to Offer, which brings back
 * the outline and creates the hint. Interact passes a use on only when all the guards agree. Any
 * interaction that starts on the service, not just this one, removes the hint through the
 * subscription made in Initialize.
 */
#include "Game/WorldInteractions/InteractiveObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Outline.h"
#include "Game/Common/TweenExtensions.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::WorldInteractions {

using namespace Engine;

void InteractiveObject::Describe(Fields& fields) {
    fields.Required("hintTemplate", _hintTemplate);
    fields.Required("hintParent", _hintParent);
    fields.Required("interactable", _interactable);
    fields.Optional("outline", _outline);
}

void InteractiveObject::Initialize(Character::CharacterFactory& characterFactory,
                                   InteractionService& interactionService, Settings::SettingsModel& settings) {
    _characterFactory = characterFactory;
    _interactionService = &interactionService;
    _settings = &settings;
    _interactionStarted = interactionService.InteractionStarted.Subscribe(this, &InteractiveObject::HideHint);
}

void InteractiveObject::Start() {
    if (!IsInitialized()) {
        Log::Error(
            "{}: this InteractiveObject was never initialised and cannot be used: whoever instantiates it must "
            "call its Initialize",
            Object().Path());
    }
}

void InteractiveObject::OnTriggerEnter(SceneObject& other) {
    if (Character::CharacterComponent::IsPlayer(other)) {
        _inArea = true;
        Offer();
    }
}

// Entering happens once, but the object may be armed, or another interaction may end, while the
// player is already standing inside. Offering again whenever there is no hint covers those cases.
void InteractiveObject::OnTriggerStay(SceneObject& other) {
    if (Character::CharacterComponent::IsPlayer(other)) {
        _inArea = true;
        if (!_hint) {
            Offer();
        }
    }
}

void InteractiveObject::OnTriggerExit(SceneObject& other) {
    if (Character::CharacterComponent::IsPlayer(other)) {
        _inArea = false;
        // Only the outline goes; _isOver keeps its value, so coming back with the pointer still on
        // the object lights it up again through Offer.
        SetOutlined(false);
        HideHint();
    }
}

void InteractiveObject::Update() {
    if (_hint && _characterFactory && _characterFactory->Character()) {
        _hint->LookAt(_characterFactory->Character()->FirstPersonCamera().Object().Position());
    }
}

void InteractiveObject::OnPointerOver(bool isOver) {
    // Noted even while the player is busy, or the object would light up after the interaction though the pointer
    // has left it meanwhile.
    _isOver = isOver;
    if (!IsInitialized() || _interactionService->IsInteracting()) {
        return;
    }
    if (IsEnabled() && _inArea && _canInteract) {
        SetOutlined(isOver);
    }
}

void InteractiveObject::Interact() {
    if (!IsInitialized() || _interactionService->IsInteracting() || !_inArea || !_canInteract) {
        return;
    }
    // Hint and outline are cleared here because the target need not start an interaction on the
    // service: NoneInteraction, for one, merely raises its event.
    HideHint();
    SetOutlined(false);
    _interactable->Interact();
}

void InteractiveObject::Offer() {
    if (IsInitialized() && !_interactable->IsInteracting() && _canInteract) {
        // Replays the remembered pointer state, as the pointer may have come over the object while
        // it could not be outlined.
        OnPointerOver(_isOver);
        ShowHint();
    }
}

void InteractiveObject::ShowHint() {
    if (_hint || _interactionService->IsInteracting()) {
        return;
    }
    _hint = Instantiate(_hintTemplate, {_hintParent.Get()});
    Settings::InitializeTranslations(*_hint, *_settings);
    // The hint grows from nothing to the scale it was instantiated with, in 0.15 seconds; HideHint
    // runs the same tween backwards and then destroys it.
    Common::BindToLocalScale(Tween(Zero, _hint->LocalScale(), RevealDuration), *_hint);
}

void InteractiveObject::HideHint() {
    if (_hint) {
        Common::ScaleAndDestroy(Tween(_hint->LocalScale(), Zero, RevealDuration), *_hint);
    }
}

void InteractiveObject::SetOutlined(bool outlined) const {
    if (_outline) {
        _outline->SetEnabled(outlined);
    }
}

}  // namespace Orvane::WorldInteractions
