/*
 * Plays branching talks through the HUD with real clicks or taps. LoadTalk puts a talking object
 * before the player and listens to two signals: the end of a talk, counted in talks, and each
 * printed message, kept in lines. Begin starts a talk, Answers waits for the buttons and reads
 * them, and Choose picks one; ExpectFreePlay then checks that the HUD, movement, cursor and
 * interaction service have been handed back. The later tests break a talk off, by missing nodes,
 * by switching the HUD's state or by hiding it.
 */
#include "Game/Hud/Views/TextPrintingWithOptionsView.h"
#include "Game/WorldInteractions/HudTextPrintingWithOptions.h"
#include "Harness/HudTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using Hud::Views::TextPrintingWithOptionsView;
using WorldInteractions::HudTextPrintingWithOptions;

// The English text of the exit answer, which LoadTalk names by table and key; it no longer matches
// once a test changes the language.
constexpr const char* Exit = "Let's leave it there.";

class DialogueTest : public HudTest, public testing::WithParamInterface<bool> {
protected:
    DialogueTest() { options.isPhone = GetParam(); }

    // The tree is spliced in as a JSON value, so pass either an asset path with its own quotes or
    // a whole inline object. The doubled braces are fmt's escape for single ones.
    void LoadTalk(std::string_view tree) {
        LoadYardWithHud(fmt::format(R"({{"position": [0, 1.6, 2], "components": {{"BoxCollider": {{"size": [1, 1, 1]}},
            "HudTextPrintingWithOptions": {{"dialogueTree": {}, "exitText": {{"table": "Answers", "key": "Exit"}}}}}}}})",
                                    tree));
        _subscriptions += Talk().Interacted().Subscribe([this] { ++talks; });
        _subscriptions += Get<Common::TextPrintingContainer>().MessagePrinted.Subscribe(
            [this](const Common::PrintingMessage& message) { lines.push_back(message.text); });
    }

    HudTextPrintingWithOptions& Talk() { return Find<HudTextPrintingWithOptions>(); }
    const auto& Buttons() { return Ref(TheHud().GetView<TextPrintingWithOptionsView>())->OptionButtons(); }
    void Begin() { ClickAt(Get<Screen>().Center()); }

    /// Waits for the answers to pop up.
    std::vector<std::string> Answers() {
        EXPECT_TRUE(RunUntil([&] { return !Buttons().empty() && Buttons().back()->TakesInput(); }));
        // Taking input comes before the end of the pop-up, so the texts are read a little later.
        RunFor(0.4s);
        std::vector<std::string> answers;
        for (const Ref<Button>& button : Buttons()) {
            answers.push_back(button->Object().GetComponentInChildren<Text>()->GetText());
        }
        return answers;
    }

    // Answers is called for its wait alone. The index counts the exit as well when it is offered,
    // and the exit stands last: in a list of three entries it is 2. An index past the end throws.
    void Choose(std::size_t index) {
        Answers();
        Click(Buttons().at(index)->Object());
        RunFor(0.5s);
    }

    void ExpectFreePlay() {
        EXPECT_EQ(TheHud().State(), Hud::HudScreenState::Default);
        EXPECT_FALSE(Player().Movement().IsMovementLocked());
        EXPECT_FALSE(IsCursorShown());
        EXPECT_FALSE(Get<WorldInteractions::InteractionService>().IsInteracting());
    }

    int talks = 0;
    std::vector<std::string> lines;

private:
    // Declared after the fields its callbacks write to, so it is destroyed before them, and before
    // the base class shuts the application down.
    Subscriptions _subscriptions;
};

TEST_P(DialogueTest, TheFirstTalkPlaysThroughFallbacksShowOnceAnswersAndTheExit) {
    LoadTalk(R"("dialogues/first_talk.json")");
    Begin();
    EXPECT_TRUE(Player().Movement().IsMovementLocked());
    EXPECT_THAT(Answers(), testing::SizeIs(3)) << "no exit before the first choice";
    // Robin is the userName that EngineTest sets, so the player's name is already filled in when
    // the message is announced.
    EXPECT_THAT(lines.back(), HasSubstr("Robin"));

    Choose(0);
    EXPECT_THAT(Answers(), ElementsAre("Why this evening?", testing::_, testing::_, Exit));
    EXPECT_EQ(TimesPlayed("en/FirstWhere.1"), 1);
    Choose(1);
    EXPECT_THAT(Answers(), ElementsAre("Why this evening?", "Why did you call me?", Exit));
    // The answer picked just before has gone from the list, which leaves three entries, so index 2
    // is the exit.
    Choose(2);
    EXPECT_EQ(talks, 1);
    ExpectFreePlay();

    // The next talk resumes at the same node, and what was asked stays asked in another language.
    Get<Settings::SettingsModel>().SetLanguage("ru");
    Begin();
    // The same two questions were left when the first talk ended, but the exit is missing again:
    // the second talk also withholds it until a first choice is made.
    EXPECT_THAT(Answers(), ElementsAre("Почему именно этот вечер?", "Зачем ты меня позвала?"));
    Choose(1);
    Choose(0);
    EXPECT_TRUE(RunUntil([&] { return talks == 2; }));
    EXPECT_EQ(TimesPlayed("ru/FirstTour.2"), 1);
    ExpectFreePlay();
}

TEST_P(DialogueTest, OnlyTheFirstOfTwoQuickClicksCounts) {
    LoadTalk(R"("dialogues/first_talk.json")");
    Begin();
    Answers();
    // Click is used directly because Choose would wait between the two. The second click starts
    // two frames after the first, while the buttons still exist. Answer 1 leads to FirstGhost and
    // answer 0 to FirstWhere, so the sounds tell which one counted.
    Click(Buttons()[1]->Object());
    Click(Buttons()[0]->Object());
    RunFor(1s);
    EXPECT_EQ(TimesPlayed("click"), 1);
    EXPECT_EQ(TimesPlayed("FirstGhost.0"), 1);
    EXPECT_EQ(TimesPlayed("FirstWhere"), 0);
}

