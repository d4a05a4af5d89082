// Another tribe's card offers what the player may do towards it: a player who has applied sees the pending mark, which
// answers a press with a reminder instead of a second application, and the player's own tribe's card offers nothing
// and ends under its introduction. A card shows the empty sign until its tribe's emblem comes, where a row of a list
// stays blank. A laboratory's research card reads each research from the start.
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/clan/ClanEmblem.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/clan/ClanResearchPopup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Fixture for a logged-in player with the popup, alarm and message box screens open. Its tests
// queue a tribe's answer on Gateway, have ClanSystem fetch it, wait in RunUntil until the tribe
// has arrived, and then read nodes of the card by path. An answer is registered before the request
// that needs it.
class ClanPopupsTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
        StartScreens({"popups/", "alarms/", "messagebox/"});
        // The local player carries the id from GameManager, the same id the tests write into a
        // tribe's members or appliers. With another id the answers would speak of somebody else,
        // and the card would treat the player as a stranger.
        auto* me = Node::Create("Me")->Add<PlayerBehavior>();
        me->EntityId = GameManager::PlayerId;
        PlayerBehavior::SetLocalPlayer(me);
    }

    /// The card of that tribe, shown as the world map and the profiles show it.
    static UI::ClanInfoPopup& CardOf(const ClanSystem::ClanPtr& clan) {
        // ASSERT_NE cannot stand here: it returns without a value, and this method returns a
        // reference.
        auto* card = UIManager::Popup()->Tooltip<UI::ClanInfoPopup>();
        EXPECT_NE(card, nullptr);
        card->SetForClan(clan, false);
        card->Show();
        // The card gets 0.3 s of frames before a caller clicks on it or measures its height and
        // position.
        RunFor(0.3);
        return *card;
    }

    // A path that finds no node counts as not shown, so a false result alone does not prove that a
    // part was hidden. The test of the own tribe's card therefore first asserts that "Buttons" is
    // shown on another tribe's card, and only then expects the same path to be hidden.
    static bool Shown(const UI::ClanInfoPopup& card, const char* path) {
        const Node* node = card.GetNode()->Find(path);
        return node && node->IsActive();
    }

    // Searches the active labels under the alarm group for the text as a substring, so words
    // around it do not matter. A label left in an inactive node is passed over and does not count
    // as told.
    static bool Told(std::string_view text) {
        for (const UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive() && label->GetText().find(text) != std::string::npos) return true;
        return false;
    }

    // Members and appliers are pasted between the brackets as they are, so callers hand over ready
    // JSON: ["boss", 0] becomes "members": [["boss", 0]], and an empty string becomes an empty
    // list. The member_count of 7 is fixed and does not follow the list.
    std::string TribeJson(const char* id, const std::string& members, const std::string& appliers) {
        return Concat(R"({"id": ")", id, R"(", "name": "Coral Reef", "level": 4, "member_count": 7, "capacity": 20,
                         "intro": "Fishers.", "members": [)",
                      members, R"(], "appliers": [)", appliers, "]}");
    }
};

