/*
 * Runs the game offscreen and returns one Data object of frame, load, cut and memory figures.
 * RunBench makes a Bench, times its start, then has it measure the views, the cutter and the
 * memory growth. Each view ends in Measure, which steps and draws the session and adds to the
 * lists that Floor, Views and UpdateTime read afterwards, so those getters come last. Frame times
 * are logged against a floor, the time of a yardstick drawing taken between the same frames, so
 * that runs on a busy machine can still be compared.
 */
#include "playtest/Bench.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Services/Preferences.h"
#include "Game/Character/CharacterFactory.h"
#include "Game/Common/Cutting/Cutter.h"
#include "Game/Game.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"
#include "Game/Platforms/ProgressKeys.h"
#include "Game/Quests/Act1/Act1MapSwitcher.h"
#include "Game/Quests/Types/QuestType.h"
#include "playtest/Reach.h"
#include "playtest/ScratchFolder.h"
#include "playtest/StoryPlayer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace Orvane::Playtest {

using namespace Engine;
using Quests::Types::QuestType;

namespace {

/// Not measured: a view's first frames compile its shaders.
constexpr int WarmUpFrames = 3;
/// The floor is measured between the frames, so that whatever else the machine is doing slows both alike.
constexpr int FramesPerFloorSample = 3;

// Runs from its construction and is never stopped, so one watch can be read more than once:
// Measure reads it after the update and again after the drawing.
class Stopwatch {
public:
    double Milliseconds() const {
        // The steady clock does not jump when the system's time of day is changed.
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Nearest rank, rounded up, on a sorted copy. Of 150 samples, percent 99 gives (14850 + 99) / 100
// - 1 = 148, the 149th smallest. With no samples the index wraps below zero and at() throws.
double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() * percent + 99) / 100 - 1);
}

// With an even count this is the lower of the two middle samples, not their mean: the 75th of 150.
double Median(const std::vector<double>& samples) { return Percentile(samples, 50); }

// To three decimals, so 16.66666 becomes 16.667.
Data Rounded(double number) { return Data(std::round(number * 1000.0) / 1000.0); }

/// A line of the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) {
            // The kernel gives kilobytes, padded in front and followed by a unit. stod skips the
            // padding and stops at the unit, so 204800 comes out as 200.
            return std::stod(line.substr(label.size())) / 1024.0;
        }
    }
    // Also reached when the file cannot be opened, since the first getline then fails.
    throw Failure("the system does not report the memory in use");
}

/// Closed, of 5,000 triangles, and as big as the ingredient.
Mesh MakeBall() {
    // Each of the 50 * 50 ring vertices brings two triangles, which makes the 5,000; the poles
    // bring none of their own.
    constexpr std::uint32_t Meridians = 50;
    constexpr std::uint32_t Rings = 50;
    Mesh mesh;
    const auto addVertex = [&mesh](Vec3 direction) {
        mesh.positions.push_back(direction * 0.12f);
        mesh.normals.push_back(direction);
        mesh.uvs.emplace_back(direction);
    };
    // The rings divide the half circle into 51 steps and leave out both ends, where all the
    // meridians would meet in one point.
    for (std::uint32_t ring = 1; ring <= Rings; ++ring) {
        const Vec3 slope = AngleAxis(180.0f * static_cast<float>(ring) / (Rings + 1), WorldRight) * WorldUp;
        for (std::uint32_t meridian = 0; meridian < Meridians; ++meridian) {
            addVertex(AngleAxis(360.0f * static_cast<float>(meridian) / Meridians, WorldUp) * slope);
        }
    }
    // The poles must follow the rings, top first, because the triangles below refer to them as Top
    // and Top + 1.
    constexpr std::uint32_t Top = Rings * Meridians;
    addVertex(WorldUp);
    addVertex(-WorldUp);

    auto& corners = mesh.subMeshes.emplace_back();
    for (std::uint32_t here = 0; here < Top; ++here) {
        // Wraps round within the ring: 49 is followed by 0, and 99 by 50.
        const std::uint32_t next = here - here % Meridians + (here + 1) % Meridians;
        // In the first ring the upper triangle closes on the top pole, elsewhere on the vertex
        // above next. Both rings beside a quad thus cut it along the same diagonal, which leaves
        // no gap or overlap.
        const std::uint32_t above = here < Meridians ? Top : next - Meridians;
        const std::uint32_t below = here + Meridians < Top ? here + Meridians : Top + 1;
        corners.insert(corners.end(), {here, next, above, next, here, below});
    }
    return mesh;
}

