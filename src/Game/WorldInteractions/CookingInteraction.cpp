/*
 * Runs a cutting session from the click on the board to the camera's return. Interact locks the
 * player, sends the camera in and creates one ingredient; Update then reads swipes, and PerformCut
 * turns each into a plane that splits the pieces under it. Enough pieces, or Escape, lead to
 * EndCuttingInteraction, which clears the board and sends the camera back. Two flags gate all
 * this: swipes count only while _isInteracting is set and _isCameraMove is not, and a new session
 * has to wait until MoveCameraBack clears _isInteracting.
 */
#include "Game/WorldInteractions/CookingInteraction.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Ui/Ui.h"
#include "Game/Character/Input/MobileInput.h"
#include "Game/Common/Cutting/Cutter.h"
#include "Game/Common/TweenExtensions.h"

namespace Orvane::WorldInteractions {

using namespace Engine;

namespace {

// Seconds.
constexpr float HintScaleDuration = 0.2f;
constexpr float ShrinkDuration = 0.35f;

/// Whether the piece's box is seen anywhere under a swipe, given as the lines of sight through its two ends.
bool IsMet(const SceneObject& piece, const Ray& first, const Ray& last) {
    const auto* collider = piece.GetComponent<Collider>();
    if (!collider || collider->LocalBounds().IsEmpty()) {
        return false;
    }
    const Bounds box = collider->WorldBounds();
    constexpr int Steps = 128;
    // Tests 129 lines of sight, both ends included; step 64, for example, is halfway along the
    // swipe.
    for (int step = 0; step <= Steps; ++step) {
        const float fraction = static_cast<float>(step) / Steps;
        // Blending two unit vectors shortens them: halfway between directions 60 degrees apart the
        // length is about 0.87, hence the normalising.
        const Vec3 direction = Normalized(Lerp(first.direction, last.direction, fraction));
        if (box.Intersect({Lerp(first.origin, last.origin, fraction), direction})) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CookingInteraction::Describe(Fields& fields) {
    fields.Required("cameraPoint", _cameraPoint);
    fields.Optional("peaceCount", _peaceCount, 1);
    fields.Required("ingredientTemplate", _ingredientTemplate);
    fields.Required("cuttingPoint", _cuttingPoint);
    fields.Required("view", _view);
    fields.Required("collider", _collider);
    fields.Optional("cameraMoveDuration", _cameraMoveDuration, 0.0f);
    fields.Optional("cameraEase", _cameraEase);
    fields.Required("sliceClip", _sliceClip);
    fields.Required("audio", _audio);
    fields.Optional("hintMoveTime", _hintMoveTime, 0.0f);
    fields.Required("hintTemplate", _hintTemplate);
    fields.Required("hintFromPoint", _hintFromPoint);
    fields.Required("hintToPoint", _hintToPoint);
}

void CookingInteraction::Initialize(Character::CharacterFactory& characterFactory, const Platforms::IPlatform& platform,
                                    InteractionService& interactionService,
                                    Character::Input::IInputService& inputService) {
    _characterFactory = characterFactory;
    _platform = &platform;
    _interactionService = &interactionService;
    _inputService = &inputService;
}

void CookingInteraction::Update() {
    // This holds back Escape too, so a session can't be ended while the camera is moving in, nor
    // ended twice while it is moving back.
    if (!TakesSwipes()) {
        return;
    }
    if (Service<Input>().WasPressed(Key::Escape)) {
        EndCuttingInteraction();
    } else {
        ReadSwipe();
    }
}

void CookingInteraction::Interact() {
    if (!_isInteracting && CanInteract()) {
        StartCuttingInteraction();
    }
}

void CookingInteraction::StartCuttingInteraction() {
    _interactionService->StartInteraction();
    _view->SetActive(false);
    _collider->SetEnabled(false);
    HideMobileControls(*_inputService);
    _isInteracting = true;
    // This and the camera, movement and collider locks are undone in MoveCameraBack, not when the
    // cutting ends, so the player stays held until the camera is back.
    SetCanInteract(false);
    Player().FirstPersonCamera().SetEnabled(false);
    Player().Movement().LockMovement();
    StartRoutine(MoveCameraIn());
    ShowHint();

    SceneObject& ingredient =
        Instantiate(_ingredientTemplate, {nullptr, _cuttingPoint->Position(), _cuttingPoint->Rotation()});
    ingredient.AddComponent<RigidBody>();
    // The whole ingredient counts as the first piece.
    _allPieces = {ingredient};
}

void CookingInteraction::ShowHint() {
    // Removes a hint left from an earlier session, so that only one is tracked.
    if (_hintObject) {
        _hintObject->Destroy();
    }
    _hintObject = Instantiate(_hintTemplate, {nullptr, _hintFromPoint->Position(), NoRotation});
    Common::BindToLocalScale(Tween(Zero, One, HintScaleDuration).WithEase(Ease::InQuad), *_hintObject);
    // Loops until EndCuttingInteraction cancels it. A sweep of 0.5 seconds makes a full round trip
    // of one second.
    _hintMotion = Tween(_hintFromPoint->Position(), _hintToPoint->Position(), _hintMoveTime)
                      .WithEase(Ease::InCirc)
                      .WithLoops(Forever, LoopType::Yoyo)
                      .Bind(_hintObject, &SceneObject::SetPosition);
}

void CookingInteraction::ReadSwipe() {
    const auto& input = Service<Input>();
    if (_platform->IsDesktop()) {
        if (input.WasMousePressed()) {
            BeginSwipe(input.MousePosition());
        }
        // Not an else: a press and release within one frame must both be handled.
        if (input.WasMouseReleased()) {
            EndSwipe(input.MousePosition());
        }
    } else if (!input.Touches().empty()) {
        const Touch& touch = input.Touches().front();
        if (touch.phase == TouchPhase::Began) {
            BeginSwipe(touch.position);
        } else if (touch.IsOver()) {
            EndSwipe(touch.position);
        }
    }
}

void CookingInteraction::BeginSwipe(Vec2 pixel) {
    // Dragging a slider of the pause menu must not cut what lies behind it.
    _swipeStart = Service<Ui>().BlocksWorld(pixel) ? std::nullopt : std::optional(pixel);
}

void CookingInteraction::EndSwipe(Vec2 pixel) {
    // Taking the start empties it, so a release whose press was blocked, or came before swipes
    // were taken, cuts nothing.
    if (const auto start = std::exchange(_swipeStart, std::nullopt)) {
        PerformCut(*start, pixel);
    }
}

void CookingInteraction::PerformCut(Vec2 from, Vec2 to) {
    // Played before any test, so a swipe that misses every piece is heard as well.
    _audio->PlayOneShot(_sliceClip);
    // The plane passes through the eye, so the cut lies under the swipe whatever is behind the swipe's ends.
    const Camera& camera = Player().FirstPersonCamera().Camera();
    const Ray first = camera.ScreenPointToRay(from);
    const Ray last = camera.ScreenPointToRay(to);
    // The cross product is perpendicular to both lines of sight, so the plane contains the two. A
    // swipe that ends where it began defines no plane and is dropped below.
    const Vec3 planeNormal = Normalized(glm::cross(last.direction, first.direction));
    if (planeNormal == Zero) {
        return;
    }
    // Iterates over a copy, because appending to _allPieces could invalidate its iterators. It
    // also keeps a piece made by this swipe from being cut again by it.
    for (const auto& piece : Pieces(_allPieces)) {
        if (piece && IsMet(*piece, first, last)) {
            if (SceneObject* newPiece = Common::Cutter::Cut(*piece, first.origin, planeNormal)) {
                _allPieces.emplace_back(newPiece);
            }
        }
    }
    // A cut piece keeps its entry and adds one, so four single cuts take the ingredient to 5. A
    // swipe across several pieces can overshoot, hence the comparison with >=.
    if (std::ssize(_allPieces) >= _peaceCount) {
        EndCuttingInteraction();
    }
}

void CookingInteraction::EndCuttingInteraction() {
    // The list is empty at once, while the objects live on until they have shrunk.
    for (const auto& piece : std::exchange(_allPieces, {})) {
        if (piece) {
            Common::ScaleAndDestroy(Tween(One, Zero, ShrinkDuration).WithEase(Ease::OutExpo), *piece);
        }
    }
    // Escape can come in the middle of a swipe, whose start must not carry over into the next
    // session.
    _swipeStart.reset();
    _hintMotion.Cancel();
    if (_hintObject) {
        Common::ScaleAndDestroy(Tween(One, Zero, HintScaleDuration).WithEase(Ease::OutQuad), *_hintObject);
    }
    StartRoutine(MoveCameraBack());
    // The service is released while the camera is still travelling; _isInteracting stays set until
    // it arrives.
    _interactionService->EndInteraction();
    ShowMobileControls(*_inputService);
}

Routine CookingInteraction::MoveCameraIn() {
    _isCameraMove = true;
    _originalCameraPosition = Player().FirstPersonCamera().Object().Position();
    _originalCameraRotation = Player().FirstPersonCamera().Object().Rotation();
    co_await MoveCamera(_originalCameraPosition, _originalCameraRotation, _cameraPoint->Position(),
                        _cameraPoint->Rotation());
    _isCameraMove = false;
}

Routine CookingInteraction::MoveCameraBack() {
    _isCameraMove = true;
    co_await MoveCamera(_cameraPoint->Position(), _cameraPoint->Rotation(), _originalCameraPosition,
                        _originalCameraRotation);
    // The move can end while the pause menu is slowing time down, and the camera would take that menu's cursor away.
    co_await Until([this] { return Time().TimeScale() >= 1.0f; });
    Player().FirstPersonCamera().SetEnabled(true);
    Player().Movement().UnlockMovement();
    _isInteracting = false;
    SetCanInteract(true);
    // Raised after SetCanInteract(true), so a listener that turns interaction off is not
    // overruled.
    Interacted().Raise();
    _collider->SetEnabled(true);
}

TweenHandle CookingInteraction::MoveCamera(Vec3 from, Quat fromRotation, Vec3 to, Quat toRotation) const {
    SceneObject* camera = &Player().FirstPersonCamera().Camera().Object();
    Tween(from, to, _cameraMoveDuration).WithEase(_cameraEase).Bind(camera, &SceneObject::SetPosition);
    // Both tweens share duration and easing, so waiting for the rotation alone covers the position
    // too.
    return Tween(fromRotation, toRotation, _cameraMoveDuration)
        .WithEase(_cameraEase)
        .Bind(camera, &SceneObject::SetRotation);
}

}  // namespace Orvane::WorldInteractions