TEST_F(ClanPopupsTest, AnApplicantsPendingMarkRemindsRatherThanAppliesAgain) {
    // The player has an ApplyingClanId but no ClanId, the state of one who has applied and belongs
    // to no tribe. It is set before RefreshPlayerClan, and the tribe then arrives as WaitingClan
    // rather than PlayerClan.
    PlayerBehavior::LocalPlayer()->Clan = {.EntityId = GameManager::PlayerId, .RoleId = -1, .ApplyingClanId = "c2"};
    // The tribe's own list of appliers names the player as well, so the answer and the player's
    // state agree about the application.
    Gateway.Answer("/clans/c2", TribeJson("c2", R"(["boss", 0])", Concat(R"(")", GameManager::PlayerId, R"(")")));
    ClanSystem::RefreshPlayerClan();
    ASSERT_TRUE(RunUntil([] { return ClanSystem::Instance()->WaitingClan() != nullptr; }));

    UI::ClanInfoPopup& card = CardOf(ClanSystem::Instance()->WaitingClan());
    auto* join = card.GetNode()->Find("Buttons/Join")->Get<SelectableButton>();
    ASSERT_TRUE(Shown(card, "Buttons/Join"));
    EXPECT_EQ(join->GetText(), L10N::T::_("가입 대기"));
    EXPECT_TRUE(join->IsDisabled());
    // The mark reports itself disabled, and the press must still get through: the reminder is its
    // answer. A button that swallowed clicks while disabled would fail the next expectation.
    Click(*join->GetNode());
    RunFor(0.3);
    EXPECT_TRUE(Told(L10N::T::_("가입 대기 중입니다."))) << "a press on the pending mark tells why it waits";
    // The message box may not have been made at all, which is as good as a closed one; only an
    // open box would mean that a second application is being offered.
    const MessageBox* box = UIManager::FindScript<MessageBox>();
    EXPECT_FALSE(box && box->IsOpened()) << "and asks nothing about applying again";
}

TEST_F(ClanPopupsTest, TheOwnTribesCardOffersNothingAndEndsUnderItsIntroduction) {
    const auto heightOf = [](const UI::ClanInfoPopup& card) { return card.GetNode()->Get<UIWidget>()->Height(); };
    Gateway.Answer("/clans/c2", TribeJson("c2", R"(["boss", 0])", ""));
    ClanSystem::ClanPtr other;
    // The callback writes into a local by reference, so the test has to stay in this scope until
    // the answer has come; the RunUntil below sees to that.
    ClanSystem::GetClanInfo("c2", {this, [&other](const ClanSystem::ClanPtr& clan) { other = clan; }}, true, true);
    ASSERT_TRUE(RunUntil([&] { return other != nullptr; }));
    UI::ClanInfoPopup& card = CardOf(other);
    ASSERT_TRUE(Shown(card, "Buttons"));
    // The height is kept as a plain number because the own tribe's card is fetched through the
    // same Tooltip call later, and reading it from the first card then could give the new layout.
    const int withButtons = heightOf(card);
    card.Hide();
    RunFor(0.5);

    // The player now belongs to c2 itself. The answer for the same address is replaced to list the
    // player as a member, and RefreshPlayerClan brings the tribe in as PlayerClan.
    PlayerBehavior::LocalPlayer()->Clan = {.EntityId = GameManager::PlayerId, .ClanId = "c2", .RoleId = 0};
    Gateway.Answer("/clans/c2", TribeJson("c2", Concat(R"([")", GameManager::PlayerId, R"(", 0])"), ""));
    ClanSystem::RefreshPlayerClan();
    ASSERT_TRUE(RunUntil([] { return ClanSystem::Instance()->PlayerClan() != nullptr; }));
    UI::ClanInfoPopup& own = CardOf(ClanSystem::Instance()->PlayerClan());
    EXPECT_FALSE(Shown(own, "Buttons"));
    EXPECT_LT(heightOf(own), withButtons);
    const Node* intro = own.GetNode()->Find("Content/Intro");
    // A bottom edge is the centre's y less half the height, with y growing upwards. An
    // introduction centred at 100 and 60 high ends at 70; a card centred at 150 and 200 high ends
    // at 50. The gap of 20 would pass, being above 0 and below 40.
    const float introBottom = ScreenCenterOf(*intro).y - static_cast<float>(intro->Get<UIWidget>()->Height()) / 2;
    const float cardBottom = ScreenCenterOf(*own.GetNode()).y - static_cast<float>(heightOf(own)) / 2;
    EXPECT_GT(introBottom, cardBottom) << "the introduction whole within the card";
    EXPECT_LT(introBottom - cardBottom, 40) << "and no empty row under it";
}

