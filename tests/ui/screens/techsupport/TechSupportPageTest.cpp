/*
 * Drives the tech support page and its estimate popup with a knife whose one reform slot holds two
 * tags, and checks the tag texts on their own. Estimates enter through the frontend connection's
 * handler, as a message from the server would; the page is given the item by SetItem and its rows
 * are read after a frame has run. The popup takes the same prop key and item, and its price
 * follows the tags that are locked. The systems behind both are singletons, so what a test changes
 * there outlasts the page.
 */
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/options/OptionSystem.h"
#include "logic/techsupport/TechSupportSystem.h"
#include "net/Connections.h"
#include "net/messages/items/TechSupport.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/techsupport/TechSupportEstimateEffectsAndMaterialsWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"
#include "ui/screens/techsupport/TechSupportEstimatePopup.h"
#include "ui/screens/techsupport/TechSupportGroup.h"
#include "ui/screens/techsupport/TechSupportMaterial.h"
#include "ui/screens/techsupport/TechSupportTag.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using Rareness = Shared::Item::TagLevelRareness;
using UI::TechSupportTag;

TEST(TechSupportTag, ColoursANamedRarenessAndGreysTheRest) {
    struct Case {
        Rareness Rare;
        std::string Level;
        std::string Name;
    };
    // The level text is localized, so the expected strings are built with the same formatter, and
    // only the colours around it are fixed here.
    const std::string lv = LocalizeUtil::FormatLevel(3);
    const Case cases[] = {
        {Rareness::Normal, Concat("<em>", lv, "</em>"), "<em>Edge</em>"},
        {Rareness::Rare, Concat("[c=ui_light_green]", lv, "[-]"), "<em>Edge</em>"},
        {Rareness::SuperRare, Concat("[c=ui_light_green]", lv, "[-]"), "<em>Edge</em>"},
        {Rareness::Bad, Concat("[c=ui_white]", lv, "[-]"), "[c=ui_light_gray]Edge[-]"},
        {Rareness{0}, Concat("[c=ui_white]", lv, "[-]"), "[c=ui_light_gray]Edge[-]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TechSupportTag::GetColoredLevelText(3, c.Rare), c.Level);
        EXPECT_EQ(TechSupportTag::GetTagNameText("Edge", c.Rare), c.Name);
    }
    // A negative maximum gives no text at all, so the caller need not leave the suffix out itself.
    EXPECT_EQ(TechSupportTag::GetMaxLevelText(-1), "");
    EXPECT_EQ(TechSupportTag::GetMaxLevelText(5), "[FFFFFF7F][size=22]/ 5[/size][-]");
    EXPECT_EQ(TechSupportTag::GetFinishedState(Rareness::SuperRare), TechSupportTag::State::FinishedForSuperRare);
    EXPECT_EQ(TechSupportTag::GetFinishedState(Rareness::Bad), TechSupportTag::State::FinishedForNormal);
    EXPECT_EQ(TechSupportTag::GetTag({{"a", 2}}, "b").Level, 0) << "A tag that the estimate lacks counts as level 0";
}

class TechSupportPage : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"techsupport/", "popups/", "messagebox/"});
        RecipeSystem::Instance();
        // The screen is made the first time it is looked for.
        ASSERT_NE(UIManager::FindScript<UI::TechSupportGroup>(), nullptr);
        // The page can still be inactive at this point, and a search of active nodes alone would
        // miss it. It is switched on below, once the knife is in the bag.
        _page = Scene::Find<UI::TechSupportEstimatePageWidget>(Inactive::Include);
        ASSERT_NE(_page, nullptr);
        Messages::Item knife{.Id = "knife", .Name = "Knife", .Level = 12, .Size = 2, .Tradable = true};
        // The present levels, sharp 2 and sturdy 3, are what the estimates in the tests are
        // measured against. Only sharp has a rareness, so sturdy also covers a tag without an
        // entry there.
        knife.ReformSlots = std::vector<Messages::ReformSlot>{{.RecipeId = "reform_sharpen",
                                                               .Tags = {{"sharp", 2}, {"sturdy", 3}},
                                                               .TagRareness = {{"sharp", Rareness::Normal}}}};
        auto item = std::make_shared<ItemData>();
        item->Set(knife);
        // The bag holds the knife and nothing else, which is why any other material counts as 0.
        // Inventory and fixture share the one item object.
        InventorySystem::Instance()->PlayerInventory().Items = {item};
        _knife = item;
        _page->GetNode()->SetActive(true);
        _page->PropKey = {.EntityId = "bench", .Tile = {1, 1}};
    }

    // Files an estimate under the item's id and the slot's index. Both must match what SetItem is
    // given, the knife and slot 0, or the page finds none. The tags are the levels after the
    // reform: one that is left out does not keep its present level but counts as 0.
    void Estimate(std::vector<Messages::Tag> tags) {
        Messages::TechSupportEstimates estimates;
        estimates.Estimates["knife"][0] = {
            .Estimate = Messages::TechSupportEstimate{.RecipeId = "reform_sharpen", .Tags = std::move(tags)}};
        Connections::Frontend().Handle(estimates);
        RunFrames(1);
    }

    // Gives one text for each row in the order shown, with an empty string for a row that only
    // fills up the list.
    std::vector<std::string> MaterialCounts() const {
        std::vector<std::string> counts;
        for (const UI::TechSupportMaterial* row : _page->Effects().Materials()) counts.push_back(row->CountText());
        return counts;
    }

    Display display;
    // Belongs to the scene, not to the fixture: SetUp looks it up again for each test.
    UI::TechSupportEstimatePageWidget* _page = nullptr;
    std::shared_ptr<ItemData> _knife;
};

