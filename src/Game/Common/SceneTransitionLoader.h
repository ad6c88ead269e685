#pragma once

#include "Engine/Tween/Ease.h"
#include "Engine/Ui/Image.h"

namespace Orvane::Common {

/// Changes the scene behind a fade. Its object is kept across loads.
class SceneTransitionLoader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Ignored while a load is running.
    void LoadScene(const std::string& sceneName);

private:
    Engine::Routine LoadingRoutine(std::string sceneName);
    void Fade(float from, float to);

    Engine::Ref<Engine::Image> _fadePanel;
    float _fadeAnimationDuration = 0.0f;  ///< Seconds. A load does not wait for the fade in.
    Engine::Ease _fadeEase = Engine::Ease::Linear;

    bool _isLoading = false;
};

}  // namespace Orvane::Common
