#include "actors/structures/Artifact.h"
#include "engine/scene/Node.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/map/Cargo.h"
#include "net/messages/session/Session.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cargo/CargoWarpholeGroup.h"
#include "ui/screens/social/EngagementPopups.h"
#include "ui/screens/social/PersonalRegionAdmissionPopup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// Moves a popup's switch as the player does, telling the popup.
void Switch(TooltipBase& popup, float ratio) {
    Node* toggle = popup.GetNode()->Find("Content/Switch/Toggle");
    ASSERT_NE(toggle, nullptr);
    toggle->Get<BinaryToggleSlider>()->Set(ratio, true);
}

} // namespace

// A switch of the settings is gone with its popup by the time the server would answer: a change the server never
// heard is told to the player, who would otherwise take it as made.
TEST_F(GameSession, SwitchesAndAWarpholeTakenThatTheServerLeavesUnansweredAreTold) {
    LogIn(ClusterMode::Online);
    StartScreens({"popups/"});
    ASSERT_NE(UIManager::Popup(), nullptr);
    auto* warphole = Node::Create("Warphole")->Add<Artifact>();
    warphole->EntityId = "warphole-5";
    warphole->WorldTile = {2, 3};
    ExpectEachToldUnansweredOnce({
        {"the engagement agreement withdrawn",
         [this] {
             auto* popup = UIManager::Popup()->Tooltip<EngagementConfigPopup>();
             ASSERT_NE(popup, nullptr);
             popup->Show();
             RunFor(0.1);
             Switch(*popup, 0);
             Server->Expect<Messages::DeleteEngagementData>();
             popup->Hide();
         }},
        {"the personal island closed to visitors",
         [this] {
             auto* popup = UIManager::Popup()->Tooltip<PersonalRegionAdmissionPopup>();
             ASSERT_NE(popup, nullptr);
             popup->Set({PersonalRegionAdmissionPopup::Category::Friend});
             popup->Show();
             RunFor(0.1);
             Switch(*popup, 0);
             popup->Hide();
             EXPECT_FALSE(Server->Expect<Messages::SetPersonalRegionAdmission>().AdmissionCategories);
         }},
        {"a cargo warphole taken",
         [this, warphole] {
             CargoWarpholeGroup::StartOccupying(*warphole);
             EXPECT_EQ(Server->Expect<Messages::OccupyCargoWarphole>().EntityId, "warphole-5");
         }},
    });
}

} // namespace Tarvish::Testing
