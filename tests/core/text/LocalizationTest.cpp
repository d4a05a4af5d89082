/*
 * Checks how a Korean source text, a "#" key or an enumerator becomes the text that a locale
 * shows. Source texts go through a compiled catalogue, and keys from JSON files resolve to texts
 * that go through it in turn. The tests share process-wide state: the loaded locale, the debug
 * flag, LC_ALL, the error log and the installed Host. The fixture puts the first three back after
 * each test, and files that a test writes are in place before it calls SetLocale.
 */
#include "core/logging/Debug.h"
#include "core/session/Host.h"
#include "core/text/Catalog.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/ManualTranslator.h"
#include "engine/io/Content.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {

// Each enumerator takes another route to its name: Ebb through a source text, Flood through the
// key "#TestTide.Flood", and Slack through neither, so its key is shown and logged.
ENUM(TestTide, Ebb, Flood, Slack);

namespace {

using L10N::T::_;

// A namespace-scope constant makes the registration run before main, so it is there for each test
// in whatever order they run.
const bool named = L10N::T::NameEnumerators({{TestTide::Ebb, "확인"}});
// Flood's first icon is empty, which counts as no icon: Get returns the caller's fallback "none".
const bool hasIcons = IconMap::Register({{TestTide::Ebb, "ebb", "ebb_pc"}, {TestTide::Flood, "", "flood_pc"}});

class Localization : public testing::Test {
    void TearDown() override {
        LocalizeSystem::Unload();
        Debug::SetDebugBuild(_wasDebugBuild);
        unsetenv("LC_ALL");
    }

