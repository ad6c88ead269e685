/*
 * Follows remote settings from a served file to the value that GetString returns: a fetch brings
 * them in, Activate puts them to use, and they must outlast malformed files and an offline
 * restart. FetchFrom plays the server by writing the file first, then runs frames so that the
 * answer arrives.
 */
#include "Engine/Core/Files.h"
#include "Engine/Services/RemoteConfig.h"
#include "Harness/EngineTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;

class RemoteConfigTest : public EngineTest {
protected:
    RemoteConfig& Config() { return Get<RemoteConfig>(); }

    /// The error's name, or "ok".
    std::string FetchFrom(std::string_view served) {
        WriteFileAtomically(options.dataFolder / "remote_config.json", served);
        std::string result;
        Config().Fetch([&] { result = "ok"; }, [&](const std::string& error) { result = error; });
        // The answer must not come from inside Fetch; it arrives while frames run.
        EXPECT_EQ(result, "");
        RunFrames();
        return result;
    }
};

TEST_F(RemoteConfigTest, ValuesCountOnceActivatedAndOutliveBadFetchesAndRestarts) {
    Config().Initialize({});
    EXPECT_EQ(FetchFrom(R"({"AdTime": "20"})"), "ok");
    EXPECT_EQ(Config().GetString("AdTime", "70"), "70");

    for (const char* bad : {"{", R"({"AdTime": 5})", "[]"}) {
        EXPECT_EQ(FetchFrom(bad), "Malformed");
        Config().Activate();
        EXPECT_EQ(Config().GetString("AdTime", "70"), "20");
    }

    Quit();
    options.network = false;
    Config().Initialize({});
    EXPECT_EQ(FetchFrom(R"({"AdTime": "30"})"), "NoNetwork");
    Config().Activate();
    EXPECT_EQ(Config().GetString("AdTime", "70"), "20");
}

}  // namespace
}  // namespace Orvane::Tests
