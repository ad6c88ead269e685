#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Room.h"
#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Harness/StoryTest.h"
#include "playtest/Reach.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Quests::MapType;

/// Metres between the spots on the grid that the player jumps from.
constexpr float Spacing = 0.5f;
/// Metres over the floor: the highest furniture that a jump from the floor reaches.
constexpr float HighestSpot = 0.9f;
/// Metres: the player's radius.
constexpr float Radius = 0.3f;
/// Metres between the height of a collider's top and what is drawn there, such as a cushion's curve.
constexpr float Tolerance = 0.05f;
/// Metres by which a collider may stand out beyond what is drawn: the room that a box leaves round a thing, or the
/// rounded edge of a cushion.
constexpr float Margin = 0.1f;
constexpr LayerMask Solid{Layer::Default, Layer::Movable, Layer::IgnoreRaycast};

struct Place {
    const char* name;
    const char* quest;
    MapType map;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

/// The shipped player runs and jumps across the story scenes, as a player who tries to climb everything would: the
/// house, and each version of Act 1.
class JumpTest : public StoryTest, public testing::WithParamInterface<Place> {
protected:
    /// Where the player can stand, on the floor and on the furniture: a grid over the rooms.
    std::vector<Vec3> Spots(float floor) {
        auto& physics = Get<Physics>();
        const auto fits = [&](Vec3 feet) {
            return std::ranges::none_of(std::array{0.55f, 1.0f, 1.45f}, [&](float height) {
                return std::ranges::any_of(physics.OverlapSphere(feet + WorldUp * height, Radius, Solid),
                                           [](const Collider* collider) { return !collider->IsTrigger(); });
            });
        };
        std::vector<Vec3> spots;
        for (const auto& room : GetWorld().FindAll<Room>()) {
            const Bounds box = room->WorldBox();
            for (float x = box.min.x + Radius; x < box.max.x - Radius; x += Spacing) {
                for (float z = box.min.z + Radius; z < box.max.z - Radius; z += Spacing) {
                    const auto top = physics.Raycast({{x, floor + 2.0f, z}, -WorldUp}, 2.5f, Solid);
                    if (top && top->point.y <= floor + HighestSpot && fits(top->point)) {
                        spots.push_back(top->point);
                    }
                }
            }
        }
        return spots;
    }

    /// Runs and jumps from the spot that way, and returns where the feet come to rest.
    Vec3 JumpFrom(Vec3 spot, float yaw) {
        Player().Object().SetPosition(spot);
        Player().Object().SetRotation(AngleAxis(yaw, WorldUp));
        RunFrames(2);
        Submit(KeyEvent{Key::LeftShift, true});
        Submit(KeyEvent{Key::W, true});
        Press(Key::Space);
        // Until it lands, after the moment for which it still counts as on the ground.
        int frame = 2;
        for (; frame < 60 && !(frame > 5 && Player().Movement().IsGrounded()); ++frame) {
            RunFrames();
        }
        Submit(KeyEvent{Key::W, false});
        Submit(KeyEvent{Key::LeftShift, false});
        // A head that meets the ceiling stays there for a while, and a foot on an edge slips off it.
        RunFrames(std::max(0, 40 - frame));
        for (int more = 0, still = 0; more < 60 && still < 3; ++more) {
            const Vec3 before = PlayerPosition();
            RunFrames();
            still = glm::distance(before, PlayerPosition()) < 1e-4f ? still + 1 : 0;
        }
        return PlayerPosition();
    }

    /// Whether something drawn lies under the player's feet, at the height of what they rest on. A round foot rests on
    /// an edge up to a radius from the middle, and the collider's edge may stand out a little beyond what is drawn.
    bool StandsOnWhatIsDrawn(const Playtest::DrawnSurfaces& drawn, Vec3 feet) {
        const auto contact =
            Get<Physics>().SphereCast({feet + WorldUp * (Radius + Tolerance), -WorldUp}, Radius - 0.01f, 0.2f, Solid);
        const float height = contact ? contact->point.y : feet.y;
        for (float reach = 0.0f; reach <= Radius + Margin + 1e-3f; reach += 0.05f) {
            for (int step = 0; step < 24; ++step) {
                const float angle = static_cast<float>(step) * glm::two_pi<float>() / 24.0f;
                const Vec3 point = feet + Vec3(std::cos(angle), 0.0f, std::sin(angle)) * reach;
                if (drawn.IsDrawnBetween(point, height - Tolerance, height + Tolerance)) {
                    return true;
                }
            }
        }
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(, JumpTest,
                         testing::Values(Place{"House", "ExploreDiningRoom", MapType::Standard},
                                         Place{"Act1", "Act1CollectItems", MapType::Standard},
                                         Place{"Act1Scary", "Act1CollectItems", MapType::Scary},
                                         Place{"Act1Corridor", "Act1CollectItems", MapType::Corridor}),
                         [](const auto& place) { return place.param.name; });

TEST_P(JumpTest, LandsOnlyOnWhatIsDrawnFromTheFloorAndTheFurniture) {
    ResumeAt(GetParam().quest);
    if (auto* switcher = GetWorld().FindFirst<Quests::Act1MapSwitcher>()) {
        switcher->SwitchMapImmediate(GetParam().map);
    }
    const float floor = PlayerPosition().y;
    const Playtest::DrawnSurfaces drawn(GetWorld());
    const auto spots = Spots(floor);
    std::vector<std::string> landings;
    for (const Vec3 spot : spots) {
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            if (const Vec3 feet = JumpFrom(spot, yaw); !StandsOnWhatIsDrawn(drawn, feet)) {
                landings.push_back(
                    fmt::format("from ({:.2f}, {:.2f}, {:.2f}) at {} degrees to ({:.2f}, {:.2f}, {:.2f})", spot.x,
                                spot.y, spot.z, yaw, feet.x, feet.y, feet.z));
            }
        }
    }
    EXPECT_GT(spots.size(), 50U);
    EXPECT_THAT(landings, IsEmpty());
}

}  // namespace
}  // namespace Orvane::Tests
