#pragma once

#include "Engine/Input/Input.h"

namespace Orvane::Engine {

/// The content of assets/project.json.
struct ProjectSettings {
    std::map<std::string, std::string> scenes;  ///< From name to file.
    std::string firstScene;
    Template<> projectScope;
    Template<> adCard;                 ///< What the local ad network shows.
    std::vector<std::string> locales;  ///< The first is the one to fall back on.
    Input::Axes axes;

    void Describe(Fields& fields) {
        fields.Required("scenes", scenes);
        fields.Required("firstScene", firstScene);
        fields.Required("projectScope", projectScope);
        fields.Required("adCard", adCard);
        fields.Required("locales", locales);
        fields.Required("axes", axes);
    }
};

}  // namespace Orvane::Engine
