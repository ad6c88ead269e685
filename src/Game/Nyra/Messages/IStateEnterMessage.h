#pragma once

namespace Orvane::Nyra::Messages {

/// What a state needs to be told as it is entered.
struct IStateEnterMessage {
    virtual ~IStateEnterMessage() = default;
};

}  // namespace Orvane::Nyra::Messages
