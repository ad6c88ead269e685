/*
 * Holds one language that the menu can offer, with all of its fields required; the interactor
 * matches the code against the language in the settings.
 */
#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/Fields.h"

namespace Orvane::Menu {

struct LanguageData {
    std::string code;
    std::string displayName;  ///< Written in the language itself.
    std::shared_ptr<const Engine::Texture> icon;

    void Describe(Engine::Fields& fields) {
        fields.Required("code", code);
        fields.Required("displayName", displayName);
        fields.Required("icon", icon);
    }
};

}  // namespace Orvane::Menu
