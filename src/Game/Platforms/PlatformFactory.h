/*
 * Declares the function that chooses the platform; the caller owns the result.
 */
#pragma once

#include "Engine/Injection/Container.h"
#include "Game/Platforms/IPlatform.h"

namespace Orvane::Platforms::PlatformFactory {

std::unique_ptr<IPlatform> CreatePlatform(Engine::Container& container);

}  // namespace Orvane::Platforms::PlatformFactory
