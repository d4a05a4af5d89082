// The question to block a player, or to lift the block, answers with the word for what it does, in every language.
#include "ui/screens/social/BlockPopup.h"
#include "actors/player/PlayerInfo.h"
#include "core/text/LocalizeSystem.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/social/SocialSystem.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(BlockPopup, ItsButtonBlocksOrUnblocksAndNeverUnequips) {
    LocalizeSystem::SetLocale("en_US");
    Node& node = *Templates::Instantiate("Popup/BlockPopup");
    Testing::RunFrames(1);
    SocialSystem::Instance()->SetSocial(Messages::Social{.BlockedEntityIds = {"oskar"}});
    auto& popup = *node.Get<BlockPopup>();
    const auto caption = [&](const std::string& id) {
        auto player = std::make_shared<PlayerInfo>();
        player->Set({.EntityId = id, .Name = "Oskar"});
        popup.Set(player, {});
        popup.Refresh();
        return node.FindDescendant("Yes")->Get<SelectableButton>()->GetText();
    };
    EXPECT_EQ(caption("oskar"), "Unblock") << "a block is lifted, not a piece of clothing taken off";
    EXPECT_EQ(caption("mira"), "Block");
}

} // namespace
} // namespace Tarvish