TEST_P(DialogueTest, ANodeWhoseAnswersAreUsedUpEndsTheTalkUnspoken) {
    LoadTalk(R"({"rootNode": {"nodeId": "Ask", "text": {"table": "Dialogue", "key": "FirstHub"},
        "options": [{"text": {"table": "Answers", "key": "HowLong"}, "nextNodeId": "Nowhere", "showOnce": true}]}})");
    Begin();
    // The tree has no node called Nowhere, so this pick ends the first talk, and without an error.
    // The second talk finds its one answer used up and ends before its line is printed, which
    // keeps lines at a single entry.
    Choose(0);
    Begin();
    EXPECT_EQ(talks, 2);
    EXPECT_THAT(lines, testing::SizeIs(1));
    ExpectFreePlay();
}

TEST_P(DialogueTest, AMissingFallbackIsReportedAndEndsTheTalk) {
    LoadTalk(
        R"({"rootNode": {"nodeId": "Ask", "text": {"table": "Dialogue", "key": "FirstHub"}, "fallbackNodeId": "Gone"}})");
    Begin();
    EXPECT_TRUE(RunUntil([&] { return talks == 1; }));
    // Unlike an unknown nextNodeId, an unknown fallback is logged as an error. EngineTest expects
    // its error list to be empty at the end, so the error is collected here.
    EXPECT_THAT(TakeErrors(), ElementsAre("Fallback node not found: Gone"));
    ExpectFreePlay();
}

TEST_P(DialogueTest, TheHudLeavingTheDialogueEndsTheTalkAndStaysWhereItWent) {
    using enum Hud::HudScreenState;
    WriteAsset("strings/Blank.json", R"({"Nothing": {"en": ""}})");
    constexpr const char* Answered = R"("dialogues/first_talk.json")";
    // An empty text ends at once, and its fallback is due two seconds later.
    constexpr const char* Unanswered =
        R"({"rootNode": {"nodeId": "Ask", "text": {"table": "Blank", "key": "Nothing"}, "fallbackNodeId": "Ask"}})";
    // The HUD is switched as soon as leaveWhen holds, through each of the switches in turn, and
    // must still be in the last of them at the end. Cases with two switches leave the dialogue and
    // come back to its state, which must not revive the talk.
    struct Case {
        const char* name;
        const char* tree;
        std::function<bool()> leaveWhen;
        std::vector<Hud::HudScreenState> switches;
    };
    const std::array cases{
        Case{"while the text prints", Answered, [&] { return !lines.empty(); }, {TextPrinting}},
        // The answers are made at once, and shown a moment later.
        Case{"before the answers show", Answered, [&] { return !Buttons().empty(); }, {TextPrinting}},
        Case{"and coming back before the answers show",
             Answered,
             [&] { return !Buttons().empty(); },
             {Default, TextPrintingWithOptions}},
        Case{"once the answers show",
             Answered,
             [&] { return !Buttons().empty() && Buttons()[0]->TakesInput(); },
             {TextPrinting}},
        Case{"before the fallback", Unanswered, [] { return true; }, {TextPrinting}},
        Case{
            "and coming back before the fallback", Unanswered, [] { return true; }, {Default, TextPrintingWithOptions}},
    };
    for (const auto& [name, tree, leaveWhen, switches] : cases) {
        SCOPED_TRACE(name);
        talks = 0;
        lines.clear();
        LoadTalk(tree);
        Begin();
        EXPECT_TRUE(RunUntil(leaveWhen));
        for (const Hud::HudScreenState state : switches) {
            TheHud().SwitchState(state);
        }
        EXPECT_EQ(talks, 1);
        const std::size_t printed = lines.size();
        // Four seconds outlast the two-second wait for the fallback, so a step still pending would
        // show up as another line, another end or a changed state.
        RunFor(4s);
        // ExpectFreePlay does not fit here, as it demands the Default state, while the HUD has to
        // stay where it was sent.
        EXPECT_EQ(TheHud().State(), switches.back());
        EXPECT_EQ(talks, 1);
        EXPECT_FALSE(Talk().IsInteracting());
        EXPECT_FALSE(Player().Movement().IsMovementLocked());
        EXPECT_FALSE(IsCursorShown());
        EXPECT_FALSE(Get<WorldInteractions::InteractionService>().IsInteracting());
        EXPECT_EQ(lines.size(), printed);
        if (switches.back() == TextPrintingWithOptions) {
            EXPECT_THAT(Buttons(), IsEmpty());
        }
    }
}

TEST_P(DialogueTest, ATalkWhoseHudIsHiddenWhileItPrintsGoesOnOnceTheHudIsShown) {
    LoadTalk(R"("dialogues/first_talk.json")");
    Begin();
    RunFor(1s);
    // Hiding the HUD does not switch its state, so the talk is held open instead of ending as in
    // the test above.
    TheHud().Hide();
    RunFor(3s);
    EXPECT_TRUE(Talk().IsInteracting());
    TheHud().Show();
    EXPECT_THAT(Answers(), testing::SizeIs(3));
    Choose(0);
    // Three answers and the exit, which is offered now that a choice has been made.
    EXPECT_THAT(Answers(), testing::SizeIs(4));
    EXPECT_THAT(lines, testing::SizeIs(testing::Gt(1)));
}

INSTANTIATE_TEST_SUITE_P(, DialogueTest, testing::Bool(),
                         [](const auto& own) { return own.param ? "Taps" : "Clicks"; });

}  // namespace
}  // namespace Orvane::Tests