TEST_F(TechSupportPage, WithoutAnEstimateTheRowsShowTheMaximumAndNoMaterials) {
    // With an empty message the knife has no estimate. Its two tags are still listed, since they
    // come from the item's slot, but there is no recipe result to show materials for.
    Connections::Frontend().Handle(Messages::TechSupportEstimates{});
    _page->SetItem({.Item = _knife, .ReformSlotIndex = 0});
    RunFrames(1);
    const auto& tags = _page->Effects().Tags();
    ASSERT_EQ(tags.Count(), 2);
    EXPECT_EQ(tags[0]->TagId, "sharp");
    EXPECT_EQ(tags[0]->AfterText(), "") << "The page leaves the after column empty";
    EXPECT_FALSE(_page->Effects().ShowsMaterials());
}

TEST_F(TechSupportPage, AnEstimateShowsNewLevelsAndAtLeastThreeMaterialRows) {
    Estimate({{"sharp", 4}});
    _page->SetItem({.Item = _knife, .ReformSlotIndex = 0});
    RunFrames(1);
    const auto& tags = _page->Effects().Tags();
    ASSERT_EQ(tags.Count(), 2);
    EXPECT_EQ(tags[0]->AfterLevel(), 4);
    EXPECT_EQ(tags[1]->AfterLevel(), 0) << "A tag that the estimate lacks is shown at level 0";
    EXPECT_TRUE(_page->Effects().ShowsMaterials());
    // The knife counts as held in its own place though the bag holds no stones: two rows and one empty.
    EXPECT_THAT(MaterialCounts(), testing::ElementsAre("<em>1</em> / 1", "[c=ui_red]0[-] / 2", ""));
}

