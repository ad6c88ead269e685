#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Game/Common/SceneTransitionLoader.h"
#include "Game/Settings/LanguageFontsStorage.h"

namespace Orvane::DI {

/// Registers the services that live as long as the process.
class ProjectInstaller : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Template<Common::SceneTransitionLoader> _sceneTransitionLoaderTemplate;
    Engine::Ref<Engine::AudioMixer> _mixer;
    Settings::LanguageFontsStorage _languageFonts;

    Engine::Subscription _sceneUnloaded;
};

}  // namespace Orvane::DI
