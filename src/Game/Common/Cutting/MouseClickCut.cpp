/*
 * Casts a ray from the main camera through the pointer on a mouse press, and cuts the object hit
 * along a plane through the point struck.
 */
#include "Game/Common/Cutting/MouseClickCut.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Common/Cutting/Cutter.h"

namespace Orvane::Common {

using namespace Engine;

void MouseClickCut::Update() {
    const auto& input = Service<Input>();
    // Null also stands for a frame without a press.
    const Camera* camera = input.WasMousePressed() ? Camera::Main(GetWorld()) : nullptr;
    if (!camera) {
        return;
    }
    const auto hit = Service<Physics>().Raycast(camera->ScreenPointToRay(input.MousePosition()));
    if (hit && hit->collider->Object().Tag() != "Safe") {
        Cutter::Cut(hit->collider->Object(), hit->point, _angle == Angle::Up ? WorldUp : WorldForward);
    }
}

}  // namespace Orvane::Common
