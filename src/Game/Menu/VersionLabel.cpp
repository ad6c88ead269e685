#include "Game/Menu/VersionLabel.h"

#include "Engine/Services/Device.h"

namespace Orvane::Menu {

using namespace Engine;

void VersionLabel::Describe(Fields& fields) {
    LanguageFollower::Describe(fields);
    fields.Required("mask", _mask);
}

void VersionLabel::Apply(const std::string& language, Text& text) {
    text.SetText(fmt::format(fmt::runtime(_mask.GetValue(language)), Service<Device>().ApplicationVersion()));
}

}  // namespace Orvane::Menu
