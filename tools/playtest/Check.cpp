#include "playtest/Check.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Host/Application.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Room.h"
#include "Game/Common/Text/TextMarkup.h"
#include "Game/Game.h"
#include "Game/Nyra/NyraPoints.h"
#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/BaseQuestService.h"
#include "Game/Settings/LanguageFontsStorage.h"
#include "playtest/Reach.h"
#include "playtest/ScratchFolder.h"

#include <algorithm>
#include <map>
#include <set>

namespace Orvane::Playtest {

using namespace Engine;

namespace {

constexpr const char* VoiceTable = "Voices";
/// Metres: the player's radius, less half a step of the grid that looks for gaps, which is fine enough to find a gap
/// with a centimetre to spare.
constexpr float Snug = 0.29f;
constexpr float GapStep = 0.02f;
/// Metres: the player's radius with half a hand's breadth.
constexpr float Roomy = 0.35f;
/// Metres that a jump lifts the player's feet, with the step that the controller climbs on landing.
constexpr float JumpReach = 0.85f;
/// Metres: what the player walks onto without a jump, such as the floor.
constexpr float StepHeight = 0.25f;
/// Metres: what the player needs above their feet to stand.
constexpr float PlayerHeight = 1.75f;
/// Metres between what a collider's top is and what is drawn there, such as a cushion's curve or a box round a thing.
constexpr float TopTolerance = 0.05f;
constexpr float TopStep = 0.01f;
/// Metres from where the player stands within which something drawn must be, at the height they stand at: their
/// radius, for a round foot rests on an edge, with the room that a collider may leave round what it stands for.
constexpr float Footing = 0.4f;
/// Metres: the side of the cells in which a collider's top is weighed.
constexpr float TopCell = 0.05f;

class Checker {
public:
    explicit Checker(const Options& options) : _application(options), _world(_application.GetWorld()) {}

    std::vector<std::string> Run() {
        const Subscription logged = Log::Written().Subscribe([this](Log::Level level, const std::string& line) {
            if (level >= Log::Level::Warning) {
                _faults.push_back(line);
            }
        });
        if (!Try([this] { InstallGame(_application); })) {
            return _faults;
        }
        auto& assets = _application.Service<Assets>();
        for (const std::string& path : assets.List("strings")) {
            Try([&] { CheckStringTable(path); });
        }
        for (const std::string& path : assets.List("templates")) {
            Try([&] { _world.CheckTemplate(path); });
        }
        for (const char* folder : {"music", "sounds"}) {
            for (const std::string& path : assets.List(folder)) {
                Try([&] { assets.Load<AudioClip>(path)->Duration(); });
            }
        }
        // A scene file may go by more than one name; it is checked once, under the first.
        std::set<std::string> checkedScenes;
        for (const auto& [name, path] : _world.Scenes()) {
            if (checkedScenes.insert(path).second) {
                Try([&] { CheckScene(name); });
            }
        }
        return _faults;
    }

private:
    bool Try(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const ContentError& error) {
            _faults.emplace_back(error.what());
            return false;
        }
    }

    void CheckStringTable(const std::string& path) {
        const auto& localization = _application.Service<Localization>();
        // Its places are checked as it loads.
        const std::string table =
            std::filesystem::path(path).lexically_relative("strings").replace_extension().generic_string();
        Try([&] { localization.LoadStrings(table); });
        const auto& locales = localization.Locales();
        for (const auto& member : FieldValue::OfFile(path, {&_application.Service<Assets>()}).Members()) {
            const std::string& key = member.first;
            const FieldValue& entry = member.second;
            const auto texts = entry.As<std::map<std::string, std::string>>();
            std::set<std::size_t> lineCounts;
            for (const std::string& locale : locales) {
                Try([&] {
                    if (!texts.contains(locale) || texts.at(locale).empty()) {
                        entry.Fail(fmt::format("no translation into \"{}\"", locale));
                    }
                    const std::size_t lineCount = Common::PrintedLines(texts.at(locale)).size();
                    lineCounts.insert(lineCount);
                    CheckGlyphs(entry, texts.at(locale), locale);
                    CheckVoices(entry, key, lineCount, locale);
                });
            }
            if (lineCounts.size() > 1) {
                Try([&] { entry.Fail("the languages differ in their number of lines"); });
            }
        }
    }

    void CheckGlyphs(const FieldValue& entry, const std::string& text, const std::string& locale) {
        const auto font = _world.Scope().Resolve<Settings::LanguageFontsStorage>().TryGetFont(locale);
        for (const char32_t character : Utf8::Decode(text)) {
            if (character != U'\n' && !(font && font->HasGlyph(character))) {
                entry.Fail(
                    fmt::format("the font of \"{}\" has no glyph for U+{:04X}", locale, static_cast<int>(character)));
            }
        }
    }

