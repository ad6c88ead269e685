/*
 * Fills the HUD's quest panel with a title, an optional icon and a progress counter. SetQuest does
 * not touch the counter, which is switched on and off separately.
 */
#include "Game/Quests/QuestView.h"

namespace Orvane::Quests {

using namespace Engine;

void QuestView::Describe(Fields& fields) {
    fields.Required("iconImage", _iconImage);
    fields.Required("titleText", _titleText);
    fields.Required("counterText", _counterText);
}

void QuestView::Initialize(Settings::SettingsModel& settings,
                           const Settings::LanguageFontsStorage& languageFontsStorage) {
    Settings::InitializeLabels(Object(), settings, languageFontsStorage);
}

void QuestView::SetQuest(const std::string& title, std::shared_ptr<const Texture> icon) {
    _titleText->SetText(title);
    // Without an icon the image object is switched off, so the previous quest's sprite does not
    // stay on screen. The null test has to come before the move below, which empties the pointer.
    _iconImage->Object().SetActive(icon != nullptr);
    if (icon) {
        _iconImage->SetSprite(std::move(icon));
    }
}

// Writes text such as "2/5" but does not show the counter; EnableCounter does that.
void QuestView::UpdateCounter(int currentCount, int totalCount) {
    _counterText->SetText(fmt::format("{}/{}", currentCount, totalCount));
}

}  // namespace Orvane::Quests
