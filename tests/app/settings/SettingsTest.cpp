/*
 * Follows a setting from the menu or the store to what it controls: the frame rate, shadows,
 * volumes, language, analytics, dialogs and requests to the server. Initialize builds the entries
 * from the platform's menu and applies the stored values, ChangeValue applies a new one and
 * usually stores it under "option:" and its key, and GetValue reads it as the type asked for. The
 * fixture installs a Player as the dialogs, so a test gives the player's answers itself. Debug
 * build, cluster mode and locale are global state that the tests change as they go.
 */
#include "app/GameManager.h"
#include "app/platform/DeviceInfo.h"
#include "app/settings/ConfigInstance.h"
#include "app/settings/Setting.h"
#include "app/settings/SettingsDialogs.h"
#include "audio/SoundManager.h"
#include "core/files/AppData.h"
#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/io/PreferenceStore.h"
#include "engine/reflect/Enum.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "net/messages/shop/Shop.h"
#include "render/shadows/PlaneShadowManager.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace ConfigInstance;
using testing::ElementsAre;

// Stands in for the person at the dialogs: it notes the texts shown, in order, and holds the
// callbacks until the test answers.
struct Player final : SettingsDialogs {
    std::vector<std::string> Read;
    Callback<void(bool)> Question;
    Callback<void(const std::string&)> Type;

    // True from Ask until Answer, which is how the settings can tell that a question is still
    // open.
    bool IsAsking() const override { return bool(Question); }
    void Ask(const std::string& question, Callback<void(bool)> answer) override {
        Read.push_back(question);
        Question = answer;
    }
    void Tell(const std::string& text) override { Read.push_back(text); }
    void Announce(const std::string& text) override { Read.push_back(text); }
    // The prompt is not added to Read, and the callback stays in place after use, so one dialog
    // can be submitted several times.
    void AskText(const std::string&, int, Callback<void(const std::string&)> submit) override { Type = submit; }
    // Needs an open question. The callback is taken out before it runs, so IsAsking is already
    // false inside it, and a question asked from there is not wiped afterwards.
    void Answer(bool confirmed) { std::exchange(Question, {})(confirmed); }
};

class SettingsMenu : public Testing::GameSession {
protected:
    SettingsMenu() { SettingsDialogs::Install(&ThePlayer); }
    // Uninstalled here because ThePlayer is destroyed right after this body.
    ~SettingsMenu() override { SettingsDialogs::Install(nullptr); }

    // Imitates a new start of the client: the store is reloaded first, so Initialize sees just
    // what was really saved.
    static void Restart() {
        PreferenceStore::Reload();
        Initialize();
    }

    Player ThePlayer;
};

TEST_F(SettingsMenu, ValuesSurviveARestartAndTakeEffectAgain) {
    ChangeValue("max_frame_rate", 59.9f);
    ChangeValue("vignette", false);
    ChangeValue("locale", "ko_KR");
    // With false as the last argument the value is not stored, so after the restart the shadow is
    // "high" again.
    ChangeValue("shadow", "low", false);
    ChangeValue("permit_conversation", true);
    // A value that no setting gives, so the 59 below must come from Initialize. The fraction of
    // 59.9 is cut off for the frame rate but kept in the setting.
    Application::SetTargetFrameRate(1);
    Restart();

    EXPECT_EQ(Application::TargetFrameRate(), 59);
    EXPECT_EQ(GetValue<float>("max_frame_rate"), 59.9f);
    EXPECT_FALSE(GetValue("vignette", true));
    EXPECT_EQ(LocalizeSystem::Locale(), "ko_KR");
    EXPECT_EQ(GetValue<std::string>("shadow"), "high");
    EXPECT_FALSE(PreferenceStore::Has("option:permit_conversation"));
    // The entry holds a number, so asking for a bool returns the default passed in.
    EXPECT_TRUE(GetValue("max_frame_rate", true));
}

