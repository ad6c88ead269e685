/*
 * Writes small glTF models, loads them and checks the scene objects they become or the error they
 * cause. The faulty ones are made from a single sound model by changing one piece of its text or
 * cutting the packed file short, so each error can be traced to one change. ErrorOf does the
 * writing and loading, and gives back the message.
 */
#include "Engine/Models/Model.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Light.h"
#include "Harness/EngineTest.h"
#include "Harness/QuadModel.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class ModelTest : public EngineTest {
protected:
    std::string ErrorOf(const std::string& file) {
        // A new path for each call, so that no earlier file under the same name can answer for
        // this one.
        const std::string path = fmt::format("models/bad{}.glb", ++_count);
        WriteAsset(path, file);
        return ContentErrorOf([&] { Get<Assets>().Load<Model>(path); });
    }

private:
    int _count = 0;
};

TEST_F(ModelTest, NodesBecomeObjectsInTheGamesSpace) {
    // The rotation of Top is a quarter turn about the vertical axis. Solid and Fill use the same
    // mesh as Seen, but ask for a box collider.
    WriteAsset("models/a.glb", QuadModel(R"(
        {"name": "Top", "translation": [1, 2, 3], "rotation": [0, -0.70711, 0, 0.70711], "children": [1, 2, 3, 4]},
        {"name": "Seen", "mesh": 0, "translation": [0, 0, -1]},
        {"name": "Solid", "mesh": 0, "extras": {"collider": "box"}},
        {"name": "Fill", "mesh": 0, "extras": {"collider": "box", "layer": "IgnoreRaycast"}},
        {"name": "Lamp", "extras": {"light": [1, 1, 1, 2, 7]}})"));
    LoadObjects(R"({"name": "Model", "model": "models/a.glb"})");

    // A glTF node looks along -Z, which becomes forward in the game; the quarter turn brings it to
    // +X.
    EXPECT_THAT(Object("Top").Forward(), IsNear(Vec3(1, 0, 0), 1e-3f));
    // Top is at (1, 2, 3) and the turn carries the child's (0, 0, -1) to (1, 0, 0), giving (2, 2,
    // 3) in the file. The game's z runs the other way, hence -3.
    EXPECT_THAT(Object("Seen").Position(), IsNear(Vec3(2, 2, -3), 1e-3f));
    EXPECT_TRUE(Object("Solid").GetComponent<BoxCollider>());
    // A node marked as a collider is there for physics and is not drawn.
    EXPECT_FALSE(Object("Solid").GetComponent<MeshRenderer>());
    EXPECT_EQ(Object("Solid").GetLayer(), Layer::Default);
    EXPECT_EQ(Object("Fill").GetLayer(), Layer::IgnoreRaycast);
    // The last of the five numbers under "light" is the range.
    EXPECT_EQ(Find<Light>("Lamp").Range(), 7.0f);
}

TEST_F(ModelTest, AFaultyFileIsAnErrorThatNamesTheFileAndTheFault) {
    const std::string sound = QuadModelText(R"({"name": "Joint"}, {"name": "Skin", "mesh": 0, "skin": 0})", "0, 1");
    // The unchanged model must load without an error, or the failures below would say nothing
    // about the edits.
    ASSERT_EQ(ErrorOf(PackQuadModel(sound)), "");

    // Each entry holds the text to find, its replacement and a part of the expected message.
    const std::vector<std::array<std::string, 3>> edits{
        {R"("mesh": 0)", R"("mesh": 4)", "there is no mesh 4"},
        {R"("material": 0)", R"("material": 2)", "there is no material 2"},
        {R"("POSITION": 0)", R"("POSITION": 99)", "there is no accessor 99"},
        {R"("NORMAL": 1)", R"("NORMAL": 6)", "NORMAL: expected a value for each position"},
        {R"("count": 6)", R"("count": 600)", "reaches beyond its buffer view"},
        {R"(0, "byteLength": 512)", R"(0, "byteLength": 5120)", "reaches beyond its buffer"},
        {R"("material": 0)", R"("indices": 5)", "expected whole triangles"},
        {R"("JOINTS_0": 9)", R"("JOINTS_0": 3)", "Skin: expected each vertex to be weighted"},
        {R"(["Aside"])", R"(["Aside", "Other"])", "there is no blend shape 1"},
        {R"("output": 6)", R"("output": 1)", "animation \"Slide\""},
        {R"("Joint")", R"("Joint", "children": [0])", "Joint: it is in the scene twice"},
        {R"("Joint")", R"("Joint", "extras": {"probe": [1, 2]})", "\"probe\": expected 18 numbers"},
        {R"("skin": 0)", R"("extras": {"collider": "ball"})", "Skin: collider: expected"},
        {R"("Joint")", R"("Joint", "extras": {"layer": "Floor"})", R"(Joint: layer: no layer is named "Floor")"},
        {R"("skin": 0)", R"("extras": {"lightmap": "none.png"})", "lightmaps/none.png: no such file"},
        {R"("skins")", R"("images": [{"bufferView": 0, "mimeType": "image/png"}], "skins")", "not a readable image"}};
    for (const auto& [from, to, message] : edits) {
        std::string text = sound;
        // Only the first occurrence is changed. The text has to be present: if `find` fails,
        // `replace` throws std::out_of_range.
        text.replace(text.find(from), from.size(), to);
        // Packing comes after the edit, so the file stays well formed around the changed text and
        // the loader gets as far as the fault.
        EXPECT_THAT(ErrorOf(PackQuadModel(text)), testing::AllOf(HasSubstr("assets/models/"), HasSubstr(message)));
    }

    const std::string file = PackQuadModel(sound);
    // An empty file; one that breaks off after the 12-byte header, inside the first chunk's own
    // header; one cut in half; and one lacking its last four bytes.
    for (const std::size_t length : {std::size_t{0}, std::size_t{15}, file.size() / 2, file.size() - 4}) {
        EXPECT_THAT(ErrorOf(file.substr(0, length)), HasSubstr("not a readable model")) << length;
    }
}

TEST_F(ModelTest, AMissingPartIsAnErrorThatSaysWhatThereIs) {
    WriteAsset("models/a.glb", QuadModel(R"({"name": "Square", "mesh": 0})"));
    auto& assets = Get<Assets>();
    // The name after "#" picks one part of the file.
    EXPECT_THAT(ContentErrorOf([&] { assets.Load<Mesh>("models/a.glb#Cube"); }), HasSubstr("no mesh node \"Cube\""));
    EXPECT_THAT(ContentErrorOf([&] { assets.Load<Material>("models/a.glb#Red"); }), HasSubstr("among \"White\""));
}

}  // namespace
}  // namespace Orvane::Tests