TEST_F(TechSupportPage, TheMaterialsBoxHoldsItsLastRow) {
    Estimate({{"sharp", 4}});
    _page->SetItem({.Item = _knife, .ReformSlotIndex = 0});
    RunFrames(1);
    const auto& effects = _page->Effects();
    // The layout is forced here so that the corners read below are those of the rows in their
    // places.
    effects.GetNode()->Get<QWidgetScrollView>()->UpdateLayout(true);
    ASSERT_GE(effects.Materials().Count(), 2);
    // Row 1 is the last that names a material; the blank row after it is left out of the check.
    const UIWidget& lastRow = *effects.Materials()[1]->Widget();
    // The list's margins between the rows count too: without them the last row's foot hung below the box.
    const auto row = lastRow.WorldCorners();
    // Corner 0 is at the foot and corner 1 at the top, so their distance divided by the height in
    // pixels is the size of one pixel in world units. Half a pixel of slack below takes up
    // rounding.
    const float pixel = (row[1].y - row[0].y) / static_cast<float>(lastRow.Height());
    EXPECT_LE(effects.MaterialsBackground().WorldCorners()[0].y, row[0].y + pixel / 2);
}

TEST_F(TechSupportPage, WarnsOfEachTagThatTheEstimateLowers) {
    // Against the present 2 and 3, sharp at 5 is a rise and gives no warning, while sturdy at 1 is
    // a fall and does.
    Estimate({{"sharp", 5}, {"sturdy", 1}});
    _page->SetItem({.Item = _knife, .ReformSlotIndex = 0});
    auto warnings = _page->GetReformWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].first, "<tag>sturdy</tag>");

    Estimate({{"sturdy", 3}});
    // SetItem is not called again: the warnings are worked out from the estimate held at the
    // moment of the call.
    warnings = _page->GetReformWarnings();
    ASSERT_EQ(warnings.size(), 1u) << "The sharpness falls to 0 without an entry; the sturdiness stays";
    EXPECT_EQ(warnings[0].first, "<tag>sharp</tag>");
}

TEST_F(TechSupportPage, ASwitchedOffEstimateKeepsItsButtonDisabledAndOpensNothing) {
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = "shutdown.tech_support.request_estimate.disable", .Value = true});
    Connections::Frontend().Handle(Messages::TechSupportEstimates{});
    _page->SetItem({.Item = _knife, .ReformSlotIndex = 0});
    RunFrames(1);
    auto& issue = *_page->GetNode()->Find("Upper/Estimate/Issue")->Get<SelectableButton>();
    EXPECT_TRUE(issue.IsDisabled());
    EXPECT_FALSE(_page->GetNode()->Find("Upper/Reform/Remove")->Get<SelectableButton>()->IsDisabled());
    // The event is raised directly, without a pointer press, so this reaches what is attached to
    // the button although it is disabled. The popup must stay shut on this path too.
    issue.Clicked.Raise();
    RunFrames(2);
    const auto* popup = UIManager::Popup()->FindTooltip<UI::Popup::TechSupportEstimatePopup>();
    EXPECT_TRUE(!popup || !popup->IsVisible()) << "the maintenance notice stands in for the popup";
    // The option lives in a singleton and would stay on for later tests in the same process. The
    // checks above are EXPECTs, which do not leave the test, so this line is reached even when one
    // of them fails.
    OptionSystem::Instance()->SetValue(
        Messages::BoolOption{.Key = "shutdown.tech_support.request_estimate.disable", .Value = false});
}

TEST_F(TechSupportPage, EachLockRaisesThePriceAndLockingEveryTagLeavesNothingToAsk) {
    Connections::Frontend().Handle(Messages::TechSupportEstimates{});
    auto& popup = *Ref(UIManager::Popup()->Tooltip<UI::Popup::TechSupportEstimatePopup>());
    popup.Set(_page->PropKey, {.Item = _knife, .ReformSlotIndex = 0});
    popup.Show();
    RunFrames(3);
    ASSERT_EQ(popup.State(), UI::Popup::TechSupportEstimatePopup::WorkState::Idle);
    ASSERT_EQ(popup.Rows().Count(), 2);
    // Kept as a copy because the popup rewrites the text with each lock. The amounts are not fixed
    // here, only that one lock changes them.
    const std::string open = popup.TotalCostText();
    EXPECT_FALSE(open.empty());
    popup.Rows()[0]->LockButtonClicked.Raise(*popup.Rows()[0]);
    const std::string oneLocked = popup.TotalCostText();
    EXPECT_TRUE(popup.Rows()[0]->IsLocked());
    EXPECT_NE(oneLocked, open) << "the price counts the locks";
    EXPECT_FALSE(popup.IssueButton().IsDisabled());
    popup.Rows()[1]->LockButtonClicked.Raise(*popup.Rows()[1]);
    EXPECT_EQ(popup.TotalCostText(), "");
    EXPECT_TRUE(popup.IssueButton().IsDisabled());
    // The same event a second time takes the lock off. The price must return to that of a single
    // lock, which shows that it follows the locks now set and is not added up from press to press.
    popup.Rows()[1]->LockButtonClicked.Raise(*popup.Rows()[1]);
    EXPECT_EQ(popup.TotalCostText(), oneLocked);
}

