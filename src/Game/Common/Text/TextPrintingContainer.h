#pragma once

#include "Engine/Core/Event.h"
#include "Game/Common/Text/PrintingMessage.h"

namespace Orvane::Common {

class TextPrintingView;

/// Passes on the lines of every text view, so that listeners need not find views that come and go.
class TextPrintingContainer {
public:
    /// The view is relayed until the subscription is dropped.
    Engine::Subscription Register(TextPrintingView& view) const;

    Engine::Event<const PrintingMessage&> MessagePrinted;
};

}  // namespace Orvane::Common
