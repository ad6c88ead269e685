/*
 * Holds settings for a subtree and acts on nothing itself. Control::TakesInput looks at the groups
 * on an object and its ancestors, so one that is not interactable stops every control beneath it,
 * and an inner group cannot turn input back on.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// Fades, disables or lets the pointer through everything on and below its object.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("alpha", _alpha, 0.0f, 1.0f);
        fields.Optional("interactable", _interactable);
        fields.Optional("blocksRaycasts", _blocksRaycasts);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Orvane::Engine
