/*
 * Instantiates the companion from a template and passes the scene's services to her parts.
 * SpawnNyra runs the whole sequence: instantiate, initialize each part, remember her, then
 * announce her. EnsureNyra is the way in for callers that need her to exist but do not want a
 * second one.
 */
#include "Game/Nyra/NyraFactory.h"

#include "Game/Hud/HudScreen.h"
#include "Game/Nyra/ClickHint.h"
#include "Game/Nyra/NyraMouthOpener.h"

namespace Orvane::Nyra {

using namespace Engine;

NyraFactory::NyraFactory(Template<NyraBehaviour> nyraTemplate, Ref<NyraCookingPoint> cookingPoint,
                         Character::CharacterFactory& characterFactory, Hud::HudScreen& hudScreen,
                         Common::Cursor::ICursorService& cursorService,
                         Ref<NyraDinnerConversationPoint> dinnerConversationPoint, Settings::SettingsModel& settings,
                         Common::TextPrintingContainer& textPrintingContainer,
                         WorldInteractions::InteractionService& interactionService,
                         const Settings::LanguageFontsStorage& languageFontsStorage, Platforms::IPlatform& platform)
    : _template(std::move(nyraTemplate)),
      _cookingPoint(std::move(cookingPoint)),
      _characterFactory(characterFactory),
      _hudScreen(hudScreen),
      _cursorService(cursorService),
      _dinnerConversationPoint(std::move(dinnerConversationPoint)),
      _settings(settings),
      _textPrintingContainer(textPrintingContainer),
      _interactionService(interactionService),
      _languageFontsStorage(languageFontsStorage),
      _platform(platform) {}

void NyraFactory::SpawnNyra(Vec3 position, Quat rotation) {
    NyraBehaviour& nyra = _characterFactory->Instantiate(_template, {.position = position, .rotation = rotation});
    // Her root is initialized before the parts that are reached through it.
    nyra.Initialize(*_characterFactory, _cookingPoint, _dinnerConversationPoint, _platform);
    nyra.InteractiveObject().Initialize(*_characterFactory, _interactionService, _settings);
    nyra.HudTextPrintingWithOptions().Initialize(*_hudScreen, *_characterFactory, _cursorService, _settings,
                                                 _interactionService);
    nyra.ClickHint().Initialize(_settings, *_characterFactory, _interactionService, _languageFontsStorage);
    // Set before the event is raised, so that a listener asking for CurrentNyra already gets the
    // new companion.
    _currentNyra = nyra;
    // The mouth is looked up among her children and is optional: a template without one still
    // spawns.
    if (auto* mouth = nyra.Object().GetComponentInChildren<NyraMouthOpener>()) {
        mouth->Initialize(&_textPrintingContainer);
    }
    // Raised last, so listeners receive her with every part above initialized.
    Spawned.Raise(nyra);
}

NyraBehaviour& NyraFactory::EnsureNyra(const SceneObject& point) {
    // If she already exists, the point is ignored and she stays where she is.
    if (!_currentNyra) {
        SpawnNyra(point.Position(), point.Rotation());
    }
    return *_currentNyra;
}

}  // namespace Orvane::Nyra
