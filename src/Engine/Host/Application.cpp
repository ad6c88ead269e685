/*
 * Wires up the services and the world, then drives them a frame at a time. The constructor creates
 * things in order of need, since later services take references to earlier ones or to the project
 * settings read at its start. The engine's own components are registered last, and a game adds its
 * own before LoadProject builds the project's scope. From then on Step is the whole frame, and the
 * order of its calls decides which system sees whose results.
 */
#include "Engine/Host/Application.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/TimelineDirector.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Localization/LocalizedText.h"
#include "Engine/Models/ModelBuilder.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationObstacle.h"
#include "Engine/Navigation/NavigationSurface.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Atmosphere.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/PostProcessVolume.h"
#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Engine/Services/AdManager.h"
#include "Engine/Services/FullScreenAd.h"
#include "Engine/Services/LocalAdNetwork.h"
#include "Engine/Services/LocalAnalytics.h"
#include "Engine/Services/LocalDevice.h"
#include "Engine/Services/LocalPreferences.h"
#include "Engine/Services/LocalRemoteConfig.h"
#include "Engine/Tween/TweenScheduler.h"
#include "Engine/Ui/Ui.h"

#include <SDL.h>

namespace Orvane::Engine {
namespace {

std::vector<std::filesystem::path> AssetFolders(const Options& options) {
    // SDL allocates this string, so it must go back through SDL_free. It may be null, and then the
    // folders are looked for under the working directory.
    const std::unique_ptr<char, void (*)(void*)> basePath(SDL_GetBasePath(), &SDL_free);
    const std::filesystem::path programFolder = basePath ? basePath.get() : ".";
    std::vector<std::filesystem::path> folders = options.extraAssetFolders;
    folders.push_back(programFolder / "assets");
    folders.push_back(programFolder / "staged");
    return folders;
}

}  // namespace

Application::Application(Options options) : _options(std::move(options)) {
    auto& assets = _services.Emplace<Assets>(AssetFolders(_options));
    assets.PreloadAs<Texture>(".png");
    assets.PreloadAs<Model>(".glb");
    // Has to come after the assets it is read through and before the input, the localization, the
    // ad network and the scene list, which all take values from it.
    FieldValue::OfFile("project.json", {&assets}).Read(_project);

    const auto& clock = _services.Emplace<Clock>();
    const auto& screen = _services.Emplace<Screen>(_options.size);
    _services.Emplace<Random>(_options.seed);
    _services.Emplace<Audio>(clock);
    _services.Emplace<Physics>();
    _services.Emplace<Navigation>();
    _services.Emplace<TweenScheduler>(clock);
    _services.Emplace<Input>(screen, _project.axes);
    _services.Emplace<RenderSettings>();
    AddActiveLists<Animator, Camera, Light, LightProbe, MeshRenderer, Outline, Portal, PostProcessVolume, Room>(
        _services);
    // Needs the clock, and must precede the localization, which asks the device for its language.
    AddDeviceServices();
    _services.Emplace<Localization>(assets, _project.locales, Service<Device>().SystemLanguage());
    _services.Emplace<ActiveCanvases>();

    _world = std::make_unique<World>(_services);
    _services.RegisterInstance(*_world);
    _world->SetModelBuilder(BuildModel);
    // Puts the render settings back to their defaults, so that what one scene changed does not
    // carry over into the next.
    _sceneUnloaded = _world->SceneUnloaded.Subscribe([this] { Service<RenderSettings>() = {}; });
    _services.Emplace<Ui>(*_world);
    // Known under both types: components can ask for the AdNetwork interface, while Step resolves
    // LocalAdNetwork to update it.
    _services.RegisterInstance<AdNetwork>(_services.Emplace<LocalAdNetwork>(
        *_world, Service<Device>(), Template<PlaceholderAdCard>{_project.adCard.path}));
    for (const auto& [name, path] : _project.scenes) {
        _world->AddScene(name, path);
    }
    RegisterComponents();
}

Application::~Application() {
    // The world goes first, while the services that its objects may use still exist. Saving after
    // it also catches preferences set during the teardown.
    _world.reset();
    Suspend();
}

void Application::AddDeviceServices() {
    const std::filesystem::path folder =
        _options.dataFolder.empty() ? LocalDevice::UserDataFolder() : _options.dataFolder;
    auto& device = _services.Emplace<LocalDevice>(
        LocalDevice::Overrides{_options.isPhone, _options.systemLanguage, _options.userName, _options.network});
    // As with the three below, the same object answers to its interface and to its own type, which
    // the run loop needs for AllowBrowser and Step for the remote config's Update.
    _services.RegisterInstance<Device>(device);
    _services.RegisterInstance<Preferences>(_services.Emplace<LocalPreferences>(folder));
    _services.RegisterInstance<Analytics>(_services.Emplace<LocalAnalytics>(folder));
    _services.RegisterInstance<RemoteConfig>(_services.Emplace<LocalRemoteConfig>(folder, Service<Clock>(), device));
}

void Application::RegisterComponents() {
    ComponentRegistry& registry = _world->Registry();
    registry.Add<AudioMixer, AudioSource>();
    registry.Add<BoxCollider, CapsuleCollider, CharacterController, MeshCollider, RigidBody, SphereCollider>();
    registry.Add<NavigationAgent, NavigationObstacle, NavigationSurface>();
    registry.Add<LocalizedText>();
    registry.Add<Atmosphere, Camera, Light, MeshRenderer, Outline, Portal, PostProcessVolume, Room>();
    registry.Add<Animator, TimelineDirector>();
    registry.Add<AdManager, AppOpenAd, InterstitialAd, PlaceholderAdCard, RewardedAd>();
    Ui::RegisterComponents(registry);
}

void Application::LoadProject() { _world->LoadProject(_project.projectScope.path); }

void Application::LoadFirstScene() {
    _world->LoadScene(_options.scene.empty() ? _project.firstScene : _options.scene);
    // Advances the load once right away; otherwise that would first happen near the end of the
    // first Step.
    _world->AdvanceSceneLoad();
}

void Application::Step(float realSeconds) {
    auto& clock = Service<Clock>();
    // Comes before everything else, as the rest of the frame reads its time steps from this clock.
    clock.Advance(realSeconds);
    Service<LocalRemoteConfig>().Update();
    Service<LocalAdNetwork>().Update();
    // The input is opened for the frame before the interface processes it, and both precede the
    // components' updates, which thus see this frame's input.
    Service<Input>().BeginFrame(clock.Delta(TimeBase::Real));
    Service<Ui>().ProcessInput();

    _world->RunStarts();
    // Physics moves ahead of the updates, so components react to this frame's result and not to
    // the last one's.
    Service<Physics>().Update(clock.Delta());

    _world->RunUpdates();
    _world->RunRoutines();
    Service<TweenScheduler>().Update();
    Service<Navigation>().Update(clock.Delta());
    // Animators come after updates, routines and tweens, so what those change on them takes effect
    // in the same frame.
    for (Animator* animator : Animator::AllActive(*_world)) {
        animator->Advance(clock.Delta());
    }

    // Destroyed objects are flushed only after the passes above are done with the world, and a
    // scene load advances after that, so neither happens in the middle of an update.
    _world->FlushDestroyed();
    _world->AdvanceSceneLoad();

    // Placed last to hear from where the camera ended up this frame. With no main camera the
    // listener is not touched, but the audio still updates.
    if (const Camera* camera = Camera::Main(*_world)) {
        Service<Audio>().SetListener(camera->Object().Position(), camera->Object().Rotation());
    }
    Service<Audio>().Update();
}

void Application::Suspend() { Service<Preferences>().Save(); }

}  // namespace Orvane::Engine
