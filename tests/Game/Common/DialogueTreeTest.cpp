/*
 * Builds a small tree with repeated ids and checks that a lookup returns the earliest node with
 * exactly that spelling, while the later duplicates are still stored and counted.
 */
#include "Game/Common/Dialogue/DialogueTree.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

TEST(DialogueTreeTest, TheFirstNodeIsTheRootAndTheEarliestOfAnIdWins) {
    Common::DialogueTree tree;
    for (const char* id : {"Hello", "Twice", "Twice", "Hello"}) {
        tree.AddNode({.nodeId = id});
    }
    EXPECT_EQ(tree.NodesCount(), 4);
    EXPECT_EQ(tree.GetNodeByID("Hello"), tree.RootNode());
    EXPECT_EQ(tree.GetNodeByID("Twice"), &tree.AllNodes()[1]);
    EXPECT_EQ(tree.GetNodeByID("twice"), nullptr);
}

}  // namespace
}  // namespace Orvane::Tests
