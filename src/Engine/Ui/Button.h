#pragma once

#include "Engine/Ui/Control.h"

namespace Orvane::Engine {

class Button : public Control {
public:
    void Describe(Fields& fields) override;

    Event<> Clicked;

private:
    void OnPress(Vec2 position) override;
    void OnRelease(bool isClick) override;

    bool _clickOnPress = false;  ///< For buttons whose timing matters.
};

}  // namespace Orvane::Engine
