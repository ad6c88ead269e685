#pragma once

#include "Game/Common/Dialogue/DialogueNode.h"

namespace Orvane::Common {

/// A branching dialogue. It is a value: a copy carries the voice clips that were loaded when it was made.
class DialogueTree {
public:
    void Describe(Engine::Fields& fields);

    /// Null for a tree that has not been authored.
    const DialogueNode* RootNode() const { return _rootNode ? &*_rootNode : nullptr; }
    /// The root may or may not be among them.
    const std::vector<DialogueNode>& AllNodes() const { return _allNodes; }
    int NodesCount() const { return static_cast<int>(_allNodes.size()); }
    /// For trees built in code. The first node of a tree without a root also becomes its root.
    void AddNode(DialogueNode node);
    /// The root if it has that id, else the first such node, else null.
    const DialogueNode* GetNodeByID(std::string_view nodeId) const;

    /// Of the root and of every node. Call it once.
    void LoadAllSounds();

private:
    std::optional<DialogueNode> _rootNode;
    std::vector<DialogueNode> _allNodes;
};

}  // namespace Orvane::Common