TEST_F(SettingsMenu, WhatIsWrongInTheMenuOrTheStoreFallsBack) {
    Testing::WriteContent("config_menu_pc.json", R"({
        "one": {"kept": {"Type": "toggle", "Options": ["low", "high"], "Default": "high"},
                "stray": {"Type": "Toggle", "Options": ["low"], "Default": "low"},
                "resolution": {"Type": "Toggle", "Options": ["low", "high"]},
                "two": {"Type": "Switch", "Default": "True"}, "untyped": {},
                "korean": {"Type": "Button", "Locales": ["KO_kr"]}},
        "other": {"two": {"Type": "CheckBox"}}})");
    // Matches the option "low" whatever its case and keeps its own spelling. "ultra" in the next
    // line matches no option, so that entry falls back to its default.
    PreferenceStore::SetString("option:kept", "LOW");
    PreferenceStore::SetString("option:stray", "ultra");
    PreferenceStore::SetString("option:resolution", "low");
    PreferenceStore::SetInt("option:two", 2);
    Initialize();
    EXPECT_EQ(GetValue<std::string>("kept"), "LOW");
    EXPECT_EQ(GetValue<std::string>("stray"), "low");
    EXPECT_EQ(GetValue<std::string>("resolution"), "high");
    // The stored 2 reads as false, although both the menu's default and the one passed here are
    // true.
    EXPECT_FALSE(GetValue("two", true));

    const Page& page = Settings().at("one");
    // Six entries are written under "one"; the one without a type is left out.
    ASSERT_EQ(page.size(), 5u);
    // The last entry is the Korean button. Its locale matches whatever the case, and IsHidden
    // looks at the current locale each time, so no new Initialize is needed.
    EXPECT_TRUE(page.back()->IsHidden());
    LocalizeSystem::SetLocale("ko_KR");
    EXPECT_FALSE(page.back()->IsHidden());

    int changes = 0;
    ValueChanged.Add(this, [&] { ++changes; });
    ChangeValue("two", true);
    // A reset between the two changes must neither drop the listener nor count as a change itself.
    GameManager::Reset.Raise();
    ChangeValue("two", false);
    EXPECT_EQ(changes, 2);
}

// What a release build leaves out, what stays hidden and where, and the defaults that stand when nothing was stored.
TEST_F(SettingsMenu, EntriesAreKeptHiddenAndStartedAsTheirFieldsSay) {
    Testing::WriteContent("config_menu_pc.json", R"({"page": {
        "developer": {"Type": "Switch", "DebugBuild": true, "Default": "true"},
        "released": {"Type": "Button", "HideOnRelease": true},
        "online": {"Type": "Button", "HideOnOffline": true},
        "prologue": {"Type": "Button", "HideOnPrologue": true},
        "phones": {"Type": "Button", "Platform": ["Android", "IPhonePlayer"]},
        "korean": {"Type": "Button", "Locales": ["ko_KR"]},
        "volume": {"Type": "Slider", "Default": "loud", "Background": true},
        "name": {"Type": "TextInput", "Default": "nobody"}}})");
    const bool wasDebugBuild = Debug::IsDebugBuild();
    const ClusterMode wasMode = GameManager::ClusterMode;
    // Gives the visible keys in the order of the menu, evaluated anew at each call.
    const auto shown = [] {
        std::vector<std::string> keys;
        for (const auto& setting : Settings().at("page"))
            if (!setting->IsHidden()) keys.push_back(setting->Key);
        return keys;
    };
    Debug::SetDebugBuild(false);
    GameManager::ClusterMode = ClusterMode::Offline;
    Initialize();
    // An entry for debug builds is not created at all in a release build, whereas the other
    // conditions create it and hide it.
    EXPECT_EQ(Find("developer"), nullptr);
    EXPECT_THAT(shown(), ElementsAre("prologue", "volume", "name"));
    // "loud" is no number, so the slider starts at 0 and not at the 1 passed as the default.
    EXPECT_EQ(GetValue("volume", 1.0f), 0.0f);
    EXPECT_TRUE(GetValue("volume", true)) << "a slider holds no bool, and the default answers";
    EXPECT_EQ(GetValue<std::string>("name", "default"), "") << "a text input does not start at its default";
    EXPECT_TRUE(dynamic_cast<const ValueSetting&>(*Find("volume")).Background);

    Debug::SetDebugBuild(true);
    GameManager::ClusterMode = ClusterMode::Online;
    Initialize();
    LocalizeSystem::SetLocale("ko_KR");
    EXPECT_TRUE(GetValue("developer", false));
    // "phones" is still missing, because the platform remains the desktop.
    EXPECT_THAT(shown(), ElementsAre("developer", "released", "online", "prologue", "korean", "volume", "name"));
    // Takes effect without another Initialize, as the flag is read when the entry is asked whether
    // it is hidden.
    GameManager::IsPrologueMode = true;
    EXPECT_EQ(std::ranges::count(shown(), "prologue"), 0);
    GameManager::IsPrologueMode = false;
    GameManager::ClusterMode = wasMode;
    Debug::SetDebugBuild(wasDebugBuild);
}

