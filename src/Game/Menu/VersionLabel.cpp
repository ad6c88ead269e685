#include "Game/Menu/VersionLabel.h"

#include "Engine/Services/Device.h"

namespace Orvane::Menu {

using namespace Engine;

void VersionLabel::Describe(Fields& fields) {
    LanguageFollower::Describe(fields);
    fields.Required("mask", _mask);
}

void VersionLabel::Validate() {
    LanguageFollower::Validate();
    // Every language now, not only when the player picks it.
    _mask.CheckFormat(Service<Device>().ApplicationVersion());
}

void VersionLabel::Apply(const std::string& language, Text& text) {
    text.SetText(_mask.Format(language, Service<Device>().ApplicationVersion()));
}

}  // namespace Orvane::Menu