    /// A text is spoken if the voice table has its first line; a scene that expects more of it fails to load.
    void CheckVoices(const FieldValue& entry, const std::string& key, std::size_t lineCount,
                     const std::string& locale) {
        auto& assets = _application.Service<Assets>();
        const Data& table = assets.ReadData(fmt::format("voices/{}.json", VoiceTable));
        for (std::size_t line = 0; line < lineCount && table.Find(key + ".0"); ++line) {
            const Data* clips = table.Find(fmt::format("{}.{}", key, line));
            const Data* clip = clips ? clips->Find(locale) : nullptr;
            if (!clip || !clip->As<std::string>() || !assets.Exists(*clip->As<std::string>())) {
                entry.Fail(fmt::format("no voice clip for line {} in \"{}\"", line, locale));
            }
        }
    }

    void CheckScene(const std::string& name) {
        _world.LoadScene(name);
        _world.AdvanceSceneLoad();
        // It is built on another thread, which keeps what goes wrong until it is asked for.
        _application.Service<Navigation>().Mesh();
        if (!_world.Scope().Has<Quests::BaseQuestService>()) {
            return;
        }
        CheckQuestIds(name);

        const Vec3 start = _world.Scope().Resolve<Character::CharacterFactory>().Object().Position();
        CheckReach(name, start);
        CheckGaps(name);
        CheckTops(name, start.y);
        if (auto* switcher = _world.FindFirst<Quests::Act1MapSwitcher>()) {
            switcher->SwitchMapImmediate(Quests::MapType::Scary);
            CheckReach(name + " (scary)", start);
            CheckGaps(name + " (scary)");
            CheckTops(name + " (scary)", start.y);
            switcher->SwitchMapImmediate(Quests::MapType::Corridor);
            CheckGaps(name + " (corridor)");
            CheckTops(name + " (corridor)", start.y);
            const auto& batteries =
                _world.Scope().Resolve<Quests::QuestInteractiveObjectCollection>()["Act1FindBatteries"];
            CheckReach(name + " (corridor)", batteries.front()->Object().Position(), "Act1FindBatteries");
        }
    }

    void CheckQuestIds(const std::string& scene) {
        const auto& doors = _world.Scope().Resolve<Quests::QuestDoorCollection>();
        const auto& startPoints = _world.Scope().Resolve<Quests::PlayerStartPointsCollection>();
        for (const auto& [id, quest] : _world.Scope().Resolve<Quests::BaseQuestService>().Quests()) {
            for (const auto* list : {&quest->OpenedDoors(), &quest->ClosedDoors()}) {
                for (const std::string& door : *list) {
                    if (!doors.ContainsKey(door)) {
                        _faults.push_back(fmt::format("{}: {}: no QuestDoor with the id \"{}\"", scene, id, door));
                    }
                }
            }
            if (!quest->PlayerPoint().empty() && !startPoints.ContainsKey(quest->PlayerPoint())) {
                _faults.push_back(fmt::format("{}: {}: no QuestPlayerStartPoint with the id \"{}\"", scene, id,
                                              quest->PlayerPoint()));
            }
        }
    }

    /// Doors count as open.
    void CheckReach(const std::string& scene, Vec3 start, std::string_view onlyGroup = {}) {
        const auto floor = MapWalkableFloor(_world, start);
        for (const auto& [id, group] : _world.Scope().Resolve<Quests::QuestInteractiveObjectCollection>()) {
            for (const auto& object : group) {
                if ((onlyGroup.empty() || id == onlyGroup) && PlacesToUse(*object, *floor).empty()) {
                    _faults.push_back(fmt::format("{}: {} cannot be reached", scene, object->Object().Path()));
                }
            }
        }
    }

    /// A player who jumps or is pushed into a gap by a wall or between furniture that only just takes them can be
    /// wedged there. Each half metre of such a gap is reported once.
    void CheckGaps(const std::string& scene) {
        auto& physics = _application.Service<Physics>();
        const auto fits = [&](float x, float z, float radius) {
            // Above the steps that the player climbs, up to the top of the head.
            return std::ranges::none_of(std::array{0.55f, 1.0f, 1.45f}, [&](float height) {
                return std::ranges::any_of(physics.OverlapSphere({x, height, z}, radius, LevelLayers),
                                           [](const Collider* collider) { return !collider->IsTrigger(); });
            });
        };
        // Where the player stands by a wall or a gap is wide, there is room to spare within a small step.
        const auto isRoomyNear = [&](float x, float z) {
            constexpr int Reach = 5;  // Steps of the grid: a tenth of a metre.
            for (int dx = -Reach; dx <= Reach; ++dx) {
                for (int dz = -Reach; dz <= Reach; ++dz) {
                    if (fits(x + static_cast<float>(dx) * GapStep, z + static_cast<float>(dz) * GapStep, Roomy)) {
                        return true;
                    }
                }
            }
            return false;
        };
        std::set<std::pair<int, int>> reported;
        for (const auto& room : _world.FindAll<Room>()) {
            const Bounds box = room->WorldBox();
            const auto steps = [](float length) { return static_cast<int>(std::ceil((length - 2 * Snug) / GapStep)); };
            for (int i = 0; i < steps(box.Size().x); ++i) {
                const float x = box.min.x + Snug + static_cast<float>(i) * GapStep;
                for (int j = 0; j < steps(box.Size().z); ++j) {
                    const float z = box.min.z + Snug + static_cast<float>(j) * GapStep;
                    const std::pair cell{static_cast<int>(std::floor(x * 2)), static_cast<int>(std::floor(z * 2))};
                    if (!reported.contains(cell) && fits(x, z, Snug) && !isRoomyNear(x, z)) {
                        reported.insert(cell);
                        _faults.push_back(fmt::format("{}: {}: the gap at ({:.2f}, {:.2f}) only just takes the player",
                                                      scene, room->Object().Name(), x, z));
                    }
                }
            }
        }
    }

