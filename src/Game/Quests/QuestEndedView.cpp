/*
 * Fades in the parts of the closing page one by one each time the page is enabled, and sets up its
 * labels for the current language settings.
 */
#include "Game/Quests/QuestEndedView.h"

namespace Orvane::Quests {

using namespace Engine;

void QuestEndedView::Describe(Fields& fields) {
    fields.Required("parts", _parts);
    fields.Optional("delay", _delay, 0.0f);
    fields.Optional("partDelay", _partDelay, 0.0f);
    fields.Optional("fadeDuration", _fadeDuration, 0.0f);
}

void QuestEndedView::Initialize(Settings::SettingsModel& settings,
                                const Settings::LanguageFontsStorage& languageFontsStorage) {
    Settings::InitializeLabels(Object(), settings, languageFontsStorage);
}

void QuestEndedView::OnEnable() {
    float delay = _delay;
    for (const Ref<CanvasGroup>& part : _parts) {
        // Holds its own copy of the reference, as the tween runs on after the loop has ended. A
        // part takes clicks as soon as it is at all visible.
        const auto show = [part](float alpha) {
            part->SetAlpha(alpha);
            part->SetBlocksRaycasts(alpha > 0.0f);
        };
        // Hides the part at once. Otherwise it would keep its old alpha until its delay is over.
        show(0.0f);
        _fades += Tween(0.0f, 1.0f, _fadeDuration).WithDelay(delay).WithEase(Ease::InOutSine).Bind(part, show);
        delay += _partDelay;
    }
}

}  // namespace Orvane::Quests