    // Read when the fixture is constructed, before the test body can change the flag.
    const bool _wasDebugBuild = Debug::IsDebugBuild();
};

TEST_F(Localization, TheShippedCatalogueTranslatesAndDebugBuildsMarkWhatItLacks) {
    EXPECT_EQ(_("{0} 전", 5), "5 전");
    LocalizeSystem::SetLocale("en_US");
    EXPECT_EQ(_("{0} 전", 5), "5 ago");
    // \x04 is gettext's separator between context and message. Without a translation for that
    // context the bare message comes back, not the "OK" that the message has without a context.
    EXPECT_EQ(L10N::T::ParseMsgIdAndGetString("문맥\x04확인"), "확인");

    Debug::SetDebugBuild(true);
    EXPECT_EQ(_("없는 글"), "☞없는 글");
    EXPECT_EQ(_("plain"), "plain");
    Debug::SetDebugBuild(false);
    EXPECT_EQ(_("없는 글"), "없는 글");

    LocalizeSystem::SetLocale("de_DE");
    // The locale also formats the arguments: 1.5 takes a decimal comma although the word beside it
    // is English.
    EXPECT_EQ(_("{0} 전", 1.5), "1,5 ago");
    LocalizeSystem::SetLocale("ko_KR");
    EXPECT_EQ(_("{0} 전", 5), "5 전");
}

TEST_F(Localization, ADamagedCatalogueGivesWayToTheOneInTheFolder) {
    const std::string catalog = *Content::Read("offline/i18n/en_US.mo");
    // The cuts leave nothing, less than the four-byte magic number, a bit more than the 28-byte
    // header, and all but the last two bytes.
    for (const std::size_t length : {std::size_t{0}, std::size_t{3}, std::size_t{40}, catalog.size() - 2}) {
        EXPECT_FALSE(Catalog::Parse(catalog.substr(0, length))) << length;
    }
    // The good bytes were read before this write replaces them, so the second path receives an
    // intact copy.
    Testing::WriteContent("offline/i18n/en_US.mo", "damaged");
    Testing::WriteContent("locales/en_US/LC_MESSAGES/messages.mo", catalog);
    LocalizeSystem::SetLocale("en_US");
    EXPECT_EQ(_("방금"), "Just now");
}

TEST_F(Localization, AnUnknownLocaleFallsBackOnTheDevicesLanguage) {
    // The columns are the device's locale, its language and the locale chosen for "xx". Suffixes
    // such as ".UTF-8" and "@euro" do not count, and "C" names no language.
    const std::array<std::string, 3> cases[] = {{"ko_KR.UTF-8", "ko", "ko_KR"},
                                                {"zh_HK", "zh_Hant", "zh_TW"},
                                                {"zh_CN", "zh_Hans", "en_US"},
                                                {"es_ES@euro", "es", "es_MX"},
                                                {"C", "", "en_US"}};
    for (const auto& [device, language, locale] : cases) {
        setenv("LC_ALL", device.c_str(), 1);
        EXPECT_EQ(LocalizeSystem::SystemLanguage(), language);
        EXPECT_EQ(LocalizeSystem::SetLocale("xx"), locale);
        // The voice follows to Korean alone; the zh_TW and es_MX cases get English voices.
        EXPECT_EQ(LocalizeSystem::SetVoiceLocale("fr_FR"), locale == "ko_KR" ? "ko_KR" : "en_US");
    }
}

TEST_F(Localization, KeyTextsResolveThroughOtherKeysAndNameEnumerators) {
    Testing::WriteContent("localize/zz_a.json",
                          R"({"#a": "old", "#loop": "#loop", "plain": "x", "#zz_3": "", "#zz_x": ""})");
    // "#A" replaces the "#a" of zz_a.json, as keys ignore case. "#a" then leads to "#b", to "취소"
    // and through the catalogue to "Cancel".
    Testing::WriteContent("localize/zz_b.json", R"({"#A": "#b", "#b": "취소", "#TestTide.Flood": "#b"})");
    Testing::WriteContent("localize/zz_c.json", "[]");
    LocalizeSystem::SetLocale("en_US");

    EXPECT_EQ(LocalizeSystem::Get("#a"), "Cancel");
    // A key that refers to itself ends as its own name instead of recursing for ever.
    EXPECT_EQ(LocalizeSystem::Get("#loop"), "#loop");
    EXPECT_FALSE(LocalizeSystem::Has("plain"));
    EXPECT_EQ(Testing::TakeErrors(), "");
    // A key that the catalogue lacks shows as it is, and says which it is; a plain text is no key.
    EXPECT_EQ(LocalizeSystem::Get("#context_action_desc_Nothing"), "#context_action_desc_Nothing");
    // Taking the errors also clears them, which is why the next check can expect none.
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("#context_action_desc_Nothing"));
    EXPECT_EQ(LocalizeSystem::Get("확인"), "OK");
    EXPECT_EQ(Testing::TakeErrors(), "");
    EXPECT_THAT(LocalizeSystem::GetSequenceKeys("#ZZ_", true), testing::ElementsAre("#zz_3"));

    EXPECT_EQ(L10N::T::GetName(TestTide::Ebb), "OK");
    EXPECT_EQ(L10N::T::GetName(TestTide::Flood), "Cancel");
    EXPECT_EQ(L10N::T::GetName(TestTide::Slack), "#TestTide.Slack");
    EXPECT_THAT(Testing::TakeErrors(), testing::HasSubstr("#TestTide.Slack"));
    EXPECT_EQ(L10N::T::GetName(TestTide{9}), "9");
    EXPECT_EQ(IconMap::Get(TestTide::Ebb), "ebb");
    EXPECT_EQ(IconMap::Get(TestTide::Flood, "none"), "none");
}

TEST_F(Localization, TheTitlesTextsNeedNoCatalogue) {
    // Read before any SetLocale, the text is English; this relies on the Unload after the test
    // before.
    EXPECT_EQ(L10N::ManualTranslator::Loading(), "Checking...");
    LocalizeSystem::SetLocale("zh_TW");
    EXPECT_EQ(L10N::ManualTranslator::GetLoginFailedAndRetry(1003), "登入失敗。 (1003)\n請點擊畫面後重試。");
}

// The PC has no screen to tap, so its error texts ask for nothing.
TEST_F(Localization, TheTitlesJoinedTextsAddATapOnlyOnAPhone) {
    struct Desktop final : Host {
        bool UsePCUI() const override { return true; }
    } desktop;
    namespace Texts = L10N::ManualTranslator;
    // Text is a plain function pointer, so a text that needs an argument comes in as a lambda
    // without captures.
    const struct {
        bool IsPC;
        const char* Locale;
        std::string (*Text)();
        const char* Expected;
    } cases[] = {
        {false, "es_MX", Texts::DataLoadErrorAndRetry,
         "Falla al recuperar datos.\n Toca la pantalla para intentarlo de nuevo."},
        {true, "es_MX", Texts::DataLoadErrorAndRetry, "Falla al recuperar datos."},
        {true, "ko_KR", [] { return Texts::GetLoginFailedAndRetry(1003); }, "로그인에 실패했습니다. (1003)"},
        {false, "en_US", Texts::MaintainanceAndQuit, "Currently under maintenance.\nTap the screen to close the game."},
        {true, "de_DE", Texts::PermissionDeniedAndQuit, "Zugriff verweigert."},
        {false, "fr_FR", Texts::WantToQuit, "Voulez-vous vraiment quitter\u00A0?"},
    };
    for (const auto& [isPC, locale, text, expected] : cases) {
        Host::Install(isPC ? &desktop : nullptr);
        LocalizeSystem::SetLocale(locale);
        EXPECT_EQ(text(), expected) << locale << (isPC ? " on a PC" : " on a phone");
    }
    // The fixture does not reset the Host, and desktop ends with this function, so no pointer to
    // it may stay installed.
    Host::Install(nullptr);
}

} // namespace
} // namespace Tarvish
