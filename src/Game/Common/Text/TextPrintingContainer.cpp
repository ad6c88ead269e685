/*
 * Forwards a view's messages through a lambda that holds the container's address, so the container
 * must outlive the subscription.
 */
#include "Game/Common/Text/TextPrintingContainer.h"

#include "Game/Common/Text/TextPrintingView.h"

namespace Orvane::Common {

Engine::Subscription TextPrintingContainer::Register(TextPrintingView& view) const {
    return view.MessagePrinted.Subscribe([this](const PrintingMessage& message) { MessagePrinted.Raise(message); });
}

}  // namespace Orvane::Common
