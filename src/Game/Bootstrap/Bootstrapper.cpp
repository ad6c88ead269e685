/*
 * Runs the platform's boot hook, then loads the menu or the game scene, depending on the remote
 * config and the saved progress.
 */
#include "Game/Bootstrap/Bootstrapper.h"

#include "Engine/Services/Preferences.h"
#include "Engine/Services/RemoteConfig.h"
#include "Game/Platforms/ProgressKeys.h"

namespace Orvane::Bootstrap {

using namespace Engine;

void Bootstrapper::Describe(Fields& fields) {
    fields.Required("menuScene", _menuScene);
    fields.Required("gameScene", _gameScene);
}

void Bootstrapper::Inject(Container& container) { _platform = &container.Resolve<Platforms::IPlatform>(); }

void Bootstrapper::Start() {
    _platform->OnBoot();
    // Either condition is enough. With neither value stored, the defaults "no" and 0 lead to the
    // game scene.
    const bool showMenu = Service<RemoteConfig>().GetString("LoadMenu", "no") == "yes" ||
                          Service<Preferences>().GetInt(Platforms::ProgressKeys::PrologueCompleted, 0) == 1;
    GetWorld().LoadScene(showMenu ? _menuScene : _gameScene);
}

}  // namespace Orvane::Bootstrap
