/*
 * Finds the two points in the world and registers them, with a factory for NyraFactory, in the
 * container. Validate has to run before InstallBindings, which reads the points that it stored.
 */
#include "Game/Nyra/NyraInstaller.h"

#include "Engine/Core/Log.h"
#include "Game/Common/Text/TextPrintingContainer.h"
#include "Game/Hud/HudScreen.h"
#include "Game/Nyra/NyraFactory.h"

namespace Orvane::Nyra {

using namespace Engine;

namespace {

template <class Point>
Ref<Point> FindPoint(const World& world) {
    // Inactive objects count too, so a point may be switched off in the scene. None gives null and
    // several give the first found, each with a warning.
    const auto points = world.FindAll<Point>(Inactive::Include);
    if (points.empty()) {
        Log::Warning("{} not found", TypeName<Point>());
        return nullptr;
    }
    if (points.size() > 1) {
        Log::Warning("More than one {} found", TypeName<Point>());
    }
    return points.front();
}

}  // namespace

void NyraInstaller::Describe(Fields& fields) { fields.Required("nyraTemplate", _nyraTemplate); }

void NyraInstaller::Validate() {
    _cookingPoint = FindPoint<NyraCookingPoint>(GetWorld());
    _conversationPoint = FindPoint<NyraDinnerConversationPoint>(GetWorld());
}

void NyraInstaller::InstallBindings(Container& container) {
    if (_cookingPoint) {
        container.RegisterInstance(*_cookingPoint);
    }
    if (_conversationPoint) {
        container.RegisterInstance(*_conversationPoint);
    }
    // The services are resolved when this lambda runs, not at registration. It captures the
    // installer itself, which must therefore outlive the registration. A missing point is passed
    // on as null.
    container.RegisterFactory<NyraFactory>([this](Container& scope) {
        return std::make_unique<NyraFactory>(
            _nyraTemplate, _cookingPoint, scope.Resolve<Character::CharacterFactory>(), scope.Resolve<Hud::HudScreen>(),
            scope.Resolve<Common::Cursor::ICursorService>(), _conversationPoint,
            scope.Resolve<Settings::SettingsModel>(), scope.Resolve<Common::TextPrintingContainer>(),
            scope.Resolve<WorldInteractions::InteractionService>(), scope.Resolve<Settings::LanguageFontsStorage>(),
            scope.Resolve<Platforms::IPlatform>());
    });
}

}  // namespace Orvane::Nyra
