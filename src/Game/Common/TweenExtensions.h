#pragma once

#include "Engine/Tween/Tween.h"

namespace Orvane::Common {

/// Changes only the alpha of an image's or a text's colour.
template <class Graphic>
void SetColorA(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

template <class Graphic>
Engine::TweenHandle BindToColorA(const Engine::Tween<float>& tween, const Engine::Ref<Graphic>& graphic) {
    return tween.Bind(graphic, [graphic](float alpha) { SetColorA(*graphic, alpha); });
}

inline Engine::TweenHandle BindToLocalScale(const Engine::Tween<Engine::Vec3>& tween, Engine::SceneObject& object) {
    return tween.Bind(&object, &Engine::SceneObject::SetLocalScale);
}

/// Runs a tween of the object's scale and destroys the object when it completes.
inline void ScaleAndDestroy(Engine::Tween<Engine::Vec3> tween, Engine::SceneObject& object) {
    BindToLocalScale(tween.OnComplete([&object] { object.Destroy(); }), object);
}

}  // namespace Orvane::Common