    /// A player can stand only on what is drawn. A collider's top that a jump from the floor, or from something that
    /// such a jump reaches, lands on, and that leaves room to stand under the ceiling, is reported where nothing is
    /// drawn on it within a player's footing: all of it, or a part such as a sofa's box above its seat.
    void CheckTops(const std::string& scene, float floor) {
        auto& physics = _application.Service<Physics>();
        constexpr LayerMask Solid{Layer::Default, Layer::Movable, Layer::IgnoreRaycast};
        const DrawnSurfaces drawn(_world);
        const auto isSolid = [](const Collider* other) { return !other->IsTrigger(); };
        for (const auto& collider : _world.FindAll<Collider>()) {
            if (!collider->IsEnabled() || collider->IsTrigger() || !Solid.Contains(collider->Object().GetLayer())) {
                continue;
            }
            const Bounds box = collider->WorldBounds();
            if (box.max.y - floor < StepHeight || box.max.y - floor > 2.0f * JumpReach) {
                continue;
            }
            std::map<std::pair<int, int>, Vec3> bare;
            std::set<std::pair<int, int>> covered;
            // In the middle of each step, since where two colliders meet edge to edge either may be hit.
            const auto steps = [](float length) { return std::max(1, static_cast<int>(std::floor(length / TopStep))); };
            const int across = steps(box.Size().x);
            const int along = steps(box.Size().z);
            for (int i = 0; i < across; ++i) {
                for (int j = 0; j < along; ++j) {
                    const Vec3 above(
                        box.min.x + (static_cast<float>(i) + 0.5f) * box.Size().x / static_cast<float>(across),
                        box.max.y + TopTolerance,
                        box.min.z + (static_cast<float>(j) + 0.5f) * box.Size().z / static_cast<float>(along));
                    const auto top = physics.Raycast({above, -WorldUp}, 2.0f * TopTolerance, Solid);
                    // Its own top, with room to stand above it, and inside no other collider, which a cast that
                    // starts within that one misses.
                    if (!top || top->collider != collider.Get() ||
                        physics.Raycast({top->point + WorldUp * 0.01f, WorldUp}, PlayerHeight, Solid) ||
                        std::ranges::any_of(physics.OverlapSphere(top->point + WorldUp * 0.02f, 0.01f, Solid),
                                            isSolid)) {
                        continue;
                    }
                    const std::pair cell{static_cast<int>(std::floor(top->point.x / TopCell)),
                                         static_cast<int>(std::floor(top->point.z / TopCell))};
                    if (drawn.IsDrawnBetween(top->point, top->point.y - TopTolerance, top->point.y + TopTolerance)) {
                        covered.insert(cell);
                    } else {
                        bare.try_emplace(cell, top->point);
                    }
                }
            }
            constexpr int Reach = static_cast<int>(Footing / TopCell + 0.5f);
            const auto isFooted = [&](const std::pair<int, int>& cell) {
                return std::ranges::any_of(covered, [&](const std::pair<int, int>& other) {
                    const int dx = other.first - cell.first;
                    const int dz = other.second - cell.second;
                    return dx * dx + dz * dz <= Reach * Reach;
                });
            };
            const auto unfooted = std::ranges::find_if(bare, [&](const auto& entry) { return !isFooted(entry.first); });
            if (unfooted != bare.end()) {
                const Vec3 point = unfooted->second;
                _faults.push_back(
                    fmt::format("{}: {}: nothing is drawn on its top at ({:.2f}, {:.2f}), {:.2f} m up, "
                                "where a jump can land",
                                scene, collider->Object().Path(), point.x, point.z, point.y - floor));
            }
        }
    }

    Application _application;
    World& _world;
    std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> CheckContent(Options options) {
    const ScratchFolder data;
    options.dataFolder = data.Path();
    return Checker(options).Run();
}

}  // namespace Orvane::Playtest
