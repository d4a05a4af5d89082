// A profile asked of a gateway that refuses it or never answers shows nothing, and the player who asked is told so
// within the bound of the gateway's small answers; one that comes shows without a word. A later ask goes out again.
#include "core/text/L10N.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/toolkit/text/UILabel.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace Tarvish::Testing {
namespace {

bool Told(std::string_view sourceText) {
    const std::string told = L10N::T::_(std::string(sourceText));
    for (UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
        if (label->GetNode()->IsActive() && label->Tokens().ToRawText().find(told) != std::string::npos) return true;
    return false;
}

bool ToldUnloaded() {
    return Told("프로필을 불러오지 못했습니다.");
}

bool ToldTribeUnloaded() {
    return Told("부족 정보를 불러오지 못했습니다.");
}

class UnloadedProfile : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        StartScreens({"popups/", "alarms/"});
        ASSERT_NE(UIManager::Popup(), nullptr);
        ASSERT_NE(UIManager::Alarm(), nullptr);
    }
};

TEST_F(UnloadedProfile, ARefusedOrUnansweredProfileIsToldAndAskedAgain) {
    struct Case {
        const char* Name;
        const char* Player;
        bool Held;
    };
    for (const Case& unloaded : {Case{"refused", "nobody", false}, Case{"never answered", "silent", true}}) {
        SCOPED_TRACE(unloaded.Name);
        const std::string path = Concat("/players/", unloaded.Player);
        if (unloaded.Held) Gateway.Hold(path);
        const auto askedAt = std::chrono::steady_clock::now();
        bool handed = false;
        PlayerInfoPopup::RequestShow(unloaded.Player, {this, [&](PlayerInfoPopup&) { handed = true; }});
        RunFor(0.5);
        if (unloaded.Held) EXPECT_FALSE(ToldUnloaded()) << "not while it may still come";
        ASSERT_TRUE(RunUntil(ToldUnloaded));
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - askedAt;
        EXPECT_LT(waited.count(), Http::Answers::TotalSeconds + 4);
        EXPECT_FALSE(handed) << "nothing to show";
        RunFor(4);
        ASSERT_FALSE(ToldUnloaded()) << "the word goes";

        if (unloaded.Held) Gateway.Release(path);
        Gateway.Answer(path, Concat(R"({"entity_id": ")", unloaded.Player, R"(", "name": "Mira", "freq": 7})"));
        // Handed to the caller that shows it: a figure needs an island to stand on.
        handed = false;
        PlayerInfoPopup::RequestShow(unloaded.Player, {this, [&](PlayerInfoPopup&) { handed = true; }});
        ASSERT_TRUE(RunUntil([&] { return handed; })) << "asked again, and handed over";
        EXPECT_FALSE(ToldUnloaded());
    }
}

// The tribe's card, which a profile makes way for: one that never comes is told as the profile is.
TEST_F(UnloadedProfile, ATribesCardThatNeverComesIsTold) {
    Gateway.Hold("/clans/t9");
    PlayerInfoPopup::ShowTribeCard("t9", {0, 0});
    RunFor(0.5);
    EXPECT_FALSE(ToldTribeUnloaded()) << "not while it may still come";
    ASSERT_TRUE(RunUntil(ToldTribeUnloaded));
    const auto* card = UIManager::Popup()->FindTooltip<UI::ClanInfoPopup>();
    EXPECT_TRUE(!card || card->State() != TooltipBase::VisibleState::Show);
    EXPECT_FALSE(ToldUnloaded()) << "the tribe's own word";
}

} // namespace
} // namespace Tarvish::Testing
