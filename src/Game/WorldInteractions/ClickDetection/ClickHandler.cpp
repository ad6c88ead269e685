/*
 * Turns a new tap or click into a ray from the character's camera and calls Interact on what it
 * hits, then works out which interactable is pointed at. Both paths find their target with
 * InteractableAt, and neither picks one while an interaction runs. Update does nothing until there
 * is a character, which Start either finds or waits for.
 */
#include "Game/WorldInteractions/ClickDetection/ClickHandler.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Ui/Ui.h"

namespace Orvane::WorldInteractions::ClickDetection {

using namespace Engine;

namespace {

/// The first interactable on the collider's object, or else on its nearest ancestor that has one.
Ref<IInteractable> InteractableAt(const std::optional<Hit>& hit) {
    // A miss starts the walk at null, so the loop body never runs.
    for (const SceneObject* object = hit ? &hit->collider->Object() : nullptr; object; object = object->Parent()) {
        if (const auto found = object->GetComponents<IInteractable>(); !found.empty()) {
            return found.front();
        }
    }
    return nullptr;
}

}  // namespace

void ClickHandler::Inject(Container& container) {
    _characterFactory = container.Resolve<Character::CharacterFactory>();
    _platform = &container.Resolve<Platforms::IPlatform>();
    _interactionService = &container.Resolve<InteractionService>();
    _ads = &container.Resolve<Common::AdAvailabilityService>();
}

void ClickHandler::Start() {
    _character = _characterFactory->Character();
    if (!_character) {
        // Only the first spawn is taken: the handler drops its own subscription.
        _spawned = _characterFactory->Spawned.Subscribe([this](Character::CharacterComponent& character) {
            _character = character;
            _spawned.Reset();
        });
    }
}

void ClickHandler::Update() {
    if (_ads->IsAdMenuDisplay() || !_character) {
        return;
    }
    const auto& input = Service<Input>();
    // While there are touches the mouse is not read, and only the front touch counts.
    if (const auto touches = input.Touches(); !touches.empty()) {
        if (touches.front().phase == TouchPhase::Began) {
            TryInteract(touches.front().position);
        }
    } else if (input.WasMousePressed()) {
        TryInteract(input.MousePosition());
    }
    UpdateHover();
}

void ClickHandler::TryInteract(Vec2 screenPosition) const {
    // Ordinary HUD buttons let a tap through to the world; the pause menu and full-screen panels do not.
    if (_interactionService->IsInteracting() || Service<Ui>().BlocksWorld(screenPosition)) {
        return;
    }
    const Ray ray = _character->FirstPersonCamera().Camera().ScreenPointToRay(screenPosition);
    if (const auto interactable = InteractableAt(Service<Physics>().Raycast(ray))) {
        interactable->Interact();
    }
}

void ClickHandler::UpdateHover() {
    // An interaction counts as pointing at nothing, so the current interactable is told that the
    // pointer has left.
    const Ref<IInteractable> hovered = _interactionService->IsInteracting() ? nullptr : FindHovered();
    if (hovered == _currentInteractable) {
        return;
    }
    // The field is updated before either callback, and the old interactable hears of the change
    // before the new one.
    if (const auto previous = std::exchange(_currentInteractable, hovered)) {
        previous->OnPointerOver(false);
    }
    if (hovered) {
        hovered->OnPointerOver(true);
    }
}

Ref<IInteractable> ClickHandler::FindHovered() const {
    const bool isDesktop = _platform->IsDesktop();
    const Vec2 point = isDesktop ? Service<Input>().MousePosition() : Service<Screen>().Center();
    const Ray ray = _character->FirstPersonCamera().Camera().ScreenPointToRay(point);
    auto& physics = Service<Physics>();
    // Desktop uses the thin ray alone. Elsewhere the ray is the fallback for when the sphere hits
    // nothing at all; a sphere hit without an interactable does not lead to a second try.
    const auto wideHit = isDesktop ? std::nullopt : physics.SphereCast(ray, MobileDetectionRadius);
    return InteractableAt(wideHit ? wideHit : physics.Raycast(ray));
}

}  // namespace Orvane::WorldInteractions::ClickDetection
