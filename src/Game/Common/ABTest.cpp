/*
 * Chooses between two scene objects once, in Awake, by comparing a remote string with the names of
 * the two variants.
 */
#include "Game/Common/ABTest.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Services/RemoteConfig.h"

namespace Orvane::Common {

using namespace Engine;

void ABTest::Describe(Fields& fields) {
    fields.Optional("key", _key);
    fields.Optional("variantA", _variantA);
    fields.Optional("variantB", _variantB);
    fields.Optional("goVariantA", _goVariantA);
    fields.Optional("goVariantB", _goVariantB);
}

void ABTest::Awake() {
    const std::string value = Service<RemoteConfig>().GetString(_key, "");
    if (value == _variantA) {
        Select(true);
    }
    // Tested on its own, so if both variants hold the same matching text, B has the last word.
    if (value == _variantB) {
        Select(false);
    }
}

void ABTest::Select(bool isVariantA) const {
    // Either object may be left unset; the other is still switched.
    if (_goVariantA) {
        _goVariantA->SetActive(isVariantA);
    }
    if (_goVariantB) {
        _goVariantB->SetActive(!isVariantA);
    }
}

}  // namespace Orvane::Common
