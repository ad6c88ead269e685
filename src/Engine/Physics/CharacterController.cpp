#include "Engine/Physics/CharacterController.h"

#include "Engine/Physics/PhysicsScene.h"

#include <algorithm>

namespace Orvane::Engine {
namespace {

/// Metres kept between the capsule and everything else: a sweep that starts in contact is unreliable.
constexpr float Skin = 0.01f;
/// The upward part of the normal of the steepest surface that can be stood on.
constexpr float WalkableSlope = 0.7f;
constexpr float Negligible = 1e-5f;

/// The sweeps of one move. Positions are those of the capsule's centre.
class CapsuleMover {
public:
    CapsuleMover(PhysicsScene& scene, const Collider& owner)
        : _scene(scene),
          _owner(owner),
          _half(owner.LocalBounds().Size() * 0.5f),
          _capsule(_half.x, 2.0f * (_half.y - _half.x)) {}

    /// The way out of the characters, or else the solid things, that the capsule overlaps.
    Vec3 Separation(Vec3 center, bool fromCharacters) {
        Vec3 push = Zero;
        for (Collider* other : _scene.Near({center - _half, center + _half})) {
            if (other != &_owner && IsCharacter(*other) == fromCharacters) {
                if (const auto way = _scene.Penetration(_capsule, center + push, *other)) {
                    push += *way + Normalized(*way) * (fromCharacters ? 0.0f : Skin);
                }
            }
        }
        return push;
    }

    /// Gets out of what has moved into the capsule, such as a door. A swinging leaf must not squeeze it through a
    /// wall, so the level alone has the last word.
    Vec3 Unstick(Vec3 center) {
        const Vec3 push = Separation(center, false);
        if (LengthSquared(push) < Negligible * Negligible) {
            return center;
        }
        _ignoresMovables = true;
        center = Slide(center, push, false);
        _ignoresMovables = false;
        return center;
    }

    Vec3 Walk(Vec3 start, Vec3 motion, float stepHeight) {
        const Vec3 slid = Slide(start, motion, true);
        if (glm::distance(slid, start + motion) < Negligible) {
            return slid;
        }
        Vec3 stepped = start;
        Advance(stepped, WorldUp * stepHeight);
        const float raised = stepped.y - start.y;
        stepped = Slide(stepped, motion, true);
        const auto ground = Advance(stepped, -WorldUp * raised);
        const bool isLowEnough = !ground || ground->point.y <= start.y - _half.y + stepHeight;
        const bool getsFarther = glm::dot(stepped - slid, Normalized(motion)) > 1e-3f;
        return isLowEnough && getsFarther ? stepped : slid;
    }

    Vec3 Fall(Vec3 center, float rise, float stepHeight) {
        const float target = center.y + rise;
        const auto hit = Advance(center, WorldUp * rise);
        if (!hit || std::abs(hit->normal.y) >= WalkableSlope ||
            (rise < 0.0f && IsEdgeOfStep(*hit, center, stepHeight))) {
            return center;
        }
        return Slide(center, WorldUp * (target - center.y), false);
    }

    /// How deep it is in the characters that it overlaps.
    float DepthInCharacters(Vec3 center) { return glm::length(Flat(Separation(center, true))); }

    /// Back out of the characters by as much as it has gone deeper in them than `depth`.
    Vec3 Withdraw(Vec3 center, float depth) {
        const Vec3 push = Flat(Separation(center, true));
        const float now = glm::length(push);
        return now > depth ? Slide(center, push * (1.0f - depth / now), true) : center;
    }

private:
    static bool IsCharacter(const Collider& collider) { return collider.Object().GetLayer() == Layer::Character; }

    /// The round foot meets a step's edge at a steep angle, but must not slip off it while there is floor just below.
    bool IsEdgeOfStep(const Hit& hit, Vec3 center, float stepHeight) {
        const float reach = center.y - hit.point.y + stepHeight + Skin;
        return _scene.Raycast({center, -WorldUp}, reach, [this](Collider& other) { return Blocks(other); }).has_value();
    }

    bool Blocks(const Collider& other) const {
        return &other != &_owner && !IsCharacter(other) &&
               (!_ignoresMovables || other.Object().GetLayer() != Layer::Movable);
    }

    /// Moves in a straight line until something is in the way.
    std::optional<Hit> Advance(Vec3& center, Vec3 motion) {
        const float length = glm::length(motion);
        if (length < Negligible) {
            return std::nullopt;
        }
        const Ray path{center, motion / length};
        const auto hit = _scene.Sweep(_capsule, path, length + Skin, [this](Collider& other) { return Blocks(other); });
        const float free = hit ? hit->distance - Skin / std::max(-glm::dot(hit->normal, path.direction), 0.1f) : length;
        center = path.At(std::clamp(free, 0.0f, length));
        return hit;
    }

    /// Moves along what is in the way. Between two surfaces it follows their crease, which in a corner means rest.
    Vec3 Slide(Vec3 center, Vec3 motion, bool staysLevel) {
        const Vec3 wanted = motion;
        std::optional<Vec3> previous;
        for (int bounce = 0; bounce < 4 && glm::dot(motion, wanted) > 0.0f; ++bounce) {
            const Vec3 target = center + motion;
            const auto hit = Advance(center, motion);
            if (!hit) {
                break;
            }
            const Vec3 normal =
                staysLevel && hit->normal.y < WalkableSlope ? Normalized(Flat(hit->normal)) : hit->normal;
            motion = target - center;
            // A touch more than the projection, so that rounding does not meet the same surface again.
            motion += normal * (glm::length(motion) * 2e-3f - glm::dot(motion, normal));
            if (previous && glm::dot(motion, *previous) < 0.0f) {
                const Vec3 crease = Normalized(glm::cross(*previous, normal));
                motion = crease * glm::dot(motion, crease);
            }
            previous = normal;
        }
        return center;
    }

    PhysicsScene& _scene;
    const Collider& _owner;
    Vec3 _half;
    btCapsuleShape _capsule;
    bool _ignoresMovables = false;
};

}  // namespace

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields.Optional("stepHeight", _stepHeight, 0.0f);
    fields.Optional("characterStiffness", _characterStiffness, 0.0f);
    fields.Optional("characterGive", _characterGive, 0.0f);
}

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    CapsuleMover mover(Service<Physics>().Scene(), *this);
    const Vec3 offset = LocalBounds().Center();
    Vec3 center = Object().Position() + offset;
    // Its own steps take it only so far into someone; one who has walked deeper into it lets it walk out any way.
    const bool isFree = mover.DepthInCharacters(center) > _characterGive;
    if (std::exchange(_lastPushedFrame, Time().Frame()) != Time().Frame()) {
        center = mover.Unstick(center);
        Vec3 push = Flat(mover.Separation(center, true)) * Clamp01(_characterStiffness * Time().Delta());
        if (const Vec3 walk = Normalized(Flat(motion)); isFree && glm::dot(push, walk) < 0.0f) {
            // Pressed against a wall, it could not otherwise walk out past them.
            push -= walk * glm::dot(push, walk);
        }
        motion += push;
    }
    center = mover.Walk(center, Flat(motion), _stepHeight);
    center = mover.Fall(center, motion.y, _stepHeight);
    if (!isFree) {
        center = mover.Withdraw(center, _characterGive);
    }
    Object().SetPosition(center - offset);
}

}  // namespace Orvane::Engine
