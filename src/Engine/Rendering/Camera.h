#pragma once

#include "Engine/Scene/Listed.h"

namespace Orvane::Engine {

/// Looks along its object's forward axis.
class Camera : public Listed<Camera> {
public:
    /// The camera that the scene is seen through: the enabled one of the highest priority, or null.
    static Camera* Main(const World& world);

    void Describe(Fields& fields) override;

    Mat4 View() const;
    Mat4 Projection() const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreenPoint(Vec3 point) const;

private:
    float _fieldOfView = 60.0f;  ///< Vertical, in degrees.
    float _nearPlane = 0.05f;
    float _farPlane = 200.0f;
    int _priority = 0;
};

}  // namespace Orvane::Engine
