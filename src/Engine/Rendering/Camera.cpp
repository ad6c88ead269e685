/*
 * Picks the active camera and converts between world space and screen pixels. View and Projection
 * give the matrices, WorldToScreenPoint runs a point through both, and ScreenPointToRay goes the
 * other way by trigonometry. The aspect ratio and centre are read from Screen on each call, so a
 * resize needs no update here.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Orvane::Engine {

Camera* Camera::Main(const World& world) {
    const auto& cameras = AllActive(world);
    // On equal priority the first in the list wins.
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &Camera::_priority);
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", _fieldOfView, 1.0f, 170.0f);
    fields.Optional("nearPlane", _nearPlane, 0.001f);
    fields.Optional("farPlane", _farPlane, 1.0f);
    fields.Optional("priority", _priority);
}

Mat4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Service<Screen>().Aspect(), _nearPlane, _farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec2 center = Service<Screen>().Center();
    // Both axes are divided by half the height, as the field of view is vertical. At 60 degrees
    // the top edge has a slope of tan 30, about 0.577.
    const Vec2 slope = (pixel - center) / center.y * std::tan(glm::radians(_fieldOfView) / 2.0f);
    return {Object().Position(), Object().Rotation() * glm::normalize(Vec3(slope, 1.0f))};
}

std::optional<Vec2> Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = Projection() * View() * Vec4(point, 1.0f);
    // Here w is the depth in front of the camera; dividing by zero or less would give a
    // meaningless or mirrored point.
    if (clip.w <= 0.0f) {
        return std::nullopt;
    }
    return (Vec2(clip) / clip.w + 1.0f) * Service<Screen>().Center();
}

}  // namespace Orvane::Engine
