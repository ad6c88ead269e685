#pragma once

namespace Orvane::Quests::Types {

/// A quest whose panel shows a counter.
class ICountingQuest {
public:
    virtual ~ICountingQuest() = default;

    virtual int CurrentCount() const = 0;
    virtual int TotalCount() const = 0;
};

}  // namespace Orvane::Quests::Types
