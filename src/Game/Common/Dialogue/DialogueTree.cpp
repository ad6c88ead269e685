/*
 * Keeps a dialogue's root apart from the list of its nodes, and looks nodes up by id with the root
 * first.
 */
#include "Game/Common/Dialogue/DialogueTree.h"

#include <algorithm>

namespace Orvane::Common {

void DialogueTree::Describe(Engine::Fields& fields) {
    fields.Required("rootNode", _rootNode);
    fields.Optional("allNodes", _allNodes);
}

void DialogueTree::AddNode(DialogueNode node) {
    if (!_rootNode) {
        // A copy, since the node itself is moved into the list below; the root then exists twice,
        // as two separate values.
        _rootNode = node;
    }
    _allNodes.push_back(std::move(node));
}

const DialogueNode* DialogueTree::GetNodeByID(std::string_view nodeId) const {
    if (_rootNode && _rootNode->nodeId == nodeId) {
        return &*_rootNode;
    }
    const auto found = std::ranges::find(_allNodes, nodeId, &DialogueNode::nodeId);
    return found != _allNodes.end() ? &*found : nullptr;
}

void DialogueTree::LoadAllSounds() {
    if (_rootNode) {
        _rootNode->text.LoadAllSounds();
    }
    for (DialogueNode& node : _allNodes) {
        node.text.LoadAllSounds();
    }
}

}  // namespace Orvane::Common