TEST_F(SettingsMenu, EveryEntryOfBothMenusHasItsTexts) {
    // The first pass checks the menu that is already loaded. The platform is changed at the end of
    // the pass, so the second checks the menu for Android.
    for (int interface = 0; interface < 2; ++interface) {
        for (const auto& [name, page] : Settings()) {
            std::vector<std::string> keys{name};
            for (const auto& setting : page) {
                keys.push_back(setting->Key);
                if (setting->Type == SettingType::Button) keys.push_back("button_" + setting->Key);
                const auto* toggle = dynamic_cast<const ToggleSetting*>(setting.get());
                if (!toggle) continue;
                // An option's text is named after its setting: "low" of "shadow" needs
                // "#config_shadow_low".
                for (const std::string& option : toggle->Options) keys.push_back(setting->Key + "_" + option);
            }
            for (const std::string& key : keys) EXPECT_TRUE(LocalizeSystem::Has("#config_" + key)) << key;
        }
        Platform::Install(std::make_unique<Platform_Android>());
        Initialize();
    }
}

// A text key sets the part of the client it names and keeps the text, or for a resolution that names none the
// default's name; the menu and the store take what was kept.
TEST_F(SettingsMenu, EachTextKeyReachesWhatItSetsAndKeepsItsText) {
    // Returns a check to be run later, because the table is built before any of its changes is
    // made.
    const auto frameRate = [](int expected) {
        return [expected] { return Application::TargetFrameRate() == expected; };
    };
    const auto shadow = [](ShadowOption expected) {
        return [expected] { return PlaneShadowManager::Option() == expected; };
    };
    // Worked out at run time, since the default resolution depends on the device.
    const std::string fallback = Strings::ToLower(EnumName(DeviceInfo::DefaultResolution));
    // The order matters for the shadows: "low" comes before each row that expects Normal, so the
    // fallback has to change something to pass.
    const struct {
        std::string Key, Given, Kept;
        std::function<bool()> Took;
    } cases[] = {
        {"fps", "quality", "quality", frameRate(60)},
        {"fps", "economy", "economy", frameRate(30)},
        {"fps", "", "", frameRate(30)},
        {"shadow", "low", "low", shadow(ShadowOption::Simple)},
        {"shadow", "", "", shadow(ShadowOption::Normal)},
        {"shadow", "low", "low", shadow(ShadowOption::Simple)},
        {"shadow", "ultra", "ultra", shadow(ShadowOption::Normal)},
        {"resolution", "MEDIUM", "MEDIUM", [] { return true; }},
        {"resolution", "huge", fallback, [] { return true; }},
    };
    for (const auto& each : cases) {
        // Without this, the empty text for "fps" would pass on the 30 that the row before it had
        // set.
        Application::SetTargetFrameRate(1);
        EXPECT_EQ(ChangeValue(each.Key, each.Given), each.Kept) << each.Key << " " << each.Given;
        EXPECT_TRUE(each.Took()) << each.Key << " " << each.Given;
        EXPECT_EQ(PreferenceStore::GetString("option:" + each.Key), each.Kept) << each.Key << " " << each.Given;
    }
}

