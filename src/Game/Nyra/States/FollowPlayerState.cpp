#include "Game/Nyra/States/FollowPlayerState.h"

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Rendering/Room.h"
#include "Game/Nyra/NyraBehaviour.h"

namespace Orvane::Nyra::States {

using namespace NyraAnimatorHashes;
using Engine::Bounds;
using Engine::Vec3;

namespace {

/// Metres a second below which the player counts as standing, and as held back when they ask for more.
constexpr float Standing = 0.5f;
/// Seconds before the player would run into her that she starts to make way.
constexpr float Notice = 0.6f;
/// Metres kept beyond the touch of the two bodies, across the player's path, when she has made way.
constexpr float Clearance = 0.1f;
/// The shortest and the longest walk out of the way, in metres, and the steps in which a walk is lengthened to get
/// clear. A shorter step would be a twitch.
constexpr float ShortestWayOut = 0.3f;
constexpr float LongestWayOut = 1.5f;
constexpr float LengthStep = 0.1f;
/// Seconds sooner out of the player's path that a walk must take her than standing would, for it to be worth it.
constexpr float MinimumGain = 0.2f;
/// Degrees from the player's heading of the walks that she weighs, to either side. Going back towards the player
/// would walk into them; going on ahead of them serves only in a narrow way.
constexpr std::array WayOutAngles{90.0f, 80.0f, 70.0f, 60.0f, 50.0f, 40.0f, 30.0f, 20.0f, 10.0f, 0.0f};
/// How far a way out keeps from the edge of the walkable floor, which lies only the mesh's girth from the walls: she is
/// broader than that.
constexpr float EdgeClearance = 0.12f;
/// The cosine of the angle by which a player must have turned since she chose her way out for her to choose again.
constexpr float TurnedAway = 0.7f;
/// Degrees a second in which she turns to a player where there is no way out.
constexpr float FacingSpeed = 180.0f;

float RadiusOf(const Engine::SceneObject& body) {
    const auto* capsule = body.GetComponent<Engine::CapsuleCollider>();
    return capsule ? capsule->Radius() : 0.0f;
}

bool ContainsFlat(const Bounds& box, Vec3 point) {
    return point.x >= box.min.x && point.x <= box.max.x && point.z >= box.min.z && point.z <= box.max.z;
}

/// Where she may go when she makes way: the scene's rooms, and its doorways, which are the portals that reach down to
/// the floor. She stands in a doorway while her body reaches into its opening, and in its way while she stands where
/// those who pass through it come and go.
class FloorPlan {
public:
    FloorPlan(const Engine::World& world, float floor, float radius, float passing) {
        for (const auto* room : Engine::Room::AllActive(world)) {
            _rooms.push_back(room->WorldBox());
        }
        for (const auto* portal : Engine::Portal::AllActive(world)) {
            const Bounds opening = portal->WorldBox();
            if (opening.min.y <= floor + 0.3f) {
                const bool facesX = opening.Size().x < opening.Size().z;
                const Vec3 depth = facesX ? Vec3(passing, 0, 0) : Vec3(0, 0, passing);
                _doorways.push_back({opening,
                                     {opening.min - Vec3(radius), opening.max + Vec3(radius)},
                                     {opening.min - depth, opening.max + depth}});
            }
        }
    }

    /// A walk that stays in the room where it starts, or leaves the doorway that it starts in for a room that the
    /// doorway joins; that comes into no other doorway on the way, and that ends in no doorway's way.
    bool Allows(Vec3 from, Vec3 to) const {
        if (Find(to, &Doorway::way) != nullptr) {
            return false;
        }
        const Doorway* start = Find(from, &Doorway::inside);
        const float length = glm::length(Engine::Flat(to - from));
        for (float along = 0.0f; along < length; along += 0.1f) {
            const Doorway* passed = Find(glm::mix(from, to, along / length), &Doorway::inside);
            if (passed != nullptr && passed != start) {
                return false;
            }
        }
        return _rooms.empty() || std::ranges::any_of(_rooms, [&](const Bounds& room) {
                   return ContainsFlat(room, to) && (start ? start->opening.Overlaps(room) : ContainsFlat(room, from));
               });
    }

private:
    struct Doorway {
        Bounds opening;
        Bounds inside;
        Bounds way;
    };

