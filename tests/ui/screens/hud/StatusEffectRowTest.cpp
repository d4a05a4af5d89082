#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Frame.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/status/StatusEffects.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/hud/status/StatusEffectIcon.h"
#include "ui/screens/hud/status/StatusEffectsControl.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Tarvish::Testing {
namespace {

/// The row as the HUDs lay it out: icons cloned from one anchored to the row's corner.
constexpr auto Row = R"(
<Node size="400 100">
  <Node name="Effects" size="2 40" anchor="top-left 44 -16" pivot="top-left">
    <StatusEffectsControl status-type="Player" status-effect-base="Icon" count-per-line="6" widget-resizing="true"/>
    <Node name="Icon" extends="ui/hud/status_icon" pivot="top-left" anchor="top-left"/>
  </Node>
</Node>)";

class StatusEffectRow : public GameSession {};

TEST_F(StatusEffectRow, EffectsHeldWhenTheRowStartsStandSideBySide) {
    LogIn();
    PlayerBehavior::SetLocalPlayer(&MakePlayer());
    // As at landing: the effects came with the welcome, before the HUD was made, so none of their icons flies in.
    StatusEffectSystem::Instance()->GetStatusEffects().SetStatusEffects(
        {{"hungry", "배고픔", "배가 출출하다.", "icon_se_satietylow"},
         {"thirst", "갈증", "목이 마르다.", "icon_se_waterlow"}});
    Node* root = MakeInterface(Row);
    for (int frame = 0; frame < 3; ++frame) Frame::Step(0.05);

    auto& row = *root->FindDescendant("Effects")->Get<StatusEffectsControl>();
    const std::vector<StatusEffectIcon*> icons = row.StatusEffectIcons();
    ASSERT_EQ(icons.size(), 2u);
    // Measuring an icon settles its anchors, which is where a kept anchor would put it back.
    const float first = icons[0]->BoxIn(root).Min.x, second = icons[1]->BoxIn(root).Min.x;
    EXPECT_NEAR(std::abs(second - first), icons[0]->Width(), 0.5f) << first << " and " << second;
}

} // namespace
} // namespace Tarvish::Testing
