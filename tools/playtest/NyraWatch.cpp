/*
 * Measures, from one frame to the next, how Nyra moves and how she stands in the player's way, and
 * keeps the extremes and totals in the figures. Each frame is compared with the positions stored
 * by the one before, so these are overwritten only after their use. Her own movement is handled
 * first, including walks out of the way, and the measures that need a player follow. Timers grow
 * while their condition holds and fall to zero in the first observed frame where it does not.
 */
#include "playtest/NyraWatch.h"

#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Game/Nyra/NyraFactory.h"

namespace Orvane::Playtest {

using namespace Engine;

namespace {

/// Metres between two bodies that count as touching.
constexpr float Touching = 0.02f;
/// Metres between the player's eye and the middle of her within which her meshes are looked at closely.
constexpr float Close = 0.8f;

/// Seconds for which she must walk on the spot before anyone could tell: she sets off a frame after she chooses where.
constexpr float Noticeable = 0.1f;
/// Metres ahead of the player, beyond their touch, within which she stands in their path.
constexpr float CloseAhead = 1.5f;

float RadiusOf(const SceneObject& body) {
    const auto* capsule = body.GetComponent<CapsuleCollider>();
    return capsule ? capsule->Radius() : 0.0f;
}

/// From the point to the nearest vertex of what is drawn of her.
float DistanceToMeshes(const SceneObject& her, Vec3 point) {
    // Stays infinite when no enabled mesh has a vertex, so it cannot lower a minimum.
    float nearest = std::numeric_limits<float>::infinity();
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    for (const auto& mesh : her.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (mesh->IsEnabled()) {
            mesh->Pose(positions, normals);
            for (const Vec3 vertex : positions) {
                nearest = std::min(nearest, glm::distance(vertex, point));
            }
        }
    }
    return nearest;
}

/// Whether the player, asking to walk that way, could have gone on past her had she not been there: in a dead end
/// she holds nobody up.
bool CouldGoOn(const World& world, const SceneObject& player, Vec3 asked, float past) {
    constexpr float AboveSteps = 0.3f;
    // The sphere is slightly slimmer than the player, and its underside starts 0.3 m above their
    // position, so lower steps do not block it. For a player of radius 0.3 the sphere has 0.28 and
    // its centre is at 0.58.
    const float radius = RadiusOf(player) - 0.02f;
    const Ray way{player.Position() + WorldUp * (AboveSteps + radius), Normalized(asked)};
    return !world.Service<Physics>().SphereCast(way, radius, past,
                                                {Layer::Default, Layer::Movable, Layer::IgnoreRaycast});
}

// Measured from above and to the endless line, not just the stretch between the ends. From (0, 0,
// 0) to (4, 0, 0), the point (1, 0, 3) is 3 away. Ends that coincide give no direction, so the
// distance from the start is used instead.
float DistanceFromLine(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 line = Flat(to - from);
    const Vec3 offset = Flat(point - from);
    const float length = glm::length(line);
    return length < 1e-4f ? glm::length(offset) : glm::length(glm::cross(line / length, offset));
}

}  // namespace

// Nearest, longestAhead, widestDetour, fastestTurn and the walks are not in the text and have to
// be read from the figures.
std::string NyraWatch::Figures::ToString() const {
    return fmt::format(
        "nyra held the player {:.2f} s at most, made way {:.2f} m at most ({} times), walked on the spot "
        "{:.2f} s",
        longestHold, longestWayOut, wayOuts, onTheSpot);
}

void NyraWatch::Observe(const World& world) {
    const auto* nyras = world.Scope().Has<Nyra::NyraFactory>() ? &world.Scope().Resolve<Nyra::NyraFactory>() : nullptr;
    const auto* players = world.Scope().Has<Character::CharacterFactory>()
                              ? &world.Scope().Resolve<Character::CharacterFactory>()
                              : nullptr;
    const Nyra::NyraBehaviour* nyra = nyras ? nyras->CurrentNyra().Get() : nullptr;
    const Character::CharacterComponent* player = players ? players->Character().Get() : nullptr;
    const float deltaTime = world.Time().Delta();
    if (!nyra || !nyra->Object().IsActive() || deltaTime <= 0.0f) {
        // Without these, the first frame after a break would be compared with a place from before
        // it. A walk out of the way that is cut off here is not recorded.
        _last.reset();
        _lastPlayer.reset();
        _wayOut.reset();
        return;
    }
    const SceneObject& her = nyra->Object();
    const Body now{her.Position(), her.Rotation()};
    const std::optional<Vec3> wayOut = nyra->StateMachine().WayOutTarget();
    const bool isFollowing = nyra->StateMachine().CurrentStateKey() == Nyra::NyraState::FollowPlayer;

    if (_last) {
        const float speed = glm::length(Flat(now.position - _last->position)) / deltaTime;
        const float turn = Angle(now.rotation, _last->rotation) / deltaTime;
        if (isFollowing) {
            _figures.fastestTurn = std::max(_figures.fastestTurn, turn);
        }
        const bool isOnTheSpot =
            nyra->Animator().GetBool(Nyra::NyraAnimatorHashes::IsWalkingHash) && speed < 0.1f && turn < 30.0f;
        _onTheSpot = isOnTheSpot ? _onTheSpot + deltaTime : 0.0f;
        if (_onTheSpot >= Noticeable) {
            // The frame that reaches the threshold adds the whole stretch so far, later ones just
            // themselves. In frames of 0.04 seconds, the third adds 0.12 and the fourth 0.04.
            _figures.onTheSpot += isOnTheSpot && _onTheSpot - deltaTime < Noticeable ? _onTheSpot : deltaTime;
        }
    }
    // A walk ends when its target goes away or is replaced by another. _last still holds the
    // previous frame here, which is the walk's end, and it is set whenever _wayOut is, as both are
    // stored and cleared together.
    if (_wayOut && wayOut != _wayOut) {
        _figures.longestWayOut = std::max(_figures.longestWayOut, _wayOutLength);
        _figures.walks.emplace_back(_wayOutStart, _last->position);
        for (const Vec3 point : _wayOutTrack) {
            _figures.widestDetour =
                std::max(_figures.widestDetour, DistanceFromLine(point, _wayOutStart, _last->position));
        }
    }
    if (wayOut && wayOut != _wayOut) {
        ++_figures.wayOuts;
        // Starts at the previous frame's position because the length below counts this frame's
        // step as well.
        _wayOutStart = _last ? _last->position : now.position;
        _wayOutTrack.clear();
        _wayOutLength = 0.0f;
    }
    if (wayOut && _last) {
        _wayOutLength += glm::length(Flat(now.position - _last->position));
        _wayOutTrack.push_back(now.position);
    }
    _wayOut = wayOut;
    _last = now;

    if (!player) {
        return;
    }
    const Vec3 offset = Flat(her.Position() - player->Object().Position());
    const float touch = RadiusOf(her) + RadiusOf(player->Object());
    // Posing the meshes and going through their vertices is a lot of work, so it is done only when
    // she is near.
    if (const Camera* camera = Camera::Main(world); camera && glm::length(offset) < Close) {
        _figures.nearest = std::min(_figures.nearest, DistanceToMeshes(her, camera->Object().Position()));
    }

    const Vec3 asked = Flat(player->Movement().AskedVelocity());
    const float moved =
        glm::length(Flat(player->Object().Position() - _lastPlayer.value_or(player->Object().Position())));
    _lastPlayer = player->Object().Position();
    // She holds the player if they ask to go towards her, touch her and get less than half their
    // speed. With radii of 0.3 each, touching means under 0.62 m; asking for 2 m/s and moving 0.01
    // m in 0.02 seconds is 0.5 m/s, which is under 1. The sphere cast comes last, so it runs only
    // if the rest holds.
    const bool isHeld = isFollowing && glm::length(asked) > 0.5f && glm::dot(asked, offset) > 0.0f &&
                        glm::length(offset) < touch + Touching && moved / deltaTime < 0.5f * glm::length(asked) &&
                        CouldGoOn(world, player->Object(), asked, glm::length(offset) + touch);
    _hold = isHeld ? _hold + deltaTime : 0.0f;
    _figures.longestHold = std::max(_figures.longestHold, _hold);

    const Vec3 heading = Normalized(asked);
    const float ahead = glm::dot(offset, heading);
    // Splits the offset into a part along the way asked for and a part to the side. With a touch
    // of 0.6, standing 1.5 m ahead and 0.4 aside counts, as 1.5 is under 2.1 and 0.4 under 0.6. No
    // contact or loss of speed is needed.
    const bool isAhead = isFollowing && glm::length(asked) > 0.5f && ahead > 0.0f && ahead < touch + CloseAhead &&
                         glm::length(offset - heading * ahead) < touch;
    _ahead = isAhead ? _ahead + deltaTime : 0.0f;
    _figures.longestAhead = std::max(_figures.longestAhead, _ahead);
}

}  // namespace Orvane::Playtest