TEST_F(ClanPopupsTest, ACardShowsTheEmptySignUntilTheEmblemComesAndARowStaysBlank) {
    Gateway.Answer("/clans/c2", TribeJson("c2", R"(["boss", 0])", ""));
    // A real PNG is served, so the emblem can be decoded and Picture can come on after the
    // release.
    Gateway.Answer("/clans/c2/emblem.png", Image(32, 32, Color(0.8f, 0.2f, 0.1f, 1)).EncodePng());
    // Until both have been looked at: the frames that lay out the row would otherwise let a quick answer in.
    Gateway.Hold("/clans/c2/emblem.png");
    ClanSystem::ClanPtr tribe;
    ClanSystem::GetClanInfo("c2", {this, [&tribe](const ClanSystem::ClanPtr& clan) { tribe = clan; }}, true, true);
    ASSERT_TRUE(RunUntil([&] { return tribe != nullptr; }));

    auto* card = UIManager::Popup()->Tooltip<UI::ClanInfoPopup>();
    ASSERT_NE(card, nullptr);
    card->SetForClan(tribe, false);
    card->Show();
    // The row is made from its own template and asks for the emblem by the tribe's id, while the
    // card gets the whole tribe. Both wait for the same held picture, so one moment shows how they
    // differ.
    Node& row = *MakeInterface(R"(<Node extends="ui/clan/clan_row"/>)");
    row.Find("Emblem")->Get<UI::ClanEmblem>()->Show("c2");
    const auto shows = [](Node& emblem, const char* part) { return emblem.Find(part)->IsActive(); };
    Node& onCard = *card->GetNode()->Find("Content/Emblem");
    Node& onRow = *row.Find("Emblem");
    EXPECT_TRUE(shows(onCard, "None")) << "the card's emblem is being fetched";
    EXPECT_FALSE(shows(onCard, "Picture"));
    EXPECT_FALSE(shows(onRow, "None")) << "nor does a row flash the empty sign meanwhile";
    EXPECT_FALSE(shows(onRow, "Picture"));

    Gateway.Release("/clans/c2/emblem.png");
    // Both emblems have to show the picture within one wait, which proves that the single released
    // answer serves the card and the row.
    ASSERT_TRUE(RunUntil([&] { return shows(onCard, "Picture") && shows(onRow, "Picture"); }));
    EXPECT_FALSE(shows(onCard, "None"));
    EXPECT_FALSE(shows(onRow, "None"));
}

// A research's effect is read from its start, wherever the last research's effect was scrolled to.
TEST(ClanResearchPopup, AResearchsEffectIsShownFromItsStart) {
    // This test stands outside the fixture, so it loads the data and opens the popups itself.
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    auto* popup = UIManager::Popup()->Tooltip<UI::ClanResearchPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Show("lab", {12, 9}, "clan_gathering");
    RunFor(0.3);
    Node* view = popup->GetNode()->Find("Content/Effect/View");
    std::string lines;
    // Forty lines make the text taller than its view; with a short one there would be nothing to
    // scroll.
    for (int line = 0; line < 40; ++line) lines += "A long effect\n";
    view->Find("Text")->Get<UILabel>()->SetText(lines);
    // Frames run between setting the text and scrolling, so that the view can take in the new
    // height first.
    RunFor(0.1);
    auto* scroll = view->Get<UIScrollView>();
    scroll->MoveRelative({0, 200, 0});
    // Without this check the final expectation could pass on a view that had never moved.
    ASSERT_NE(scroll->Panel()->GetClipOffset(), Vector2(0, 0)) << "the long effect scrolled down";

    // The popup is shown again while still open, and no frame runs before the offset is read: Show
    // itself has to put the view back to its start.
    popup->Show("lab", {12, 9}, "clan_gathering");
    EXPECT_EQ(scroll->Panel()->GetClipOffset(), Vector2(0, 0));
}

} // namespace
} // namespace Tarvish::Testing
