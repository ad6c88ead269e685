/*
 * Fades a panel in, loads a scene asynchronously, and fades the panel out once the world is no
 * longer loading.
 */
#include "Game/Common/SceneTransitionLoader.h"

#include "Game/Common/TweenExtensions.h"

namespace Orvane::Common {

using namespace Engine;

void SceneTransitionLoader::Describe(Fields& fields) {
    fields.Required("fadePanel", _fadePanel);
    fields.Required("fadeAnimationDuration", _fadeAnimationDuration);
    fields.Optional("fadeEase", _fadeEase);
}

void SceneTransitionLoader::LoadScene(const std::string& sceneName) {
    if (!_isLoading) {
        StartRoutine(LoadingRoutine(sceneName));
    }
}

// The name is taken by value, because the routine may run on after the caller's string is gone.
Routine SceneTransitionLoader::LoadingRoutine(std::string sceneName) {
    Fade(0.0f, 1.0f);
    _isLoading = true;
    GetWorld().LoadSceneAsync(sceneName);
    co_await Until([this] { return !GetWorld().IsLoading(); });
    _isLoading = false;
    Fade(1.0f, 0.0f);
}

void SceneTransitionLoader::Fade(float from, float to) {
    // The panel is a raycast target from the start of the fade in until the fade out begins.
    _fadePanel->SetRaycastTarget(to > from);
    BindToColorA(Tween(from, to, _fadeAnimationDuration).WithEase(_fadeEase), _fadePanel);
}

}  // namespace Orvane::Common
