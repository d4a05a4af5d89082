#include "ui/screens/shop/PurchasedPage.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/options/OptionSystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/messages/session/Options.h"
#include "net/messages/shop/Shop.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/PurchaseTabWidget.h"
#include "ui/screens/shop/PurchasedWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/ShopTabList.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Tarvish::Testing {
namespace {

class ResultsPage : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"shop/"});
        GameManager::ClusterMode = ClusterMode::Online;
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
        ShopSystem::Instance()->CheckAvailable();
        Shop = UIManager::FindScript<ShopGroup>();
        Shop->Open();
    }
    void TearDown() override { GameManager::ClusterMode = ClusterMode::Offline; }

    /// The columns in which the cards lie.
    std::set<float> Columns(int count, int cardWidth) {
        Node* card = Shop->GetNode()->Find("Results/Grid/Cards/Card");
        card->Get<UIWidget>()->SetWidth(cardWidth);
        std::vector<Messages::Purchase> results(count);
        for (int index = 0; index < count; ++index) results[index].Id = "r" + std::to_string(index);
        Shop->ShowPurchasedPage(*ShopSystem::Instance()->GetCommodity("seed_box"), results, false);
        Frame::Step(0.05);
        std::set<float> columns;
        for (Node* shown : card->Parent()->Children())
            if (shown->IsActiveSelf()) columns.insert(shown->LocalPosition().x);
        return columns;
    }

    ShopGroup* Shop = nullptr;
};

TEST_F(ResultsPage, ElevenCardsTakeFiveColumnsAndACardWiderThanTheAreaStillOne) {
    EXPECT_EQ(Columns(11, 168).size(), 5u);
    EXPECT_EQ(Columns(3, 4000).size(), 1u) << "a card wider than the grid's area still gets a column";
}

TEST(ShopStorageTab, OnAnUprightPhoneItIsAnIconAloneAndOnALyingOneItKeepsItsCaption) {
    for (const auto [width, height, simple] : {std::tuple{720, 1280, true}, std::tuple{1280, 720, false}}) {
        Platform::Install(std::make_unique<Platform_Android>());
        Display display(width, height);
        Yaml::Util::Loader::Load();
        StartScreens({"shop/"});
        GameManager::ClusterMode = ClusterMode::Online;
        OptionSystem::Instance()->SetValue(
            Messages::BoolOption{.Key = std::string(OptionSystem::ShopEnabledKey), .Value = true});
        ShopSystem::Instance()->CheckAvailable();
        ShopGroup* shop = UIManager::FindScript<ShopGroup>();
        shop->Open();
        display.Skip(0.2);
        Node* storage = shop->GetNode()->FindDescendant("Storage");
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->Get<PurchaseTabWidget>()->IsSimple(), simple) << width << "x" << height;
        EXPECT_EQ(storage->Find("Text")->IsActiveSelf(), !simple) << width << "x" << height;
        GameManager::ClusterMode = ClusterMode::Offline;
        Platform::Install(nullptr);
    }
}

} // namespace
} // namespace Tarvish::Testing
