/*
 * Loads scenes from JSON and checks callback order, lifetimes, references, error messages and
 * transforms. Witness writes its callbacks into a Journal that the fixture owns and registers as a
 * service, and a test takes the entries out to compare them with the expected order. Changes to
 * the world such as destruction and loading take effect at the end of a frame, so tests look both
 * before and after RunFrames.
 */
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

using Journal = std::vector<std::string>;

/// Writes down its callbacks, and has one field of each interesting kind.
class Witness : public Component {
public:
    // Reads each field by name and keeps the default if it is absent. The limits on speed are what
    // rejects 11 in the test of bad data.
    void Describe(Fields& fields) override {
        fields.Optional("other", other);
        fields.Optional("speed", speed, 0.0f, 10.0f);
        fields.Optional("ease", ease);
        fields.Optional("spawn", spawn);
    }

    void Validate() override { Note("Validate"); }
    void Inject(Container& /*container*/) override { Note("Inject"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void InstallBindings(Container& /*container*/) override {
        // Runs before injection, so the new object can still take part in it with the others.
        if (spawn) {
            Instantiate(spawn);
        }
    }

    Ref<Witness> other;
    float speed = 1.0f;
    Ease ease = Ease::Linear;
    Template<Witness> spawn;

private:
    void Note(const char* step) { Service<Journal>().push_back(Object().Name() + " " + step); }
};

class SceneTest : public EngineTest {
protected:
    // The application's objects write to the journal as they are destroyed. It has to end here,
    // because the journal is gone by the time the base class is destroyed.
    ~SceneTest() override { Quit(); }

    void SetUpApplication(Application& application) override {
        application.GetWorld().Registry().Add<Witness>();
        application.Services().RegisterInstance(journal);
    }

    // Returns the entries and leaves the journal empty, so the next check sees only what came
    // after.
    Journal Taken() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(SceneTest, LoadsInTheDocumentedOrderAndInjectsWhatInstallersMake) {
    WriteAsset("made.json", R"({"name": "M", "components": {"Witness": {}}})");
    LoadObjects(R"({"name": "A", "components": {"Witness": {"spawn": "made.json"}}},
                   {"name": "Off", "active": false, "components": {"Witness": {}}})");
    // Validate and Inject each finish for all objects before the next phase begins, while Awake
    // and OnEnable go in pairs, object by object. Off is validated and injected but not woken. M
    // appears after the first two are validated, because A's InstallBindings makes it.
    EXPECT_THAT(Taken(), ElementsAre("A Validate", "Off Validate", "M Validate", "A Inject", "Off Inject", "M Inject",
                                     "A Awake", "A OnEnable", "M Awake", "M OnEnable", "A Start", "M Start"));

    Object("M").SetActive(false);
    Object("Off").SetActive(true);
    RunFrames();
    // Off is woken late and gets its Start before the frame's first Update. M, switched off, gets
    // no Update.
    EXPECT_THAT(Taken(),
                ElementsAre("M OnDisable", "Off Awake", "Off OnEnable", "Off Start", "A Update", "Off Update"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndThenNullsReferences) {
    LoadObjects(R"({"name": "A", "children": [{"name": "B", "components": {"Witness": {}}}]})");
    const Ref<Witness> witness = Find<Witness>();
    journal.clear();

    Object("B").Destroy();
    // B is now condemned twice, by itself and through its parent, yet its callbacks must come
    // once.
    Object("A").Destroy();
    EXPECT_TRUE(witness);
    RunFrames();
    // B still takes part in the frame in which it was destroyed.
    EXPECT_THAT(Taken(), ElementsAre("B Update", "B OnDisable", "B OnDestroy"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, AnInstanceRefersIntoItselfAndTakesOverrides) {
    // "Inner" is looked up from the instance itself, so each copy finds its own child.
    WriteAsset("pair.json", R"({"components": {"Witness": {"other": "Inner", "speed": 2, "ease": "OutBack"}},
                                "children": [{"name": "Inner", "components": {"Witness": {}}}]})");
    LoadObjects(R"({"name": "First", "template": "pair.json"},
                   {"name": "Second", "template": "pair.json", "components": {"Witness": {"speed": 3}},
                    "nodes": {"Inner": {"components": {"Witness": {"other": "First/Inner"}}}}})");

    const Witness& second = Find<Witness>("Second");
    EXPECT_EQ(second.other->Object().Path(), "Second/Inner");
    EXPECT_EQ(second.other->other->Object().Path(), "First/Inner");
    EXPECT_EQ(second.speed, 3.0f);
    // Not overridden, so the template's value remains.
    EXPECT_EQ(second.ease, Ease::OutBack);
}

TEST_F(SceneTest, BadDataIsReportedWithItsFileAndPlace) {
    // A template that names itself has to be detected, or loading it would not end.
    WriteAsset("loop.json", R"({"template": "loop.json"})");
    // Each entry pairs members for object B, a child of A, with a part of the expected message.
    // They go from unknown names and wrong values through broken references to text that is not
    // valid JSON.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("components": {"Witless": {}})", "A/B: Witless: unknown component"},
        {R"("components": {"Witness": {"sped": 1}})", "A/B: Witness.sped: unknown field"},
        {R"("components": {"Witness": {"speed": "fast"}})", "A/B: Witness.speed: expected a number"},
        {R"("components": {"Witness": {"speed": 11}})", "A/B: Witness.speed: expected at most 10"},
        {R"("components": {"Witness": {"ease": "Bouncy"}})", "A/B: Witness.ease: expected one of Linear"},
        {R"("components": {"Witness": {"other": "C"}})", R"(A/B: Witness.other: no object "C")"},
        {R"("components": {"Witness": {"other": "A"}})", R"(A/B: Witness.other: "A" has no Witness)"},
        {R"("components": {"Witness": {"spawn": "no.json"}})", R"(A/B: Witness.spawn: no file "no.json")"},
        {R"("position": [1, 2])", "A/B: position: expected a list of 3 numbers"},
        {R"("template": "loop.json")", "pulls itself in"},
        {R"("tag": "x", "tag": "y")", "appears twice"},
        {R"("tag": )", "line 1, column"},
    };
    for (const auto& [members, expected] : cases) {
        const std::string scene = R"({"name": "A", "children": [{"name": "B", )" + members + "}]}";
        // The message must begin with the path of the file at fault, which for the loop may be the
        // template.
        EXPECT_THAT(ContentErrorOf([&] { LoadObjects(scene); }),
                    testing::AllOf(testing::StartsWith("assets/"), HasSubstr(expected)));
    }
}

TEST_F(SceneTest, KeptObjectsSurviveALoadThatHappensAtTheEndOfTheFrame) {
    LoadObjects(R"({"name": "Gone"})");
    const Ref<SceneObject> kept = GetWorld().CreateObject("Kept");
    const Ref<SceneObject> gone = Object("Gone");
    GetWorld().KeepAcrossLoads(*kept);

    // Loads the same scene anew. Its new object has the same name as the old one, but the old
    // reference must not pass to it.
    GetWorld().LoadScene(GetWorld().SceneName());
    EXPECT_TRUE(gone);
    RunFrames();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept);
    // An unknown scene name fails in the call itself, without waiting for the end of the frame.
    EXPECT_THAT(ContentErrorOf([&] { GetWorld().LoadScene("Nowhere"); }), HasSubstr("Nowhere"));
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveReparenting) {
    LoadObjects(R"({"name": "Turned", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                    "children": [{"name": "Ahead", "position": [0, 0, 1], "rotation": [90, 0, 0]}]})");
    SceneObject& ahead = Object("Ahead");
    // The first turn detaches the child, the second attaches it again. The cast gives both list
    // entries one type.
    for (SceneObject* parent : {static_cast<SceneObject*>(nullptr), &Object("Turned")}) {
        ahead.SetParent(parent);
        // The child's offset (0, 0, 1) is doubled by the parent's scale, turned to (2, 0, 0) by
        // its 90 degrees, and moved by 1.
        EXPECT_THAT(ahead.Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
        EXPECT_THAT(ahead.Forward(), IsNear(-WorldUp, 1e-5f));
        EXPECT_THAT(ahead.Scale(), IsNear(Vec3(2), 1e-5f));
    }
}

}  // namespace
}  // namespace Orvane::Tests
