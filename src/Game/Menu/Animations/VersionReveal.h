/*
 * Slides a required text into place by handing its RectTransform and a start offset to the
 * inherited Reveal. The offset is negated on the vertical axis, so the default of 400 becomes {0,
 * -400}.
 */
#pragma once

#include "Engine/Ui/Text.h"
#include "Game/Menu/Animations/SlideReveal.h"

namespace Orvane::Menu::Animations {

/// Slides the version text up from below.
class VersionReveal : public SlideReveal {
public:
    void Describe(Engine::Fields& fields) override {
        SlideReveal::Describe(fields);
        fields.Optional("offset", _offset);
        fields.Required("text", _text);
    }

    void Validate() override {
        // Start dereferences the result of this same lookup without a check of its own.
        if (!_text->Object().GetComponent<Engine::RectTransform>()) {
            throw Engine::ContentError("expected a RectTransform beside the text");
        }
    }

    void Start() override { Reveal(*_text->Object().GetComponent<Engine::RectTransform>(), {0.0f, -_offset}, _text); }

private:
    float _offset = 400.0f;  ///< UI units.
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Orvane::Menu::Animations
