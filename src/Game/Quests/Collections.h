#pragma once

// The registries of a scene's quest markers: the only way in which quests reach the scene's objects.

#include "Game/Quests/Markers.h"

#include <algorithm>
#include <ranges>

namespace Orvane::Quests {

/// From id to value, in the order of the markers. It never changes once it is built.
template <class Marker, class Value>
class QuestCollection {
public:
    using Markers = std::vector<Engine::Ref<Marker>>;
    using Entry = std::pair<std::string, Value>;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    auto Keys() const { return std::views::keys(_entries); }
    auto Values() const { return std::views::values(_entries); }
    bool ContainsKey(std::string_view id) const { return TryGetValue(id) != nullptr; }

    /// Null for an id that it does not hold.
    const Value* TryGetValue(std::string_view id) const {
        const auto entry = std::ranges::find(_entries, id, &Entry::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }

    /// Throws ContentError for an id that it does not hold.
    const Value& operator[](std::string_view id) const {
        const Value* value = TryGetValue(id);
        if (!value) {
            throw Engine::ContentError("the scene has no {} with the id \"{}\"", Engine::TypeName<Marker>(), id);
        }
        return *value;
    }

protected:
    /// The value under an id, which is added if it is new.
    Value& Slot(const std::string& id) {
        const auto entry = std::ranges::find(_entries, id, &Entry::first);
        return entry == _entries.end() ? _entries.emplace_back(id, Value()).second : entry->second;
    }

private:
    std::vector<Entry> _entries;
};

/// One marker to an id.
template <class Marker, class Value>
class UniqueQuestCollection : public QuestCollection<Marker, Value> {
public:
    explicit UniqueQuestCollection(const std::vector<Engine::Ref<Marker>>& markers) {
        for (const auto& marker : markers) {
            if (this->ContainsKey(marker->Id())) {
                throw Engine::ContentError("{} is a second {} with the id \"{}\"", marker->Object().Path(),
                                           Engine::TypeName<Marker>(), marker->Id());
            }
            this->Slot(marker->Id()) = marker->Value();
        }
    }
};

class QuestDoorCollection : public UniqueQuestCollection<QuestDoor, Engine::Ref<Common::Door>> {
    using UniqueQuestCollection::UniqueQuestCollection;
};

class QuestNyraCutSceneCollection
    : public UniqueQuestCollection<QuestNyraCutScene, Nyra::Messages::CutsceneModeStateEnterMessage> {
    using UniqueQuestCollection::UniqueQuestCollection;
};

class QuestNyraSpawnPointsCollection
    : public UniqueQuestCollection<QuestNyraSpawnPoint, Engine::Ref<Engine::SceneObject>> {
    using UniqueQuestCollection::UniqueQuestCollection;
};

/// Markers that share an id form a group.
class QuestInteractiveObjectCollection
    : public QuestCollection<QuestInteractiveObject, std::vector<Engine::Ref<WorldInteractions::InteractiveObject>>> {
public:
    explicit QuestInteractiveObjectCollection(const Markers& objects) {
        for (const auto& marker : objects) {
            Slot(marker->Id()).push_back(marker->Value());
        }
    }

    WorldInteractions::InteractiveObject& First(std::string_view id) const { return *(*this)[id].front(); }
};

/// Markers without an id are skipped, and of those that share one the first wins.
class PlayerStartPointsCollection : public QuestCollection<QuestPlayerStartPoint, Engine::Ref<Engine::SceneObject>> {
public:
    explicit PlayerStartPointsCollection(const Markers& playerStartPoints) {
        for (const auto& marker : playerStartPoints) {
            if (marker && !marker->Id().empty() && !ContainsKey(marker->Id())) {
                Slot(marker->Id()) = marker->Value();
            }
        }
    }
};

}  // namespace Orvane::Quests
