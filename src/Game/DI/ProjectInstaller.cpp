/*
 * Fills the project's container with the platform, cursor, settings, text and interaction services
 * that scenes share. It also creates the transition loader and ends a running interaction whenever
 * a scene unloads.
 */
#include "Game/DI/ProjectInstaller.h"

#include "Game/Common/Ads/AdAvailabilityService.h"
#include "Game/Common/Cursor/CursorFactory.h"
#include "Game/Common/Text/NicknameService.h"
#include "Game/Common/Text/TextPrintingContainer.h"
#include "Game/Menu/GameLoadedChecker.h"
#include "Game/Platforms/PlatformFactory.h"
#include "Game/Settings/SettingsFactory.h"
#include "Game/WorldInteractions/InteractionService.h"

namespace Orvane::DI {

using namespace Engine;
using WorldInteractions::InteractionService;

void ProjectInstaller::Describe(Fields& fields) {
    fields.Required("sceneTransitionLoaderTemplate", _sceneTransitionLoaderTemplate);
    fields.Required("mixer", _mixer);
    fields.Required("languageFonts", _languageFonts);
}

void ProjectInstaller::InstallBindings(Container& container) {
    container.RegisterInstance(_languageFonts);
    container.RegisterFactory<Platforms::IPlatform>(&Platforms::PlatformFactory::CreatePlatform);
    container.RegisterFactory<Common::Cursor::ICursorService>(&Common::Cursor::CursorFactory::Create);
    container.Emplace<Common::NicknameService>(Service<Device>());
    // The lambda owns the settings factory, which is built now from the mixer. The model is made
    // later, with the container that asks for it.
    container.RegisterFactory<Settings::SettingsModel>(
        [factory = Settings::SettingsFactory(*_mixer)](Container& requester) { return factory.Create(requester); });
    container.Emplace<Common::TextPrintingContainer>();
    // The reference is kept for the unload subscription below.
    auto& interactions = container.Emplace<InteractionService>();
    container.RegisterType<Common::AdAvailabilityService, InteractionService, World>();
    container.Emplace<Menu::GameLoadedChecker::State>();

    auto& loader = Instantiate(_sceneTransitionLoaderTemplate);
    // The container goes on handing out this loader after a scene change, so its object has to
    // survive the load.
    GetWorld().KeepAcrossLoads(loader.Object());
    container.RegisterInstance(loader);

    // An interaction that dies with its scene never gets to say that it has ended.
    _sceneUnloaded = GetWorld().SceneUnloaded.Subscribe(&interactions, &InteractionService::EndInteraction);
}

}  // namespace Orvane::DI