    const Doorway* Find(Vec3 point, Bounds Doorway::*zone) const {
        const auto found =
            std::ranges::find_if(_doorways, [&](const Doorway& door) { return ContainsFlat(door.*zone, point); });
        return found != _doorways.end() ? &*found : nullptr;
    }

    std::vector<Bounds> _rooms;
    std::vector<Doorway> _doorways;
};

}  // namespace

FollowPlayerState::FollowPlayerState(NyraStateMachine& stateMachine, float followDistance,
                                     Character::CharacterFactory& characterFactory, float footstepInterval)
    : WalkingState(stateMachine, footstepInterval),
      _followDistance(followDistance),
      _characterFactory(characterFactory) {}

void FollowPlayerState::Enter() {
    SetAgentStopped(false);
    _isMoving = false;
    _wayOut.reset();
    _lastPlayerPosition.reset();
    ClearFlags({IsCookingHash, IsWatchingHash, IsWalkingHash});
}

void FollowPlayerState::Update() {
    const auto& player = _characterFactory->Character();
    if (!player) {
        return;
    }
    if (_isMoving) {
        PaceFootsteps();
    } else {
        RestFootsteps();
    }

    auto& agent = Behaviour().NavigationAgent();
    const Vec3 target = player->Object().Position();
    const bool shouldFollow = glm::distance(Body().Position(), target) > _followDistance;
    const std::optional<Vec3> motion = MotionOf(*player);
    _lastPlayerPosition = target;
    if (shouldFollow) {
        agent.SetDestination(target);
        _wayOut.reset();
    } else if (_wayOut && IsWayOutOver(*player, motion, DeltaTime())) {
        _wayOut.reset();
    }
    if (!shouldFollow && !_wayOut && motion && IsInTheWayOf(*player, *motion)) {
        const Engine::NavMesh* mesh = Behaviour().Service<Engine::Navigation>().Mesh();
        if (const auto wayOut = mesh ? ChooseWayOut(*mesh, *player, *motion) : std::nullopt) {
            agent.SetDestination(*wayOut);
            _wayOut = WayOut{*wayOut, Engine::Normalized(*motion), 0.5f + glm::distance(*wayOut, Body().Position())};
        } else {
            // Nowhere to go: she stays where she is and looks at whoever walks into her.
            TurnTowards(Engine::Flat(target - Body().Position()), FacingSpeed);
        }
    }
    if (!shouldFollow && !_wayOut) {
        agent.ResetPath();
    }
    const bool isMoving = shouldFollow || _wayOut.has_value();
    if (std::exchange(_isMoving, isMoving) != isMoving) {
        SetFlag(IsWalkingHash, isMoving);
    }
}

std::optional<Vec3> FollowPlayerState::MotionOf(const Character::CharacterComponent& player) const {
    const float deltaTime = DeltaTime();
    if (_lastPlayerPosition && deltaTime > 0.0f) {
        const Vec3 velocity = Engine::Flat(player.Object().Position() - *_lastPlayerPosition) / deltaTime;
        if (glm::length(velocity) > Standing && glm::length(velocity) < 2.0f * player.Movement().CurrentSpeed()) {
            return velocity;
        }
    }
    const Vec3 asked = Engine::Flat(player.Movement().AskedVelocity());
    return glm::length(asked) > Standing ? std::optional(asked) : std::nullopt;
}

bool FollowPlayerState::IsInTheWayOf(const Character::CharacterComponent& player, Vec3 motion) const {
    const Vec3 heading = Engine::Normalized(motion);
    const Vec3 offset = Engine::Flat(Body().Position() - player.Object().Position());
    const float ahead = glm::dot(offset, heading);
    const float aside = glm::length(offset - heading * ahead);
    const float touch = RadiusOf(Body()) + RadiusOf(player.Object());
    if (ahead <= 0.0f || aside >= touch) {
        return false;
    }
    const float gap = ahead - std::sqrt(touch * touch - aside * aside);
    return gap < Notice * glm::length(motion);
}

std::optional<Vec3> FollowPlayerState::ChooseWayOut(const Engine::NavMesh& mesh,
                                                    const Character::CharacterComponent& player, Vec3 motion) const {
    const auto& agent = Behaviour().NavigationAgent();
    const float radius = RadiusOf(Body());
    const float touch = radius + RadiusOf(player.Object());
    const Vec3 start = Body().Position();
    const FloorPlan plan(Body().GetWorld(), start.y, radius, touch);

    const float playerSpeed = glm::length(motion);
    const Vec3 heading = motion / playerSpeed;
    const Vec3 across(heading.z, 0.0f, -heading.x);
    const Vec3 offset = Engine::Flat(start - player.Object().Position());
    const float aside = glm::dot(offset, across);
    const float ahead = glm::dot(offset, heading);

    // About how many seconds she stays in the player's path on a walk that way: until the walk takes her out of it,
    // counting her turn and her start, and longer if the player reaches her first; or, on a walk that does not,
    // until the player has brushed past her, which takes the longer the deeper they press into her.
    const auto timeInPath = [&](Vec3 direction, float sine, float startAside, float endAside) {
        const float closing = std::max(playerSpeed - glm::dot(direction, heading) * agent.Speed(), 0.1f);
        const float setOff = Engine::Angle(Body().Forward(), direction) / agent.AngularSpeed() * 0.5f +
                             agent.Speed() / (2.0f * agent.Acceleration());
        if (endAside < touch) {
            return setOff + (ahead + touch) / closing * (1.0f + 2.0f * (touch - std::max(endAside, 0.0f)) / touch);
        }
        const float time = setOff + std::max(touch - startAside, 0.0f) / sine / agent.Speed();
        const float reach = (ahead - touch) / closing;
        return time + std::max(time - reach, 0.0f);
    };

    // Whether the walk keeps clear of where the player stands now, or at least comes no nearer to them.
    const auto missesPlayer = [&](Vec3 direction, float length) {
        const float along = std::clamp(-glm::dot(offset, direction), 0.0f, length);
        return glm::length(offset + direction * along) >= std::min(touch, glm::length(offset)) - 1e-3f;
    };

    std::optional<Vec3> best;
    float soonest = timeInPath(heading, 0.0f, std::abs(aside), std::abs(aside)) - MinimumGain;
    for (const float way : {1.0f, -1.0f}) {
        for (const float angle : WayOutAngles) {
            const float sine = std::sin(glm::radians(angle));
            const Vec3 direction = heading * std::cos(glm::radians(angle)) + across * (way * sine);
            for (float length = ShortestWayOut; length <= LongestWayOut + 1e-3f; length += LengthStep) {
                const Vec3 end = start + direction * length;
                if (mesh.StraightWalk(start, end) < 1.0f || mesh.DistanceToEdge(end, EdgeClearance) < EdgeClearance ||
                    !plan.Allows(start, end) || !missesPlayer(direction, length)) {
                    continue;
                }
                const float endAside = way * aside + sine * length;
                if (const float time = timeInPath(direction, sine, way * aside, endAside); time < soonest) {
                    best = end;
                    soonest = time;
                }
                if (endAside >= touch + Clearance) {
                    break;
                }
            }
        }
    }
    return best;
}

bool FollowPlayerState::IsWayOutOver(const Character::CharacterComponent& player, const std::optional<Vec3>& motion,
                                     float deltaTime) {
    const auto& agent = Behaviour().NavigationAgent();
    _wayOut->timeLeft -= deltaTime;
    const bool hasArrived = !agent.IsPathPending() && agent.RemainingDistance() <= agent.StoppingDistance();
    // She never walks into the player, who may have stepped into her way.
    const Vec3 toPlayer = Engine::Flat(player.Object().Position() - Body().Position());
    const bool isBlocked = glm::length(toPlayer) < RadiusOf(Body()) + RadiusOf(player.Object()) + Clearance &&
                           glm::dot(toPlayer, Engine::Flat(_wayOut->target - Body().Position())) > 0.0f;
    // A player who has turned since she chose may now be coming at her where she goes.
    const bool hasPlayerTurned =
        motion && glm::dot(Engine::Normalized(*motion), _wayOut->heading) < TurnedAway && IsInTheWayOf(player, *motion);
    return hasArrived || isBlocked || hasPlayerTurned || _wayOut->timeLeft <= 0.0f;
}

}  // namespace Orvane::Nyra::States
