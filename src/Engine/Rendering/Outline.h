#pragma once

#include "Engine/Scene/Listed.h"

namespace Orvane::Engine {

/// While enabled, draws a rim round what is seen of the meshes on and below its object.
class Outline : public Listed<Outline> {
public:
    void Describe(Fields& fields) override {
        fields.Optional("color", _color);
        fields.Optional("width", _width, 1.0f, 8.0f);
    }

    Color GetColor() const { return _color; }
    float Width() const { return _width; }

private:
    Color _color{1.0f, 0.85f, 0.52f};
    float _width = 4.5f;  ///< Pixels on a screen 1080 high.
};

}  // namespace Orvane::Engine