// Asking again drops the estimate held: the question warns when that estimate raises a tag above its present level. A
// request that fails closes the popup, and the page shows what it holds.
TEST_F(TechSupportPage, AskingAgainWarnsOfABetterEstimateAndAFailedRequestClosesThePopup) {
    // The wallet gets enough pieces that the press leads to the question about the old estimate,
    // and not to an offer to buy pieces.
    Connections::Frontend().Handle(
        Messages::WalletUpdated{.Wallet = {.PaidBalances = {{Shared::Economy::Currency::RPiece, 100}}}});
    // Joins the texts of the box's labels, with a line break after each, so that a sentence is
    // found whichever label holds it. The warning sought below ends in a line break itself.
    const auto question = [] {
        std::string shown;
        for (UILabel* label : UIManager::GetMessageBox()->GetNode()->GetAllInChildren<UILabel>())
            shown += label->GetText() + "\n";
        return shown;
    };
    const std::string warning =
        L10N::T::_("[B82E2EFF]삭제[-]될 견적서에 현재보다 [B82E2EFF]높은 레벨의 속성[-]이 존재합니다.\n");
    auto& popup = *Ref(UIManager::Popup()->Tooltip<UI::Popup::TechSupportEstimatePopup>());
    // The first estimate raises sharp from 2 to 5 and so warns, although sturdy falls. The second
    // lowers sharp to 1 and leaves sturdy at 3, and an equal level is not a better one. Their
    // order matters: only the second pass sends the request whose failure closes the popup.
    for (const auto& [tags, warns] : {std::pair{std::vector<Messages::Tag>{{"sharp", 5}, {"sturdy", 1}}, true},
                                      std::pair{std::vector<Messages::Tag>{{"sharp", 1}, {"sturdy", 3}}, false}}) {
        Estimate(tags);
        popup.Set(_page->PropKey, {.Item = _knife, .ReformSlotIndex = 0});
        popup.Show();
        RunFrames(3);
        ASSERT_EQ(popup.State(), UI::Popup::TechSupportEstimatePopup::WorkState::Idle);
        popup.IssueButton().Clicked.Raise();
        RunFrames(2);
        ASSERT_TRUE(UIManager::GetMessageBox()->IsShow()) << "a question, not the charge of pieces";
        EXPECT_EQ(question().find(warning) != std::string::npos, warns) << question();
        // This notice comes in both passes, since an estimate is held in both; only the warning
        // depends on its levels.
        EXPECT_NE(question().find(L10N::T::_("<alert_icon/> 이전 견적서는 삭제됩니다.")), std::string::npos);
        if (warns) {
            // Hiding the box answers nothing, so no request goes out and the popup can be set up
            // again for the second pass.
            UIManager::GetMessageBox()->Hide();
            RunFrames(2);
            continue;
        }
        // Offline, nothing answers: the request fails at once.
        UIManager::GetMessageBox()->ClickOkButton();
        RunFrames(3);
        EXPECT_FALSE(popup.IsVisible()) << "a failed request closes the popup";
        EXPECT_EQ(popup.State(), UI::Popup::TechSupportEstimatePopup::WorkState::Hidden);
    }
}

} // namespace
} // namespace Tarvish
