/*
 * Declares one registration function for each group of components. InstallGame calls them all
 * before it loads the project, so a new group needs a declaration here, a definition in its folder
 * and a call there.
 */
#pragma once

#include "Engine/Scene/ComponentRegistry.h"

namespace Orvane {

// Each is defined in the folder whose components it lists.
void RegisterCoreComponents(Engine::ComponentRegistry& registry);
void RegisterCharacterComponents(Engine::ComponentRegistry& registry);
void RegisterHudComponents(Engine::ComponentRegistry& registry);
void RegisterMenuComponents(Engine::ComponentRegistry& registry);
void RegisterPhoneComponents(Engine::ComponentRegistry& registry);
void RegisterWorldInteractionComponents(Engine::ComponentRegistry& registry);
void RegisterNyraComponents(Engine::ComponentRegistry& registry);
void RegisterQuestComponents(Engine::ComponentRegistry& registry);

}  // namespace Orvane