// A movie silences every volume without touching the menu, and its end gives the menu's volumes back.
TEST_F(SettingsMenu, AMovieMutesEveryVolumeAndGivesBackTheMenus) {
    // Four different values, so that a volume given back to the wrong channel is noticed.
    ChangeValue("sfx_volume", 0.4f);
    ChangeValue("ambience_volume", 0.3f);
    ChangeValue("bgm_volume", 0.2f);
    ChangeValue("midi_volume", 0.1f);
    const auto volumes = [] {
        return std::vector<float>{SoundManager::VolumeForSfx(), SoundManager::VolumeForAmbience(),
                                  SoundManager::VolumeForBgm(), SoundManager::VolumeForMidi()};
    };
    MuteAll();
    EXPECT_THAT(volumes(), ElementsAre(0, 0, 0, 0));
    EXPECT_EQ(GetValue<float>("bgm_volume"), 0.2f) << "the menu keeps the player's volume";
    // The volumes come back from the menu, which muting left as it was.
    UnMuteAll();
    EXPECT_THAT(volumes(), ElementsAre(0.4f, 0.3f, 0.2f, 0.1f));
}

TEST_F(SettingsMenu, InTheGameAChangeOfLanguageIsAskedOnceAndLeadsToTheTitle) {
    // Outside the game a new language applies at once; after the login the change waits for an
    // answer, and ChangeValue returns the language still in force.
    LogIn();
    EXPECT_EQ(ChangeValue("locale", "de_DE"), "en_US");
    ThePlayer.Answer(false);
    EXPECT_EQ(PreferenceStore::GetString("option:locale"), "en_US");

    ChangeValue("locale", "ko_KR");
    // Changed while the question about the language is open, so it must not raise another. Read
    // then holds two texts, the refused question and the open one, and the voice changes with the
    // confirmation.
    ChangeValue("voice_locale", "ko_KR");
    EXPECT_EQ(LocalizeSystem::VoiceLocale(), "en_US");
    EXPECT_EQ(ThePlayer.Read.size(), 2u);
    ThePlayer.Answer(true);
    AwaitScene("Title");
    EXPECT_EQ(LocalizeSystem::VoiceLocale(), "ko_KR");
    EXPECT_EQ(GetValue<std::string>("locale"), "ko_KR");
    // Shows that the confirmed language was also stored.
    Restart();
    EXPECT_EQ(LocalizeSystem::Locale(), "ko_KR");
}

TEST_F(SettingsMenu, AnUprightScreenIsCountedWhenTheClientStartsWithItButNotWhenThePlayerChoosesIt) {
    JsonValue addresses;
    // Sends the analytics to the gateway, where they can be counted. This has to be in place
    // before Initialize, which reports the stored orientation.
    addresses.Set("AnalyticsUrl", Gateway.Url("/events"));
    ASSERT_TRUE(AppData::WriteAllBytes("addresses.json", addresses.ToString()));
    Platform::Install(std::make_unique<Platform_Android>());
    PreferenceStore::SetString("option:orientation", "portrait");
    Initialize();
    // Of the two changes to AutoRotation one is counted, and Landscape is not, as it is not
    // upright.
    ChangeValue("orientation", "AutoRotation");
    ChangeValue("orientation", "Landscape", false);
    ChangeValue("orientation", "AutoRotation", false);

    std::vector<std::string> events;
    // Builds the list anew at each call, because Requests returns everything received so far.
    const auto heard = [&] {
        events.clear();
        for (const auto& request : Gateway.Requests()) {
            if (request.Path == "/events") events.push_back(JsonValue::Parse(request.Body)["name"].AsString());
        }
        return events.size() >= 2;
    };
    ASSERT_TRUE(Testing::RunUntil(heard));
    // The wait above ends at the second event. These frames give a surplus one time to arrive, and
    // the second call to heard picks it up.
    Testing::RunFrames(20);
    heard();
    EXPECT_THAT(events, testing::UnorderedElementsAre("Portrait", "AutoRotation"));
}

