/*
 * Builds the reward line by appending each part that is present with two trailing blanks, then
 * trimming the ends.
 */
#include "logic/progression/quests/QuestUtil.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "engine/base/Strings.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/shop/Rewards.h"

namespace Tarvish::Logic::Quest::Util {

std::string RewardToString(const Messages::RewardInfo& reward) {
    using L10N::T::Format;
    std::string text;
    // An absent or zero amount adds nothing. With 3 skill points and 200 experience the line reads
    // "[icon=icon_sp] 3  [icon=icon_exp] 200".
    if (reward.SkillPoints && *reward.SkillPoints > 0) text += Format("[icon=icon_sp] {0}  ", *reward.SkillPoints);
    if (reward.Exp && *reward.Exp > 0) text += Format("[icon=icon_exp] {0}  ", *reward.Exp);
    if (reward.Currency) {
        for (const auto& [currency, amount] : *reward.Currency) {
            if (amount >= 1) text += Format("{0}  ", CurrencyText::CurrencyFormat(amount, currency));
        }
    }
    if (reward.Vouchers) {
        for (const auto& voucher : *reward.Vouchers) {
            const auto* record = Yaml::Vouchers::Get(voucher.VoucherId);
            // A voucher the table does not know still shows its count, only without an icon.
            // Unlike currencies, vouchers and friendship points are not filtered by amount.
            text += Format("{0} {1:N0}  ", record ? record->GetIconText() : std::string(), voucher.Count);
        }
    }
    if (reward.FriendshipPoint) {
        for (const auto& [faction, amount] : *reward.FriendshipPoint)
            text += Format("[icon={0}] {1:N0}  ", IconMap::Get(faction), amount);
    }
    return std::string(Trimmed(text));
}

} // namespace Tarvish::Logic::Quest::Util
