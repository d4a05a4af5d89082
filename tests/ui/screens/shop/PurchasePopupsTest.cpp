/*
 * Checks the two popups around a purchase: the confirmation before it and the notice after it.
 * Each test takes a commodity from the shop system, alters it in place to bring about the case,
 * hands it to the popup with Set, clicks the popup's buttons and reads the texts and nodes that
 * result. The altered commodity belongs to the shop system, so each test also puts back what it
 * changed.
 */
#include "app/GameManager.h"
#include "core/shared/Purchaser.h"
#include "core/text/L10N.h"
#include "data/shop/Commodities.h"
#include "data/util/Loader.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/messages/session/Options.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/shop/ShopBoughtPopup.h"
#include "ui/screens/shop/ShopBuyConfirmPopup.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using L10N::T::_;

/// The online shop, with the alarms that tell the player why a purchase cannot be made.
class PurchasePopups : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"shop/", "alarms/", "popups/"});
        GameManager::ClusterMode = ClusterMode::Online;
        // The online mode and this option are in place before CheckAvailable runs, and the shop is
        // looked up and opened after it. Keep that order when adding to the setup.
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
        ShopSystem::Instance()->CheckAvailable();
        Shop = UIManager::FindScript<ShopGroup>();
        Shop->Open();
        RunFrames(5);
        Kit = ShopSystem::Instance()->GetCommodity("settler_kit");
        ASSERT_TRUE(Kit);
    }
    void TearDown() override { GameManager::ClusterMode = ClusterMode::Offline; }

    // Matches a part of a label's text, so a message is found inside a longer one. Inactive labels
    // are passed over, since a hidden label keeps its text.
    static bool Shows(const Node& under, const std::string& text) {
        const auto labels = under.GetAllInChildren<UILabel>();
        return std::ranges::any_of(labels, [&](const UILabel* label) {
            return label->GetNode()->IsActive() && label->GetText().find(text) != std::string::npos;
        });
    }

    ShopGroup* Shop = nullptr;
    Logic::Shop::Commodity* Kit = nullptr;
};

TEST_F(PurchasePopups, ACommodityOutOfTheLevelRangeCannotBeConfirmedAndSaysWhy) {
    // The pouch as it would be for a player below its level.
    Logic::Shop::Commodity* pouch = ShopSystem::Instance()->GetCommodity("gem_pouch");
    ASSERT_TRUE(pouch);
    // Works on a copy, so the loaded record keeps its own purchase condition.
    Yaml::Commodity locked = *pouch->Data;
    locked.PurchaseCondition = Yaml::CommodityCondition{.MinLevel = 99};
    // The pouch now points to a local, so its own record must be back before the test returns. The
    // checks up to that point are EXPECTs, which do not leave the function when they fail.
    const Yaml::Commodity* own = std::exchange(pouch->Data, &locked);
    bool confirmed = false;
    auto* popup = UIManager::Popup()->Tooltip<ShopBuyConfirmPopup>();
    popup->Set(*pouch, {Forever(), [&](Logic::Shop::Commodity&) { confirmed = true; }});
    popup->Show();
    RunFrames(30);

    const auto* buy = popup->GetNode()->Find("Footer/Buy")->Get<SelectableButton>();
    EXPECT_TRUE(buy->IsDisabled());
    EXPECT_EQ(buy->GetText(), _("구매")) << "no price on a button that cannot buy";
    Click(*buy->GetNode());
    RunFrames(3);
    EXPECT_FALSE(confirmed);
    EXPECT_TRUE(popup->IsVisible()) << "the confirmation stays open";
    EXPECT_TRUE(Shows(*UIManager::Alarm()->GetNode(), _("구매할 수 없습니다.")));

    // Within the range the button names the price and confirms.
    pouch->Data = own;
    // The popup is still open, so a new Set without another Show is enough to bring its button up
    // to date. The callback did not run before, so confirmed can only become true through the
    // click below.
    popup->Set(*pouch, {Forever(), [&](Logic::Shop::Commodity&) { confirmed = true; }});
    RunFrames(2);
    EXPECT_FALSE(buy->IsDisabled());
    EXPECT_NE(buy->GetText().find("100"), std::string::npos) << buy->GetText();
    Click(*buy->GetNode());
    RunFrames(3);
    EXPECT_TRUE(confirmed);
}

TEST_F(PurchasePopups, WhatIsTakenAtOnceClosesWithoutLeadingToTheStorage) {
    auto* popup = UIManager::Popup()->Tooltip<ShopBoughtPopup>();
    Node& node = *popup->GetNode();
    const std::string caption = Kit->PurchasedCaption();
    // Turns the flag on and keeps the old value. With an old value of 1 and a flag of 4, say, the
    // kit carries 5 here, 1 in the second half and 1 at the end; an old value of 5 would give 5, 1
    // and 5.
    const int tags =
        std::exchange(Kit->SalesTag, Kit->SalesTag | static_cast<int>(Shared::Purchaser::Tags::AcceptAutomatically));
    popup->Set(*Kit, "");
    popup->Show();
    RunFrames(30);
    EXPECT_FALSE(node.Find("Content/Balance")->IsActiveSelf()) << "the kit brings neither gems nor repair pieces";
    EXPECT_FALSE(node.Find("Footer/Close")->IsActiveSelf());
    EXPECT_EQ(node.Find("Footer/Confirm")->Get<SelectableButton>()->GetText(), _("확인"));
    EXPECT_EQ(node.Find("Content/Caption")->IsActiveSelf(), !caption.empty());
    Click(*node.Find("Footer/Confirm"));
    RunFrames(30);
    EXPECT_FALSE(popup->IsVisible());
    const Node* storage = Shop->GetNode()->Find("Content/Main/Page/Purchases");
    // The storage page may not exist yet, which counts as not opened. For the same reason it is
    // looked up again after the second confirm.
    EXPECT_FALSE(storage && storage->IsActive()) << "nothing to take from the storage";

    // Anything else leads on to the storage.
    Kit->SalesTag = tags & ~static_cast<int>(Shared::Purchaser::Tags::AcceptAutomatically);
    popup->Set(*Kit, "");
    popup->Show();
    RunFrames(30);
    EXPECT_TRUE(node.Find("Footer/Close")->IsActiveSelf());
    EXPECT_TRUE(Shows(node, _("구매한 아이템은 보관함에서 확인 가능합니다.")));
    Click(*node.Find("Footer/Confirm"));
    RunFrames(30);
    storage = Shop->GetNode()->Find("Content/Main/Page/Purchases");
    EXPECT_TRUE(storage && storage->IsActive()) << "the storage opened";
    Kit->SalesTag = tags;
}

} // namespace
} // namespace Tarvish::Testing
