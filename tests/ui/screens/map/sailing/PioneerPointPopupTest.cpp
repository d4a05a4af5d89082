#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/menu/MenuSystem.h"
#include "logic/menu/MenuType.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/sailing/PioneerGradePopups.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {

// The amplifier is bought in the shop, which only an online server answers: elsewhere the popup offers no way there.
TEST(PioneerPointPopup, OffersTheAmplifiersShopOnlyOnline) {
    Display display;
    Yaml::Util::Loader::Load();
    StartScreens({"popups/"});
    for (const ClusterMode mode : {ClusterMode::Offline, ClusterMode::Editable, ClusterMode::Online}) {
        GameManager::ClusterMode = mode;
        const bool online = mode == ClusterMode::Online;
        // Online the region decides what else hides; here only the shop's own rule is at stake.
        MenuSystem::Instance()->EnableMenu(MenuType::Shop, true, !online);
        auto* popup = UIManager::Popup()->Tooltip<PioneerPointPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Show();
        const Node* shop = popup->GetNode()->Find("Content/Amplifier/Off/Shop");
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->IsActiveSelf(), online) << "cluster mode " << int(mode);
        popup->Hide();
    }
    GameManager::ClusterMode = ClusterMode::Offline;
}

} // namespace Tarvish::Testing