class Bench {
public:
    Bench(const Options& options, int frames)
        : _window(options, Window::Mode::Offscreen),
          _application(options),
          _world(_application.GetWorld()),
          _session(_application, {}),
          _frames(frames) {}

    /// As far as a new player's first picture; the boot scene has none.
    void Start() {
        StartGame(_application);
        while (!Camera::Main(_world)) {
            _session.Step();
        }
        // RunBench reads its clock as soon as Start returns, so this first drawing is part of the
        // start time.
        Draw();
    }

    void MeasureViews() {
        Load("MenuScene");
        _session.Wait(3.0f);
        Measure("menu");

        Load("PrologueScene");
        MeasureHeaviest("prologue");

        Load("Act1Scene");
        // Kept before the first search, because MeasureHeaviest leaves the player at the heaviest
        // place it found. Each map's floor is mapped from where the player stands, so each needs
        // its own proper start.
        const Vec3 hall = Player().Position();
        for (const auto& [name, map] :
             {std::pair("act1-standard", Quests::MapType::Standard), std::pair("act1-scary", Quests::MapType::Scary),
              std::pair("act1-corridor", Quests::MapType::Corridor)}) {
            _world.FindFirst<Quests::Act1MapSwitcher>()->SwitchMapImmediate(map);
            Player().SetPosition(map == Quests::MapType::Corridor ? _world.FindObject("CorridorStart")->Position()
                                                                  : hall);
            MeasureHeaviest(name);
        }

        LoadHouse(QuestType::Prologue);
        // Kept short because the glitch passes by itself, and the measured frames must fit within
        // it.
        _session.Wait(0.2f);
        Measure("glitch");

        LoadHouse(QuestType::FindScissor);
        MeasureHeaviest("house");

        LoadHouse(QuestType::TalkToNyra);
        PlayUntil(
            [this] { return _session.Find<Hud::HudScreen>()->GetView<Hud::Views::TextPrintingWithOptionsView>(); });
        _session.Wait(1.0f);
        Measure("nyra-talking");

        LoadHouse(QuestType::DancingWithNyraMiniGame);
        PlayUntil([this] {
            return std::ranges::any_of(Animator::AllActive(_world), [](const Animator* animator) {
                return animator->CurrentClip().starts_with("Dance");
            });
        });
        _session.Wait(4.0f);
        Measure("dance");
    }

    // Median time of nine cuts, at 5, 25 and so on up to 165 degrees. Only the call to the cutter
    // is timed; making the ball and the object is not.
    double MeasureCut() {
        const auto ball = std::make_shared<Mesh>(MakeBall());
        std::vector<double> times;
        for (int degrees = 5; degrees < 180; degrees += 20) {
            SceneObject& object = _world.Instantiate(Template<>{"templates/cooking/ingredient.json"});
            object.GetComponent<MeshRenderer>()->SetMesh(ball);
            // Turning the diagonal about the vertical changes the heading of the cutting plane but
            // not its tilt.
            const Vec3 normal = AngleAxis(static_cast<float>(degrees), WorldUp) * Normalized(One);
            const Stopwatch stopwatch;
            SceneObject* piece = Common::Cutter::Cut(object, object.Position(), normal);
            times.push_back(stopwatch.Milliseconds());
            // Nine balls of 5,000 triangles are the bench's own, and would count towards the game's peak memory.
            object.Destroy();
            if (piece) {
                piece->Destroy();
            }
        }
        _session.Step();
        return Median(times);
    }

    /// Megabytes. The first trips are not counted: they fill the caches.
    double MeasureGrowth(int roundTrips) {
        // Every journey ends in the house, so both readings are taken in the same scene.
        const auto travel = [this](int trips) {
            for (int trip = 0; trip < trips; ++trip) {
                Load("MenuScene");
                LoadHouse(QuestType::FindScissor);
            }
            return Megabytes("VmRSS:");
        };
        // A statement of its own, because the operands of a subtraction may be evaluated in either
        // order and these trips must come first.
        const double before = travel(2);
        return travel(roundTrips) - before;
    }

