#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace Orvane::Hud::Views {

/// The parts of the pause menu, for PausedState to drive.
class PausedView : public Engine::Component {
public:
    /// One setting: a slider from 0 to 1, and the number beside it.
    struct Row {
        Engine::Ref<Engine::Slider> slider;
        Engine::Ref<Engine::Text> amountText;
    };

    void Describe(Engine::Fields& fields) override;

    Engine::Button& ResumeButton() const { return *_resumeButton; }
    Engine::Button& MenuButton() const { return *_menuButton; }
    const Row& Music() const { return _music; }
    const Row& Sounds() const { return _sounds; }
    const Row& ReplicaSounds() const { return _replicaSounds; }
    const Row& Sensitivity() const { return _sensitivity; }
    /// Its authored alpha is the one that it fades in to.
    const Engine::Ref<Engine::Image>& BgImage() const { return _bgImage; }
    /// They slide in and out in this order.
    const std::vector<Engine::Ref<Engine::RectTransform>>& MoveableButtons() const { return _moveableButtons; }

private:
    Engine::Ref<Engine::Button> _resumeButton;
    Engine::Ref<Engine::Button> _menuButton;
    Row _music;
    Row _sounds;
    Row _replicaSounds;
    Row _sensitivity;
    Engine::Ref<Engine::Image> _bgImage;
    std::vector<Engine::Ref<Engine::RectTransform>> _moveableButtons;
};

}  // namespace Orvane::Hud::Views
