/*
 * Steers the player to an object and clicks it, using only pushes, turns, jumps and taps. Use is
 * called again and again and moves through choosing a place, walking there, aiming and clicking,
 * with its progress kept in _target, _place and _isAtPlace. Clearing _target at any point makes
 * the next call choose a place anew. WalkTo and LookAt set the push first and then call TurnBy,
 * which plays the frame.
 */
#include "playtest/Walker.h"

#include "Game/Quests/Act1/Act1MapSwitcher.h"

#include <algorithm>

namespace Orvane::Playtest {

using namespace Engine;
using WorldInteractions::InteractiveObject;

namespace {

constexpr float NearEnough = 0.22f;

float LengthOf(const std::vector<Vec3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

}  // namespace

Character::CharacterComponent& Walker::Player() const {
    return *_session.Find<Character::CharacterFactory>()->Character();
}

bool Walker::WalkTo(Vec3 destination) {
    const Vec3 position = Flat(Player().Object().Position());
    const std::vector<Vec3> path = Floor().FindPath(position, destination);
    // Skips the corners already reached, within 0.22 m on the flat. When none is left, or the path
    // is empty, the walk counts as over.
    const auto next =
        std::ranges::find_if(path, [&](Vec3 corner) { return glm::distance(Flat(corner), position) > NearEnough; });
    if (next == path.end()) {
        _hands.Push(Vec2(0.0f));
        _session.Step();
        return true;
    }
    // The corner is lifted to eye height, so the turn also brings the view back to level.
    const Vec2 bearing = Bearing(Flat(*next) + WorldUp * Player().FirstPersonCamera().Object().Position().y);
    const float angle = glm::radians(bearing.x);
    // The push is relative to where the player faces: 30 degrees to the right gives (0.5, 0.87).
    // From 35 degrees on it turns on the spot, so as not to walk off sideways.
    _hands.Push(std::abs(bearing.x) < 35.0f ? Vec2(std::sin(angle), std::cos(angle)) : Vec2(0.0f));
    TurnBy(bearing);
    WriggleIfStuck();
    return false;
}

bool Walker::LookAt(Vec3 point) {
    const Vec2 bearing = Bearing(point);
    _hands.Push(Vec2(0.0f));
    TurnBy(bearing);
    // The aim must be within a degree both before and after the frame, so a view that is merely
    // swinging past does not count.
    return std::max(glm::length(bearing), glm::length(Bearing(point))) < 1.0f;
}

bool Walker::Use(InteractiveObject& target) {
    // Every frame played may destroy the target; this Ref tells whether it still exists, and is
    // tested after each one before the target is touched again.
    const Ref<InteractiveObject> used = target;
    if (_target != used) {
        ChoosePlace(target);
    }
    if (!_isAtPlace) {
        // A place that it has got to by chance, or been thrown into, serves as well as the one it chose. The walk plays
        // a frame, in which the target may have gone.
        _isAtPlace = WalkTo(_place) || (used && CanUseFromHere(*used));
        return false;
    }
    if (!LookAt(AimPoint(target)) || !used) {
        return false;
    }
    // Forgotten whether or not the click follows, so a failed check below leads to a new choice of
    // place.
    _target = nullptr;
    const Vec2 center = _session.ScreenSize() * 0.5f;
    if (!target.IsPlayerInReach() || !Hits(Player().FirstPersonCamera().Camera().ScreenPointToRay(center), target)) {
        return false;
    }
    _session.Shoot("using-" + target.Object().Name());
    _hands.Tap(center);
    // Means that the click was made, not that the object responded to it.
    return true;
}

bool Walker::CanUseFromHere(const InteractiveObject& target) const {
    const Vec3 eye = Player().FirstPersonCamera().Object().Position();
    const Vec3 aim = AimPoint(target);
    return target.IsPlayerInReach() && glm::distance(Flat(eye), Flat(aim)) >= NearestUse &&
           Hits({eye, Normalized(aim - eye)}, target);
}

const NavMesh& Walker::Floor() {
    const auto* switcher = _session.Find<Quests::Act1MapSwitcher>();
    const int variant = switcher ? static_cast<int>(switcher->MapType()) : 0;
    // The floor is mapped again only for a new character or another variant of the map, and kept
    // otherwise. A reference returned earlier ends with the old mesh.
    if (_mappedFor.Get() != &Player() || _mappedVariant != variant) {
        _floor = MapWalkableFloor(_session.GetWorld(), Player().Object().Position());
        _mappedFor = Player();
        _mappedVariant = variant;
    }
    return *_floor;
}

Vec2 Walker::Bearing(Vec3 point) const {
    const SceneObject& head = Player().FirstPersonCamera().Object();
    // Sideways the angle is measured from the body, so an offset of (1, 0, 1) is 45 degrees right.
    // Up and down it is measured from the head, whose own pitch is subtracted.
    const Vec3 offset = glm::conjugate(Player().Object().Rotation()) * (point - head.Position());
    const auto rise = [](Vec3 direction) { return std::atan2(direction.y, glm::length(Flat(direction))); };
    return glm::degrees(Vec2(std::atan2(offset.x, offset.z), rise(offset) - rise(head.Forward())));
}

void Walker::TurnBy(Vec2 bearing) {
    // The view follows the hand late, so asking for all of the turn at once would overshoot.
    _hands.Turn(bearing * std::min(_session.FrameTime() * 10.0f, 0.6f));
    _session.Step();
}

void Walker::ChoosePlace(InteractiveObject& target) {
    const NavMesh& floor = Floor();
    const Vec3 position = Player().Object().Position();
    _target = target;
    _isAtPlace = false;
    // Stays the goal if there is no place to use it from.
    _place = Flat(AimPoint(target));
    // Some chance in the choice gets it out of a spot that keeps failing, as when Nyra steps into the view.
    float best = Infinity;
    for (const Vec3 place : PlacesToUse(target, floor)) {
        if (const float cost = LengthOf(floor.FindPath(position, place)) + _session.Dice().Value(); cost < best) {
            best = cost;
            _place = place;
        }
    }
}

void Walker::WriggleIfStuck() {
    // The frame just played may have ended the scene, and Player would then have no character to
    // return.
    const auto* factory = _session.Find<Character::CharacterFactory>();
    if (!factory) {
        return;
    }
    _secondsWithoutProgress += _session.FrameTime();
    // Progress is 0.4 m from the last noted position, so jittering against a wall does not reset
    // the clock. Only frames spent walking are counted.
    if (const Vec3 position = Flat(Player().Object().Position()); glm::distance(position, _lastProgress) > 0.4f) {
        _lastProgress = position;
        _secondsWithoutProgress = 0.0f;
    }
    if (_secondsWithoutProgress > 3.0f) {
        _secondsWithoutProgress = 0.0f;
        // Makes Use choose again after the jump, perhaps a place with a different way to it.
        _target = nullptr;
        const float angle = _session.Dice().Range(0.0f, 2.0f * Pi);
        _hands.Jump();
        _hands.Push({std::sin(angle), std::cos(angle)});
        _session.Wait(0.5f);
    }
}

}  // namespace Orvane::Playtest