    // Over the samples of all the views together, so it throws until a view has been measured.
    double Floor() const { return Median(_floorTimes); }
    const Data::Array& Views() const { return _views; }
    /// Of the view in which it is highest.
    double UpdateTime() const { return _updateTime; }

    Data::Object LoadTimes() const {
        Data::Object times;
        for (const auto& [scene, time] : _loadTimes) {
            times.emplace_back(scene, Rounded(time));
        }
        return times;
    }

private:
    // Looked up on each call, since Load changes the scene that the character belongs to.
    SceneObject& Player() const { return _session.Find<Character::CharacterFactory>()->Character()->Object(); }

    FrameStats Draw() {
        const FrameStats stats = _window.Draw(_application);
        // TimeFloor ends the same way, so a frame and the yardstick are timed to the same point.
        Renderer::Finish();
        return stats;
    }

    /// A scene's first load is the one that is timed, up to the end of its first frame.
    void Load(const std::string& scene) {
        const Stopwatch stopwatch;
        _world.LoadScene(scene);
        _world.AdvanceSceneLoad();
        _session.Step();
        Draw();
        // try_emplace keeps the first time and drops later ones. For the house that is the load
        // for the glitch, whatever quest comes after.
        _loadTimes.try_emplace(scene, stopwatch.Milliseconds());
    }

    void LoadHouse(QuestType quest) {
        // Must be written before the load, so that the scene comes up with this quest.
        _session.Find<Preferences>()->SetString(Platforms::ProgressKeys::HouseQuest, Id(quest));
        Load("GameScene");
    }

    void PlayUntil(const std::function<bool()>& isFarEnough) {
        // The player takes many frames over one action, and only an exception stops it in the middle.
        struct Arrival {};
        // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): it watches for as long as it is held.
        const Subscription watching = _session.Stepped.Subscribe([&] {
            // Asked at each step the session takes while the story plays. Arrival is not a
            // std::exception, so a handler for those would not catch it on its way out of Play.
            if (isFarEnough()) {
                throw Arrival();
            }
        });
        try {
            StoryPlayer(_session, {}).Play();
        } catch (const Arrival&) {
            return;
        }
        throw Failure("the story ended before the view to be measured");
    }

    /// Looks all round from every metre of the floor, and measures the view with the most triangles.
    void MeasureHeaviest(const std::string& name) {
        constexpr int Extent = 40;
        _session.Wait(3.0f);
        const auto floor = MapWalkableFloor(_world, Player().Position());
        const Camera& camera = *Camera::Main(_world);
        SceneObject& eye = camera.Object();
        // Taken before the eye is moved, so that at every place it looks from the player's own eye
        // height.
        const Vec3 eyeOffset = eye.Position() - Player().Position();

        int most = 0;
        Vec3 bestPlace = Player().Position();
        Quat bestRotation = NoRotation;
        const Vec3 eyeAtRest = eye.LocalPosition();
        for (int x = -Extent; x <= Extent; ++x) {
            for (int z = -Extent; z <= Extent; ++z) {
                const auto place = floor->Nearest(Vec3(x, 0, z));
                // Skips grid points off the floor. If the nearest floor to (3, 4) is at (3.7, 4),
                // it is 0.7 m away and belongs to another point.
                if (!place || glm::distance(Flat(*place), Vec3(x, 0, z)) > 0.5f) {
                    continue;
                }
                for (int yaw = 0; yaw < 360; yaw += 30) {
                    eye.SetPose(*place + eyeOffset, AngleAxis(static_cast<float>(yaw), WorldUp));
                    // Nothing steps the session during the search, so all the counts are of the
                    // same moment. The first of equal views wins, and if none has a triangle the
                    // player stays put.
                    if (const int triangles = _window.CountTriangles(camera); triangles > most) {
                        most = triangles;
                        bestPlace = *place;
                        bestRotation = eye.Rotation();
                    }
                }
            }
        }
        // Puts the eye back in its place relative to its parent before the player moves. Its
        // rotation is left, since Measure sets the gaze after every step.
        eye.SetLocalPosition(eyeAtRest);
        Player().SetPosition(bestPlace);
        _session.Wait(1.0f);
        Measure(name, bestRotation);
    }

