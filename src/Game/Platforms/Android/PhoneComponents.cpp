/*
 * Adds the phone's component types to the engine's registry.
 */
#include "Game/Common/ABTest.h"
#include "Game/Common/Ads/InterstitialAdvTimer.h"
#include "Game/Common/Ads/PeacfullClose.h"
#include "Game/Common/Ads/PeacfullRegime.h"
#include "Game/Common/DisableOnDesktop.h"
#include "Game/Components.h"
#include "Game/DI/AndroidProjectInstaller.h"
#include "Game/Platforms/Android/CasAds.h"
#include "Game/Platforms/Android/InternetChecker.h"
#include "Game/WorldInteractions/RewardedProxyInteraction.h"

namespace Orvane {

// CasAds and InternetChecker are instantiated from templates under templates/phone, so their types
// have to be known by then. VarioqubSDK is not in these lists, because AndroidPlatform adds it in
// code by its type.
void RegisterPhoneComponents(Engine::ComponentRegistry& registry) {
    registry.Add<DI::AndroidProjectInstaller, Platforms::Android::CasAds, Platforms::Android::InternetChecker>();
    registry.Add<Common::ABTest, Common::DisableOnDesktop, Common::PeacfullClose, Common::PeacfullRegime>();
    registry.Add<Common::InterstitialAdvTimer, WorldInteractions::RewardedProxyInteraction>();
}

}  // namespace Orvane
