/*
 * Reads the link's fields and, when the button is clicked, sends the analytics event before the
 * device opens the address.
 */
#include "Game/Menu/OpenURL.h"

#include "Engine/Services/Device.h"

namespace Orvane::Menu {

using namespace Engine;

void OpenURL::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("url", _url);
    fields.Optional("metricaName", _metricaName);
}

void OpenURL::OpenAnyURL() const {
    _platform->SendEvent(_metricaName);
    Service<Device>().OpenUrl(_url);
}

}  // namespace Orvane::Menu