    // Without a gaze the camera looks wherever the game points it.
    void Measure(const std::string& name, std::optional<Quat> gaze = {}) {
        std::vector<double> frameTimes;
        std::vector<double> updateTimesBesideDrawing;
        std::vector<double> floorTimes;
        FrameStats most;
        // Frames below zero are the warm-up: they are stepped and drawn like the others, but their
        // times are not kept.
        for (int frame = -WarmUpFrames; frame < _frames; ++frame) {
            const Stopwatch stopwatch;
            Step(gaze);
            const double updateTime = stopwatch.Milliseconds();
            const FrameStats stats = Draw();
            if (frame >= 0) {
                frameTimes.push_back(stopwatch.Milliseconds());
                updateTimesBesideDrawing.push_back(updateTime);
                // The two maxima are taken apart, so they may come from different frames.
                most = {std::max(most.triangles, stats.triangles), std::max(most.drawCalls, stats.drawCalls)};
            }
            // With 150 frames this holds at -3, 0, 3 and on to 147, which gives 51 samples.
            if (frame % FramesPerFloorSample == 0) {
                floorTimes.push_back(TimeFloor());
            }
        }
        // Drawing in software sweeps the caches, so the update that follows a frame mostly waits on memory.
        std::vector<double> updateTimes;
        for (int frame = 0; frame < _frames; ++frame) {
            const Stopwatch stopwatch;
            Step(gaze);
            updateTimes.push_back(stopwatch.Milliseconds());
        }
        // A median frame of 30 ms beside a floor of 12 ms is logged as 2.5 times. The update time
        // between drawn frames appears only here, not in the results.
        Log::Debug("{}: {:.1f} times the floor beside it; update {:.3f} ms, {:.3f} ms between drawn frames", name,
                   Median(frameTimes) / Median(floorTimes), Median(updateTimes), Median(updateTimesBesideDrawing));
        _floorTimes.insert(_floorTimes.end(), floorTimes.begin(), floorTimes.end());
        _updateTime = std::max(_updateTime, Median(updateTimes));
        _views.emplace_back(Data::Object{{"name", Data(name)},
                                         {"median_ms", Rounded(Median(frameTimes))},
                                         {"p99_ms", Rounded(Percentile(frameTimes, 99))},
                                         {"triangles", Data(std::int64_t{most.triangles})},
                                         {"draw_calls", Data(std::int64_t{most.drawCalls})}});
    }

    void Step(std::optional<Quat> gaze) {
        _session.Step();
        if (gaze) {
            // Set after the step, so that whatever the step did to the camera does not reach the
            // picture.
            Camera::Main(_world)->Object().SetRotation(*gaze);
        }
    }

    double TimeFloor() {
        const Stopwatch stopwatch;
        _window.DrawYardstick();
        Renderer::Finish();
        return stopwatch.Milliseconds();
    }

    // Members are built in this order: the world reference and the session need the application.
    // They are destroyed in reverse, the window last.
    Window _window;
    Application _application;
    World& _world;
    Session _session;
    int _frames;

    std::vector<double> _floorTimes;
    Data::Array _views;
    double _updateTime = 0.0;
    std::map<std::string, double> _loadTimes;
};

}  // namespace

Data RunBench(Options options, const BenchSettings& settings) {
    // Until now the process has only been loading its libraries, which takes as long as it keeps a processor busy.
    const double timeBeforeNow = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    // Carries on from the processor time read above; their sum is the start time.
    const Stopwatch sinceNow;
    // Declared before the bench, so that it outlives the application that uses the folder.
    const ScratchFolder data;
    options.dataFolder = data.Path();
    options.scene.clear();
    Bench bench(options, settings.frames);
    bench.Start();
    const double firstFrame = timeBeforeNow + sinceNow.Milliseconds();

    bench.MeasureViews();
    const double cut = bench.MeasureCut();
    const double growth = bench.MeasureGrowth(settings.roundTrips);
    // Built last, so the peak memory covers the whole run, the round trips included.
    return Data(Data::Object{{"floor_ms", Rounded(bench.Floor())},
                             {"views", Data(bench.Views())},
                             {"update_ms", Rounded(bench.UpdateTime())},
                             {"first_frame_ms", Rounded(firstFrame)},
                             {"scene_load_ms", Data(bench.LoadTimes())},
                             {"cut_ms", Rounded(cut)},
                             {"peak_rss_mb", Rounded(Megabytes("VmHWM:"))},
                             {"rss_growth_mb", Rounded(growth)}});
}

}  // namespace Orvane::Playtest
