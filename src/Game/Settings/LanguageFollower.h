#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Settings/SettingsModel.h"

namespace Orvane::Settings {

/// The base of components that keep a text in step with the language. Once it has the settings it applies the
/// language whenever it is enabled, and follows changes until it is disabled.
class LanguageFollower : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override { _languageChanged.Reset(); }

protected:
    /// Applies the language at once, enabled or not.
    void Follow(SettingsModel& settings);

private:
    virtual void Apply(const std::string& language, Engine::Text& text) = 0;

    Engine::Ref<Engine::Text> _text;  ///< By default that of its own object.

    SettingsModel* _settings = nullptr;
    Engine::Subscription _languageChanged;
};

}  // namespace Orvane::Settings
