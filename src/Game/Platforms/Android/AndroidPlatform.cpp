/*
 * Joins the phone's services behind the platform interface: events go to the metrica sender, ads
 * to CasAds, and storage to the preferences base. OnBoot starts remote configuration and then the
 * ads, which read their settings from it.
 */
#include "Game/Platforms/Android/AndroidPlatform.h"

#include "Game/Platforms/Android/VarioqubSDK.h"
#include "Game/Platforms/DefaultLanguage.h"

namespace Orvane::Platforms::Android {

using namespace Engine;

AndroidPlatform::AndroidPlatform(CasAds& casAds)
    : PreferencesPlatform(casAds.Service<Preferences>()), _casAds(casAds), _metrica(casAds.GetWorld()) {}

std::string AndroidPlatform::Language() const { return DefaultLanguage(_casAds->Service<Device>()); }

void AndroidPlatform::OnBoot() {
    World& world = _casAds->GetWorld();
    SceneObject& remoteConfig = world.CreateObject("Varioqub");
    remoteConfig.AddComponent<VarioqubSDK>();
    // The fetch loop lives on this object, so it has to outlast the boot scene.
    world.KeepAcrossLoads(remoteConfig);
    // CasAds keeps the sender's address, so this platform must stay in place from here on.
    _casAds->Initialize(_metrica);
}

void AndroidPlatform::SendEvent(const std::string& eventName, const std::string& parameter) {
    _metrica.SendEvent(eventName, parameter);
}

void AndroidPlatform::SendEvent(const std::string& eventName, const Parameters& parameters) {
    _metrica.SendEventWithParam(eventName, parameters);
}

void AndroidPlatform::ShowRewarded(Callback successCallback, Callback failureCallback) {
    _casAds->ShowRewarded(std::move(successCallback), std::move(failureCallback));
}

}  // namespace Orvane::Platforms::Android
