#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Common {

/// For trying the slicer out: cuts whatever is clicked, unless it is tagged "Safe".
class MouseClickCut : public Engine::Component {
public:
    /// The world direction that the cutting plane faces.
    enum class Angle { Up, Forward };
    friend constexpr auto EnumNames(Angle) { return std::array{"Up", "Forward"}; }

    void Describe(Engine::Fields& fields) override { fields.Optional("angle", _angle); }
    void Update() override;

private:
    Angle _angle = Angle::Up;
};

}  // namespace Orvane::Common
