#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Platforms/IPlatform.h"
#include "Game/Settings/TMPTranslate.h"

namespace Orvane::Hud::Views {

/// One step of the controls tutorial: what to do, and how much of it is done.
class TutorialProgressView : public Engine::Component {
public:
    /// Returns at once, while the widget grows from nothing.
    static TutorialProgressView& RevealInstantiate(Engine::SceneObject& parent,
                                                   const Engine::Template<TutorialProgressView>& source);

    void Describe(Engine::Fields& fields) override;
    void Initialize(const Platforms::IPlatform& platform, Settings::SettingsModel& settings);

    void UpdateProgress(float progress) { _fillImage->SetFillAmount(progress); }
    /// Shrinks it away and then destroys its object. Later calls do nothing.
    void Destroy();

private:
    Engine::Ref<Engine::Image> _fillImage;
    Engine::Ref<Engine::SceneObject> _mobileIcon;
    Engine::Ref<Engine::SceneObject> _desktopIcon;
    Engine::Ref<Settings::TMPTranslate> _tmpTranslate;

    bool _isDestroying = false;
};

}  // namespace Orvane::Hud::Views
