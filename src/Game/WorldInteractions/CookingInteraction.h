#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Game/Character/CharacterFactory.h"
#include "Game/WorldInteractions/InteractionService.h"
#include "Game/WorldInteractions/MonoInteractable.h"

namespace Orvane::WorldInteractions {

/// The cutting board: the camera moves over it, and each swipe slices the pieces that it crosses, until there are
/// enough of them or the player presses Escape. Interacted comes when the camera is back, after EndInteraction.
class CookingInteraction : public MonoInteractable {
public:
    using Pieces = std::vector<Engine::Ref<Engine::SceneObject>>;

    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &CookingInteraction::Initialize); }
    void Initialize(Character::CharacterFactory& characterFactory, const Platforms::IPlatform& platform,
                    InteractionService& interactionService, Character::Input::IInputService& inputService);
    void Update() override;

    bool IsInteracting() const override { return _isInteracting; }
    void Interact() override;

    /// Between the two camera moves.
    bool TakesSwipes() const { return _isInteracting && !_isCameraMove; }
    const Pieces& AllPieces() const { return _allPieces; }

private:
    void StartCuttingInteraction();
    void ShowHint();
    void ReadSwipe();
    void BeginSwipe(Engine::Vec2 pixel);
    void EndSwipe(Engine::Vec2 pixel);
    void PerformCut(Engine::Vec2 from, Engine::Vec2 to);
    void EndCuttingInteraction();
    Engine::Routine MoveCameraIn();
    Engine::Routine MoveCameraBack();
    Engine::TweenHandle MoveCamera(Engine::Vec3 from, Engine::Quat fromRotation, Engine::Vec3 to,
                                   Engine::Quat toRotation) const;
    Character::CharacterComponent& Player() const { return *_characterFactory->Character(); }

    Engine::Ref<Engine::SceneObject> _cameraPoint;
    int _peaceCount = 5;  ///< Pieces at which the cutting ends.
    Engine::Template<> _ingredientTemplate;
    Engine::Ref<Engine::SceneObject> _cuttingPoint;
    Engine::Ref<Engine::SceneObject> _view;   ///< What lies on the board beforehand.
    Engine::Ref<Engine::Collider> _collider;  ///< The one that is clicked; the pieces need another to lie on.
    float _cameraMoveDuration = 0.5f;         ///< Seconds.
    Engine::Ease _cameraEase = Engine::Ease::Linear;
    std::shared_ptr<const Engine::AudioClip> _sliceClip;
    Engine::Ref<Engine::AudioSource> _audio;
    float _hintMoveTime = 0.5f;  ///< Seconds for one sweep.
    Engine::Template<> _hintTemplate;
    Engine::Ref<Engine::SceneObject> _hintFromPoint;
    Engine::Ref<Engine::SceneObject> _hintToPoint;

    Engine::Ref<Character::CharacterFactory> _characterFactory;
    const Platforms::IPlatform* _platform = nullptr;
    InteractionService* _interactionService = nullptr;
    Character::Input::IInputService* _inputService = nullptr;

    bool _isInteracting = false;
    bool _isCameraMove = false;
    Pieces _allPieces;
    Engine::Vec3 _originalCameraPosition = Engine::Zero;
    Engine::Quat _originalCameraRotation = Engine::NoRotation;
    std::optional<Engine::Vec2> _swipeStart;  ///< In pixels.
    Engine::Ref<Engine::SceneObject> _hintObject;
    Engine::TweenHandle _hintMotion;
};

}  // namespace Orvane::WorldInteractions
