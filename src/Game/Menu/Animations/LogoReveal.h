/*
 * Supplies the base reveal with the logo's rectangle, image and sideways displacement.
 */
#pragma once

#include "Engine/Ui/Image.h"
#include "Game/Menu/Animations/SlideReveal.h"

namespace Orvane::Menu::Animations {

/// Slides the logo in from the left.
class LogoReveal : public SlideReveal {
public:
    void Describe(Engine::Fields& fields) override {
        // Reads the delay and duration that Reveal uses.
        SlideReveal::Describe(fields);
        fields.Required("rectTransform", _rectTransform);
        fields.Required("offset", _offset);
        fields.Required("image", _image);
    }

    // An offset of 300 starts the logo 300 units left of its authored place, which Reveal takes as
    // the target.
    void Start() override { Reveal(*_rectTransform, {-_offset, 0.0f}, _image); }

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _offset = 0.0f;  ///< UI units.
    Engine::Ref<Engine::Image> _image;
};

}  // namespace Orvane::Menu::Animations
