#pragma once

// The components by which a scene's objects get the ids under which quests find them.

#include "Game/Common/Doors/Door.h"
#include "Game/Nyra/Messages/CutsceneModeStateEnterMessage.h"
#include "Game/WorldInteractions/InteractiveObject.h"

namespace Orvane::Quests {

class QuestMarker : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional("id", _id); }
    const std::string& Id() const { return _id; }

private:
    std::string _id;
};

/// Marks a component of its own object.
template <class T>
class QuestComponentMarker : public QuestMarker {
public:
    void Validate() override {
        _marked = Object().template GetComponent<T>();
        if (!_marked) {
            throw Engine::ContentError("this object has no {}", Engine::TypeName<T>());
        }
    }

    const Engine::Ref<T>& Value() const { return _marked; }

private:
    Engine::Ref<T> _marked;
};

/// Marks its object's place.
class QuestPointMarker : public QuestMarker {
public:
    Engine::Ref<Engine::SceneObject> Value() const { return Object(); }
};

/// Several may share an id.
class QuestInteractiveObject : public QuestComponentMarker<WorldInteractions::InteractiveObject> {};
class QuestDoor : public QuestComponentMarker<Common::Door> {};
class QuestNyraSpawnPoint : public QuestPointMarker {};
class QuestPlayerStartPoint : public QuestPointMarker {};

class QuestNyraCutScene : public QuestMarker {
public:
    void Describe(Engine::Fields& fields) override {
        QuestMarker::Describe(fields);
        fields.Required("cutscene", _cutscene);
    }

    const Nyra::Messages::CutsceneModeStateEnterMessage& Value() const { return _cutscene; }

private:
    Nyra::Messages::CutsceneModeStateEnterMessage _cutscene;
};

/// Using the interactive object that carries this ends the prologue.
class PrologueEndInteractionMark : public Engine::Component {};

}  // namespace Orvane::Quests
