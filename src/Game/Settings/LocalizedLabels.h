#pragma once

#include "Game/Settings/TMPFontChange.h"
#include "Game/Settings/TMPTranslate.h"

namespace Orvane::Settings {

/// Initialises every TMPTranslate on and below an object that was made too late to be injected.
inline void InitializeTranslations(const Engine::SceneObject& root, SettingsModel& settings) {
    for (const auto& translate : root.GetComponentsInChildren<TMPTranslate>(Engine::Inactive::Include)) {
        translate->Initialize(settings);
    }
}

/// The same, and then every TMPFontChange.
inline void InitializeLabels(const Engine::SceneObject& root, SettingsModel& settings,
                             const LanguageFontsStorage& fonts) {
    InitializeTranslations(root, settings);
    for (const auto& fontChange : root.GetComponentsInChildren<TMPFontChange>(Engine::Inactive::Include)) {
        fontChange->Initialize(settings, fonts);
    }
}

}  // namespace Orvane::Settings
