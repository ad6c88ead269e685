/*
 * Builds a mask from authored layer names, dropping the bits it held before.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Fields.h"

namespace Orvane::Engine {

void LayerMask::Read(const FieldValue& value) {
    _bits = 0;
    for (const Layer layer : value.As<std::vector<Layer>>()) {
        _bits |= Bit(layer);
    }
}

}  // namespace Orvane::Engine
