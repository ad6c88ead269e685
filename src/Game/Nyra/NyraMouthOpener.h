#pragma once

#include "Engine/Rendering/SkinnedMeshRenderer.h"
#include "Game/Common/Text/TextPrintingContainer.h"

namespace Orvane::Nyra {

/// Opens her mouth once for each vowel and blank of a line of hers that is printed. Any other line closes it.
/// Weights run from 0 to 100.
class NyraMouthOpener : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;
    /// Hidden or stilled mid-line, she must not come back with her mouth open and her talking sound looping.
    void OnDisable() override;
    void Initialize(Common::TextPrintingContainer* container);

    void StartOpening(const std::string& message, float duration);
    void StopOpening();

private:
    void OnMessagePrinted(const Common::PrintingMessage& message);
    Engine::Routine AnimateMouth(std::string message, float totalDuration);
    /// The weights are (height, width).
    Engine::Routine AnimateShape(Engine::Vec2 target, float duration, float speed);
    void SetWeights(Engine::Vec2 weights) const;
    void StopMouth();
    void ResetMouth() const;

    Engine::Ref<Engine::SkinnedMeshRenderer> _meshRenderer;
    Engine::Ref<Engine::SceneObject> _bgSound;  ///< Active while she talks.
    std::string _heightBlendShapeName = "MTH O";
    std::string _widthBlendShapeName = "MTH E";
    float _animationSpeed = 1.5f;  ///< The higher, the sooner her lips are done with a line.
    float _randomness = 0.2f;
    float _minOpenHeight = 15.0f;
    float _maxOpenHeight = 70.0f;
    float _minOpenWidth = 10.0f;
    float _maxOpenWidth = 50.0f;
    float _closeSpeedMultiplier = 1.5f;

    int _heightBlendIndex = -1;
    int _widthBlendIndex = -1;
    Engine::RoutineHandle _mouthRoutine;
    Engine::Subscription _messagePrinted;
};

}  // namespace Orvane::Nyra
