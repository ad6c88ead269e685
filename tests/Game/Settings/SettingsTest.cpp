/*
 * Checks the player's settings from the first start to their effects on sound, texts and voice
 * lines. SettingsModel is the one place where values are set; the tests then look at the saved
 * keys, the rendered audio or the labels in a small scene. Quit() separates one run from the next,
 * so a value read after it has come from storage or from a default. The constructor writes a
 * string table for the label test, in which one entry has no Russian text.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Localization/Localization.h"
#include "Game/Settings/LocalizedLabels.h"
#include "Harness/GameTest.h"

namespace Orvane::Tests {
namespace {

using namespace Engine;
using namespace Settings;

class SettingsTest : public GameTest {
protected:
    SettingsTest() {
        WriteAsset("strings/Test.json", R"({"Hello": {"en": "Hello", "ru": "Привет"}, "Partial": {"en": "Only"}})");
    }

    SettingsModel& Model() { return Get<SettingsModel>(); }
};

TEST_F(SettingsTest, ANewPlayerStartsInTheSystemsLanguageAndNothingIsWritten) {
    // Ukrainian and Belarusian systems start in Russian, like a Russian one, and Polish stands for
    // those that fall back on English.
    for (const auto& [system, expected] : {std::pair("uk", "ru"), {"be", "ru"}, {"ru", "ru"}, {"pl", "en"}}) {
        Quit();
        options.systemLanguage = system;
        EXPECT_EQ(Model().Language(), expected);
        EXPECT_EQ(Model().MusicVolume(), 0.5f);
        // The chosen language is not saved until the player sets it, so a later change of the
        // system's language still counts.
        EXPECT_FALSE(Get<Platforms::IPlatform>().HasKey("Settings_Language"));
    }
}

TEST_F(SettingsTest, EachSettingComesBackUnderItsOwnKey) {
    Model().SetLanguage("de");
    Model().SetMusicVolume(0.1f);
    Model().SetSoundVolume(0.2f);
    Model().SetSoundReplicasVolume(0.3f);
    Model().SetSensitivity(0.4f);
    Quit();

    EXPECT_EQ(Model().Language(), "de");
    EXPECT_THAT((std::array{Model().MusicVolume(), Model().SoundVolume(), Model().SoundReplicasVolume(),
                            Model().Sensitivity()}),
                ElementsAre(0.1f, 0.2f, 0.3f, 0.4f));
    // The key's words stand in another order than the setter's name. Changing the key would lose
    // the volume that players have saved.
    EXPECT_EQ(Get<Platforms::IPlatform>().GetFloat("Settings_ReplicaSoundVolume", 0.0f), 0.3f);
}

TEST_F(SettingsTest, MusicIsAsLoudAsItsSettingAndAbsurdSettingsAreHarmless) {
    // Loopback lets the test render the mix into memory and measure it.
    Get<Audio>().OpenLoopback();
    LoadObjects(R"({"components": {"AudioSource": {"clip": "music/menu.ogg", "group": "MusicVolume"}}})");
    const auto peakAt = [&](float volume) {
        Model().SetMusicVolume(volume);
        Find<AudioSource>().Play();
        std::vector<float> samples(Audio::LoopbackSampleRate);
        Get<Audio>().Render(samples);
        // Only the second half is measured, so a volume still settling at the start does not
        // disturb the peak.
        return std::ranges::max(std::span(samples).last(samples.size() / 2));
    };
    const float full = peakAt(1.0f);
    // Dividing by the peak at full volume removes the loudness of the clip itself: a setting of
    // 0.25 must give a quarter of that peak.
    EXPECT_NEAR(peakAt(0.25f) / full, 0.25f, 0.01f);
    // Settings out of range act like the nearest valid one: 1e30 is as loud as 1, and -3 is as
    // silent as 0.
    EXPECT_NEAR(peakAt(1e30f) / full, 1.0f, 0.01f);
    EXPECT_LT(peakAt(0.0f), 1e-5f);
    EXPECT_LT(peakAt(-3.0f), 1e-5f);
}

TEST_F(SettingsTest, TextsFollowTheLanguageWhileEnabledAndFallBackOnEnglish) {
    const auto label = [](std::string_view name, std::string_view components) {
        return fmt::format(R"({{"name": "{}", "components": {{"Text": {{"font": "fonts/Comfortaa-Bold.ttf"}}, {}}}}})",
                           name, components);
    };
    LoadObjects(
        label("Hello", R"("TMPTranslate": {"string": {"table": "Test", "key": "Hello"}}, "TMPFontChange": {})") + "," +
        label("Partial", R"("TMPTranslate": {"string": {"table": "Test", "key": "Partial"}})") + "," +
        label("Selected", R"("LocalizedText": {"text": ".", "table": "Test", "key": "Hello"})"));
    EXPECT_EQ(Find<Text>("Hello").GetText(), "Hello");
    EXPECT_EQ(Find<Text>("Hello").GetFont(), Get<LanguageFontsStorage>().TryGetFont("EN"));

    // A label that is switched off keeps its old text when the language changes and catches up
    // when it is switched on again.
    Object("Hello").SetActive(false);
    Model().SetLanguage("ru");
    EXPECT_EQ(Find<Text>("Hello").GetText(), "Hello");
    EXPECT_EQ(Find<Text>("Partial").GetText(), "Only");
    EXPECT_EQ(Find<Text>("Selected").GetText(), "Привет");
    Object("Hello").SetActive(true);
    EXPECT_EQ(Find<Text>("Hello").GetText(), "Привет");

    LoadObjects("");
    Model().SetLanguage("de");
    EXPECT_EQ(Get<Localization>().SelectedLocale(), "ru");
}

TEST_F(SettingsTest, AVoiceLinePlaysInTheLanguageAskedForOnceItIsLoaded) {
    LoadObjects(R"({"name": "Mouth", "components": {"AudioSource": {}}})");
    auto& source = Find<AudioSource>();
    const Data authored = Data::Parse(R"({"table": "Story", "key": "Radio", "voices": "Voices"})", "test");
    // The text is read as a scene would author it, and needs the object as its context; the last
    // check leaves the object out and gets an error.
    auto text = FieldValue(authored, "test", {&Get<Assets>(), &source.Object()}).As<LocalizationParameters>();

    // Nothing is loaded yet, so this request is logged and plays nothing.
    text.PlayOneShotReplica(source, "ru", source, 0);
    EXPECT_EQ(TimesLogged("Sound not founded in dictionary by lang: ru"), 1);

    text.LoadAllSounds();
    text.PlayOneShotReplica(source, "ru", source, 1);
    // Indexes past either end are ignored without a sound or a crash.
    text.PlayOneShotReplica(source, "ru", source, 99);
    text.PlayOneShotReplica(source, "ru", source, -1);
    source.Object().SetActive(false);
    // The object is switched off by now, yet the line must still play.
    text.PlayOneShotReplica(source, "en", source, 0);
    EXPECT_EQ(TimesPlayed("voices/ru/Radio.1"), 1);
    EXPECT_EQ(TimesPlayed("voices/en/Radio.0"), 1);
    // The shared prefix counts voices in either language. Two in all means that none of the other
    // requests played anything.
    EXPECT_EQ(TimesPlayed("voices/"), 2);

    // Outside a scene there is no world to find the strings in.
    EXPECT_THAT(ContentErrorOf([&] { FieldValue(authored, "test", {&Get<Assets>()}).As<LocalizationParameters>(); }),
                HasSubstr("test: a localised text can only be authored in a scene or a template"));
}

}  // namespace
}  // namespace Orvane::Tests
