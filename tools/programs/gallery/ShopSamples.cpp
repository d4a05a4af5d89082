// Shows the reward popup with rewards of several kinds, and the wallet.
#include "Samples.h"

#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/shop/Rewards.h"
#include "ui/screens/shop/WalletInfoPopup.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

namespace Tarvish::Gallery {
namespace {

using L10N::T::_;

// Puts every kind of reward ShowMixed needs into one message, so that a single popup has to lay
// them all out together. Items are given by prototype id, level and count alone, and the caller
// loads the data tables before it calls this.
Messages::RewardInfo MixedReward() {
    Messages::RewardInfo reward;
    reward.Exp = 1200;
    // Currency starts out empty, so emplace must come before the two lines that dereference it.
    // The TStone amount, 3'000'000'000, is above 2'147'483'647, the largest signed 32-bit value,
    // so the popup also has to show a sum that needs a wider type.
    reward.Currency.emplace();
    (*reward.Currency)[Shared::Economy::Currency::TStone] = 3'000'000'000;
    (*reward.Currency)[Shared::Economy::Currency::Gem] = 40;
    reward.Items = {{.PrototypeId = "rope", .Level = 12, .Count = 3},
                    {.PrototypeId = "plank", .Level = 5, .Count = 20}};
    reward.RandomItems = {{.PrototypeId = "seed_pumpkin", .Level = 8, .Count = 1}};
    reward.SkillPoints = 2;
    return reward;
}

void ShowMixed(ReceiveRewardsPopup& popup) {
    Yaml::Util::Loader::Load();
    popup.ShowRewardInfo(_("우편 받기"), _("확인"), "", true, MixedReward());
}

/// What a warp accelerator gave, under the phase it reached and the warp matter left to find this week.
void ShowAccelerator(ReceiveRewardsPopup& popup) {
    Yaml::Util::Loader::Load();
    Messages::RewardInfo reward;
    reward.Exp = 300;
    reward.Items = {{.PrototypeId = "plank", .Level = 5, .Count = 20}};
    popup.ShowWarpAcceleratorRewardInfo(_("워프 가속 보상"), _("확인"), "", true, reward,
                                        {.EntityId = "rift-1", .Warpaccelerator = {.CurrentPhase = 4}});
}

void ShowShort(ReceiveRewardsPopup& popup) {
    Yaml::Util::Loader::Load();
    // The list is filled through a reference first and then handed to the queued entry as a shared
    // pointer, so it can outlive this function.
    ReceiveRewardsPopup::ItemList items = std::make_shared<std::vector<ReceiveRewardsPopup::ItemArgument>>();
    ReceiveRewardsPopup::AddExp(*items, 40, false);
    popup.AddQueue({.Title = _("획득"),
                    .Items = items,
                    .Button = _("확인"),
                    .Caption = _("획득한 제작법은 기름독섬에서 확인할 수 있습니다.")});
}

// The initializer runs at program start and only registers. The inner lambdas run when a sample is
// shown. Samples of one popup share a path and are told apart by the last argument, such as
// "short".
const bool registered = [] {
    AddSample("Popup/ReceiveRewardsPopup", [](Node& node) { ShowMixed(*node.Get<ReceiveRewardsPopup>()); });
    AddSample("Popup/ReceiveRewardsPopup", [](Node& node) { ShowShort(*node.Get<ReceiveRewardsPopup>()); }, "short");
    AddSample(
        "Popup/ReceiveRewardsPopup", [](Node& node) { ShowAccelerator(*node.Get<ReceiveRewardsPopup>()); },
        "accelerator");
    AddSample("Popup/WalletInfoPopup", [](Node& node) {
        Yaml::Util::Loader::Load();
        auto& popup = *node.Get<WalletInfoPopup>();
        popup.Direction = TooltipBase::TooltipDirection::Vertical;
        popup.Show(Vector2{360, 200});
    });
    return true;
}();

} // namespace
} // namespace Tarvish::Gallery
