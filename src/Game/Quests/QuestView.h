#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Settings/LocalizedLabels.h"

namespace Orvane::Quests {

/// The HUD's panel for the current quest. Its title does not follow the language by itself.
class QuestView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Inject(Engine::Container& container) override { container.Call(this, &QuestView::Initialize); }
    void Initialize(Settings::SettingsModel& settings, const Settings::LanguageFontsStorage& languageFontsStorage);
    void Awake() override { DisableCounter(); }

    /// The icon may be null.
    void SetQuest(const std::string& title, std::shared_ptr<const Engine::Texture> icon);
    void EnableCounter() { _counterText->Object().SetActive(true); }
    void DisableCounter() { _counterText->Object().SetActive(false); }
    void UpdateCounter(int currentCount, int totalCount);

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

private:
    Engine::Ref<Engine::Image> _iconImage;
    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _counterText;
};

}  // namespace Orvane::Quests
