#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Bootstrap {

/// Starts the platform's services and chooses the first real scene.
class Bootstrapper : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override;
    void Start() override;

private:
    std::string _menuScene;
    std::string _gameScene;  ///< Where a new player starts.

    Platforms::IPlatform* _platform = nullptr;
};

}  // namespace Orvane::Bootstrap
