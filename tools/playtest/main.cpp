/*
 * Reads the command line and runs one of four commands: story and monkey play the game through
 * StoryPlayer, check lists faults in the content, and bench prints measurements as JSON. Results
 * go to standard output through Say. The exit code is 0 on success and 1 when faults are found or
 * an exception reaches main, while the parser may end the run early with a code of its own.
 */
#include "Engine/Core/Log.h"
#include "Engine/Host/CommandLine.h"
#include "Game/Game.h"
#include "Game/Quests/Types/QuestType.h"
#include "playtest/Bench.h"
#include "playtest/Check.h"
#include "playtest/NyraWatch.h"
#include "playtest/StoryPlayer.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace Orvane;
using namespace Orvane::Engine;
using namespace Orvane::Playtest;

/// At once: whoever reads it may kill the process next.
void Say(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

void PlayStory(const Options& options, const Session::Settings& run, const StoryPlayer::Settings& story) {
    Application application(options);
    // Created before the game starts, so that an error logged during the start is caught and
    // thrown at the first step.
    Session session(application, run);
    StartGame(application);
    StoryPlayer player(session, story);
    // The subscriptions are declared after what their handlers use, and so are destroyed before
    // it.
    const Subscription started = player.QuestStarted.Subscribe(
        [&](const std::string& id) { Say(fmt::format("quest {} {:.1f}", id, session.Now())); });
    NyraWatch watch;
    const Subscription stepped = session.Stepped.Subscribe([&] { watch.Observe(session.GetWorld()); });
    // Throws on failure, so "finished" is printed only for a run that reached its goal.
    player.Play();
    Say("finished");
    Say(watch.Result().ToString());
}

int Check(const Options& options) {
    // Silences the log on the console, leaving the list of faults and the summary.
    Log::SetConsoleLevel(Log::Level::Off);
    const std::vector<std::string> faults = CheckContent(options);
    for (const std::string& fault : faults) {
        Say(fault);
    }
    Say(faults.empty() ? "the content is sound" : fmt::format("{} faults", faults.size()));
    return faults.empty() ? 0 : 1;
}

int Run(int argc, char** argv) {
    Options options;
    options.network = true;
    Session::Settings run;
    StoryPlayer::Settings storySettings;

    CommandLine commandLine("Plays Orvane by its input, checks its content and measures its speed.", options);
    CLI::App& parser = commandLine.Parser();
    parser.require_subcommand(1);
    parser.add_option("--seed", options.seed, "Of every random choice, the game's and the player's");
    parser.add_option("--fps", run.framesPerSecond, "The fixed step")->check(CLI::Range(10, 1000));
    parser
        .add_option("--shots", run.shotsFolder, "Draw offscreen and save a picture at each quest, panel and dialogue")
        ->option_text("DIR");

    // The names come from the enum itself, so a misspelt quest is refused at once instead of being
    // found missing when the story has ended.
    const auto quests = EnumNames(Quests::Types::QuestType{});
    parser.add_subcommand("story", "Play on from whatever the data folder holds")
        ->add_option("--until", storySettings.until, "Stop at the start of this quest")
        ->check(CLI::IsMember(std::vector<std::string>(quests.begin(), quests.end())))
        ->option_text("QUEST");
    parser.add_subcommand("monkey", "The story, broken up by bursts of random input")
        ->add_option("--seconds", storySettings.monkeySeconds, "Game seconds of random input in all")
        ->check(CLI::Range(0.0f, 1e6f))
        ->required();
    const CLI::App* check = parser.add_subcommand("check", "Load every scene and template, and report what is missing");
    const CLI::App* bench = parser.add_subcommand("bench", "Measure frames, loads and memory, and print them as JSON");

    // A value means that there is nothing to run, and is passed on as the exit code.
    if (const auto exitCode = commandLine.Parse(argc, argv)) {
        return *exitCode;
    }
    // Has to follow the parsing, which fills in the verbose option.
    Log::SetConsoleLevel(options.verbose ? Log::Level::Debug : Log::Level::Warning);
    if (check->parsed()) {
        return Check(options);
    }
    if (bench->parsed()) {
        Say(RunBench(options, {}).ToJson(true));
        return 0;
    }
    // Both story and monkey come here. They differ only in their settings: the random input stays
    // at zero seconds for story, and monkey has no quest to stop at.
    PlayStory(options, run, storySettings);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Check may have turned the console log off, which would hide the message.
        Log::SetConsoleLevel(Log::Level::Error);
        Log::Error("{}", error.what());
        return 1;
    }
}
