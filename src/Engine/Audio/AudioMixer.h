#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

/// Declares the groups that audio sources may play through, each with a volume parameter of the same name.
class AudioMixer : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// In decibels; minus infinity is silence. Throws ContentError for a parameter that is not declared.
    void SetFloat(const std::string& parameter, float decibels);

private:
    std::vector<std::string> _parameters;
};

}  // namespace Orvane::Engine
