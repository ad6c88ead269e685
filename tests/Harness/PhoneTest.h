#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Services/LocalDevice.h"
#include "Engine/Services/PlaceholderAdCard.h"
#include "Game/Platforms/IPlatform.h"
#include "Harness/GameTest.h"

#include <sstream>

namespace Orvane::Tests {

/// The game on a phone, with its analytics, remote configuration and ads.
class PhoneTest : public GameTest {
protected:
    PhoneTest() { options.isPhone = true; }

    Platforms::IPlatform& Platform() { return Get<Platforms::IPlatform>(); }
    void SetNetwork(bool reachable) { Get<Engine::LocalDevice>().SetNetwork(reachable); }

    /// What the next fetch of the remote configuration finds.
    void Serve(std::string_view values) const {
        Engine::WriteFileAtomically(options.dataFolder / "remote_config.json", values);
    }

    /// Starts the services as the boot scene does, sits through the opening ad and lets the others load.
    void StartAds() {
        Platform().OnBoot();
        ASSERT_TRUE(RunUntil([this] { return IsAdUp(); }, 4s));
        WatchAd();
    }

    bool IsAdUp() { return GetWorld().FindFirst<Engine::PlaceholderAdCard>() != nullptr; }

    void WatchAd() {
        ASSERT_TRUE(RunUntil([this] { return Find<Engine::PlaceholderAdCard>().IsWatched(); }));
        CloseAd();
    }

    /// Returns once the next ad has loaded.
    void CloseAd() {
        Click("AdClose");
        RunFor(0.6s);
    }

    /// The lines of analytics.jsonl.
    std::vector<std::string> Reports() const {
        std::istringstream file(Engine::ReadFile(options.dataFolder / "analytics.jsonl").value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

}  // namespace Orvane::Tests
