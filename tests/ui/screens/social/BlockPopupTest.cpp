// The question to block a player, or to lift the block, answers with the word for what it does, in every language,
// and shows its warning only where there is something to warn of.
#include "ui/screens/social/BlockPopup.h"
#include "actors/player/PlayerInfo.h"
#include "core/text/LocalizeSystem.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/social/SocialSystem.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(BlockPopup, AnswersWithTheWordForWhatItDoesAndWarnsOnlyOfABlock) {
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
    const int lifting = node.Get<UIWidget>()->Height();
    EXPECT_EQ(caption("mira"), "Block");
    const int warned = node.Get<UIWidget>()->Height();
    const int warning = node.FindDescendant("Warning")->Get<UIWidget>()->Height();
    EXPECT_EQ(warned - lifting, warning + 8) << "lifting a block warns of nothing, and leaves no gap for it";
    EXPECT_EQ(caption("oskar"), "Unblock");
    EXPECT_EQ(node.Get<UIWidget>()->Height(), lifting) << "asked again, the card is as high as before";
}

} // namespace
} // namespace Tarvish
