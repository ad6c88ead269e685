/*
 * Hands the Nyra component types to the engine's registry in one call. NyraBehaviour and the two
 * point types have no include of their own here; they come in through NyraInstaller.h, so that
 * include carries more than the installer.
 */
#include "Game/Components.h"
#include "Game/Nyra/ClickHint.h"
#include "Game/Nyra/Messages/RandomSpeach.h"
#include "Game/Nyra/NyraBlinkingEyes.h"
#include "Game/Nyra/NyraClothSwither.h"
#include "Game/Nyra/NyraInstaller.h"
#include "Game/Nyra/NyraMouthOpener.h"
#include "Game/Nyra/NyraTester.h"
#include "Game/Nyra/NyraTimeLineTool.h"

namespace Orvane {

void RegisterNyraComponents(Engine::ComponentRegistry& registry) {
    using namespace Nyra;
    registry.Add<ClickHint, NyraBehaviour, NyraBlinkingEyes, NyraClothSwither, NyraCookingPoint,
                 NyraDinnerConversationPoint, NyraInstaller, NyraMouthOpener, NyraTester, NyraTimeLineTool,
                 Messages::RandomSpeach>();
}

}  // namespace Orvane
