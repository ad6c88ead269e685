/*
 * Runs a whole application inside a test, with its own temporary folder for data and assets. The
 * constructor only fills in options; App() makes the application on first use, so a fixture can
 * still change them until then. Input helpers submit events and step frames, and loading helpers
 * write scenes as asset files. Log lines and started clips are collected along the way, and the
 * destructor fails the test if an error is left over.
 */
#include "Harness/EngineTest.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Ui/UiFrame.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace Orvane::Tests {

using namespace Engine;

namespace {

// Counts the lines that contain the text anywhere, so "Thermos" matches both ru/Thermos.0 and
// ru/Thermos.1.
int CountHolding(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
    // mkdtemp replaces the six X's in the buffer it is given, which is why the pattern is a
    // writable string.
    _folder = mkdtemp(pattern.data());
    options.dataFolder = _folder / "data";
    options.extraAssetFolders = {_folder / "assets"};
    options.systemLanguage = "en";
    options.userName = "Robin";
    options.network = true;

    Log::SetConsoleLevel(Log::Level::Off);
    _logWritten = Log::Written().Subscribe([this](Log::Level level, const std::string& line) {
        _log.push_back(line);
        if (level == Log::Level::Error) {
            _errors.push_back(line);
        }
    });
}

EngineTest::~EngineTest() {
    // Quitting comes first, so that errors logged during shutdown are still caught, and the folder
    // is removed only after the application is done with it.
    Quit();
    EXPECT_THAT(_errors, IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

Application& EngineTest::App() {
    if (!_application) {
        _application = std::make_unique<Application>(options);
        // Subscribed before SetUpApplication, so clips started during the set-up are counted too.
        _soundStarted = _application->Service<Audio>().Started.Subscribe(
            [this](const Audio::Playback& playback) { _playedClips.push_back(playback.clip->Path()); });
        SetUpApplication(*_application);
    }
    return *_application;
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) const {
    const std::filesystem::path file = _folder / "assets" / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be loaded at once.
    std::ofstream(file, std::ios::binary) << content;
}

void EngineTest::LoadObjects(std::string_view objects) {
    // A new number for each call gives each scene its own name and file, such as test1 and then
    // test2.
    const std::string name = fmt::format("test{}", ++_sceneCount);
    WriteAsset("scenes/" + name + ".json", fmt::format(R"({{"objects": [{}]}})", objects));
    GetWorld().AddScene(name, "scenes/" + name + ".json");
    LoadScene(name);
}

void EngineTest::LoadScene(const std::string& name) {
    GetWorld().LoadScene(name);
    GetWorld().AdvanceSceneLoad();
}

SceneObject& EngineTest::Object(std::string_view name) {
    SceneObject* object = GetWorld().FindObject(name);
    if (!object) {
        throw std::runtime_error(fmt::format("the scene has no object \"{}\"", name));
    }
    return *object;
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        App().Step(frameTime);
    }
}

// Rounded rather than cut off: at 0.02 s a frame, 0.3 s is 15 frames even if the division comes
// out just below 15.
void EngineTest::RunFor(Duration duration) { RunFrames(static_cast<int>(std::lround(duration.count() / frameTime))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame. It is called again for the result, so it should have no side effects.
    for (auto frames = std::lround(limit.count() / frameTime); frames > 0 && !condition(); --frames) {
        RunFrames();
    }
    return condition();
}

void EngineTest::Press(Key key) {
    for (const bool down : {true, false}) {
        Submit(KeyEvent{key, down});
        RunFrames();
    }
}

void EngineTest::ClickAt(Vec2 pixel) {
    for (const bool down : {true, false}) {
        if (options.isPhone) {
            Submit(Touch{0, down ? TouchPhase::Began : TouchPhase::Ended, pixel});
        } else {
            // A button event carries no position, so the cursor is moved first; a touch brings its
            // own.
            Submit(MouseMoveEvent{pixel});
            Submit(MouseButtonEvent{down});
        }
        RunFrames();
    }
}

int EngineTest::TimesPlayed(std::string_view clip) const { return CountHolding(_playedClips, clip); }

void EngineTest::Click(const SceneObject& object) { ClickAt(UiFrame::Of(object).ScreenCenter()); }

int EngineTest::TimesLogged(std::string_view text) const { return CountHolding(_log, text); }

// An empty result means that no ContentError was thrown; other exceptions pass through to the
// test.
std::string EngineTest::ContentErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

}  // namespace Orvane::Tests
