#pragma once

#include "Engine/Rendering/SkinnedMeshRenderer.h"

namespace Orvane::Nyra {

class NyraBlinkingEyes : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void ResetBlinkTimer();
    void StartBlink();
    void UpdateBlink();
    void FinishBlink();

    Engine::Ref<Engine::SkinnedMeshRenderer> _meshRenderer;
    std::string _blendShapeName = "EYE Close";
    float _minBlinkInterval = 2.0f;  ///< Seconds.
    float _maxBlinkInterval = 6.0f;
    float _blinkDuration = 0.15f;  ///< Seconds of the closing, and again of the opening.
    float _blinkHoldTime = 0.05f;  ///< Seconds shut in between.

    int _blendShapeIndex = -1;
    double _nextBlinkTime = 0.0;
    float _blinkProgress = 0.0f;
    bool _isBlinking = false;
    bool _isClosing = false;
};

}  // namespace Orvane::Nyra