TEST_F(SettingsMenu, TheAccountLabelsShowTheAccountAndTheLinkedServices) {
    // A desktop with an account and one linked service. What it does not override, such as the
    // link to GooglePlus, keeps the desktop's answer.
    struct Linked final : Platform_Desktop {
        std::string Vexa() const override { return "v-77"; }
        bool IsConnectFacebook() const override { return true; }
    };
    LogIn();
    Platform::Install(std::make_unique<Linked>());
    const bool wasDebugBuild = Debug::IsDebugBuild();
    Debug::SetDebugBuild(false);
    EXPECT_EQ(GetPresetValue(PresetValue::Vexa), "v-77");
    Debug::SetDebugBuild(true);
    // A debug build adds the player's id to the account; a release build shows the account alone.
    EXPECT_EQ(GetPresetValue(PresetValue::Vexa), "v-77 (EntityId: " + GameManager::PlayerId + ")");
    Debug::SetDebugBuild(wasDebugBuild);
    EXPECT_EQ(GetPresetValue(PresetValue::Facebook), "True");
    EXPECT_EQ(GetPresetValue(PresetValue::GooglePlus), "False");
}

TEST_F(SettingsMenu, TheAccountsButtonsAskThePlayerAndThenTheServer) {
    LogIn();
    NotifyAction("coupon");
    // The empty coupon must not reach the server, so the message expected next carries "GIFT".
    for (const char* coupon : {"", "GIFT"}) ThePlayer.Type(coupon);
    EXPECT_EQ(Server->Expect<Messages::AcceptQORCoupon>().CouponNum, "GIFT");

    NotifyAction("leave");
    ThePlayer.Answer(true);
    // The server turns the request down, so the player reads the failure after the question. The
    // coupon's prompt is not in the list because AskText does not record it.
    Server->Reply(Server->Expect<Messages::DeregisterUser>(), Messages::Abort{});
    EXPECT_THAT(ThePlayer.Read, ElementsAre(testing::HasSubstr("7 days"), "The request could not be processed."));

    NotifyAction("logout");
    ThePlayer.Answer(true);
    AwaitScene("Title");
}

TEST_F(SettingsMenu, TheIslandDumpAnnouncesSuccessOnlyWhenItWasWritten) {
    LogIn();
    // Presses the button and answers as the server would, with an island for slot 2.
    const auto dump = [this] {
        NotifyAction("dump_personal_island");
        Server->Reply(Server->Expect<Messages::RequestDumpedPersonalIsland>(),
                      Messages::DumpedPersonalIsland{.PlayerSlot = 2, .TerrainId = "home"});
    };
    // A plain file in place of the folder makes the first dump fail. Once it is deleted, the same
    // steps succeed.
    ASSERT_TRUE(AppData::WriteAllBytes("offline", "a file where the folder should be"));
    dump();
    EXPECT_NE(Testing::TakeErrors(), "");
    AppData::DeleteFile("offline");
    dump();
    EXPECT_THAT(ThePlayer.Read,
                ElementsAre(testing::HasSubstr("could not be saved"), testing::HasSubstr("has been saved")));
    // The path is made of the session's cluster, "test", and the island's slot, with the world and
    // the player in separate files.
    EXPECT_THAT(AppData::ReadAllBytes("offline/test/2.world").value_or(""), testing::HasSubstr("home"));
    EXPECT_TRUE(AppData::ReadAllBytes("offline/test/2.player"));
}

TEST_F(SettingsMenu, ALinkOpensTheAddressOfTheLocaleOrElseTheDefault) {
    // Static because a member function of a local class cannot use the ordinary local variables
    // around it. It therefore outlives the test and is cleared before use.
    static std::vector<std::string> opened;
    struct Browsing : Platform_Desktop {
        void ShowWeb(std::string_view, std::string_view url) override { opened.emplace_back(url); }
    };
    opened.clear();
    Platform::Install(std::make_unique<Browsing>());
    ValueSetting link;
    // One address for each locale and one for all the rest: the session's first locale has none of
    // its own and gets "others".
    link.Value = JsonValue::Parse(R"({"ko_KR": "korean", "default": "others"})");
    NotifyAction("official_community", &link);
    LocalizeSystem::SetLocale("ko_KR");
    NotifyAction("official_community", &link);
    // Without a setting there is no address, so nothing opens and the list stays at two.
    NotifyAction("official_community");
    EXPECT_THAT(opened, ElementsAre("others", "korean"));
}

} // namespace
} // namespace Tarvish
