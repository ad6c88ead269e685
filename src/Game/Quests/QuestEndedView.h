#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Quests {

/// Shown when no quest is current: the story's last page. Its parts fade in one after another.
class QuestEndedView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &QuestEndedView::Initialize); }
    void Initialize(Settings::SettingsModel& settings, const Settings::LanguageFontsStorage& languageFontsStorage);
    void OnEnable() override;
    void OnDisable() override { _fades.Cancel(); }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    std::vector<Engine::Ref<Engine::CanvasGroup>> _parts;
    /// Seconds. The panel is also up while the next scene loads, and must not give the ending away then.
    float _delay = 1.5f;
    float _partDelay = 1.0f;     ///< Seconds from one part to the next.
    float _fadeDuration = 1.5f;  ///< Seconds.

    Engine::TweenGroup _fades;
};

}  // namespace Orvane::Quests
