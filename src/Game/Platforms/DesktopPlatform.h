#pragma once

#include "Game/Platforms/DefaultLanguage.h"
#include "Game/Platforms/DevPlatform.h"

namespace Orvane::Platforms {

/// The development platform, but starting in the player's own language.
class DesktopPlatform : public DevPlatform {
public:
    DesktopPlatform(Engine::Preferences& store, const Engine::Device& device) : DevPlatform(store), _device(device) {}

    std::string Language() const override { return DefaultLanguage(_device); }

private:
    const Engine::Device& _device;
};

}  // namespace Orvane::Platforms
