#pragma once

#include "Engine/Services/Device.h"

namespace Orvane::Platforms {

/// Russian on Belarusian, Russian and Ukrainian systems, and English on all others.
inline std::string DefaultLanguage(const Engine::Device& device) {
    const std::string system = device.SystemLanguage();
    return system == "be" || system == "ru" || system == "uk" ? "ru" : "en";
}

}  // namespace Orvane::Platforms
