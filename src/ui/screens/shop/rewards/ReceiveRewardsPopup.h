// The one popup through which every feature tells the player what was received. Features build an Argument with the
// entry builders below and queue it; the popup shows one argument at a time, in the order queued, and closing it
// shows the next in place. It waits while the screen that holds it is hidden.
//
//     ReceiveRewardsPopup::Queue().ShowRewardInfo(L10N::T::_("우편 받기"), L10N::T::_("확인"), sound, false, reward);
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Economy.h"
#include "core/shared/Faction.h"
#include "core/shared/Memo.h"
#include "core/values/ItemColor.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

struct Money;
class QScrollView;
class SelectableButton;
class TweenerPlayer;
class UIBase;
class UILabel;
class UIWidget;
class WarpAcceleratorRewardWidget;

namespace Messages {
struct AcceptedSupportRewards;
struct Item;
struct ItemSupportReward;
struct OpenRewardBoxEffect;
struct PetTaskFinishedEffect;
struct PioneerGradeUpEffect;
struct QuestRewardResults;
struct RewardInfo;
struct RewardItem;
struct Rewarded;
struct Skill;
} // namespace Messages

namespace Yaml {
struct ContentDescription;
struct WarpRushReward;
} // namespace Yaml

namespace Logic::Shop {
class Commodity;
}
namespace Logic::LearningGuide {
class Advice;
}

class ReceiveRewardsPopup : public TooltipBase {
    COMPONENT(ReceiveRewardsPopup, TooltipBase)

public:
    /// One reward entry of the list.
    struct ItemArgument {
        /// The kind of the entry ("아이템", "경험치" ...), or the whole text of an entry without a sub title.
        std::string Title;
        std::string SubTitle;
        /// Below 1 it is not shown. Amounts of money are kept whole, however large.
        int64_t Amount = 0;
        /// A sprite of the atlas, or an item icon when colours or colour tables are given.
        std::string Icon;
        ItemColor IconColor;
        std::string IconRTable;
        std::string IconGTable;
        std::string IconBTable;
        /// The small text at the icon's corner.
        std::string Sup;
        bool GoodEffect = false;
        /// Listed first, with the bonus marker.
        bool IsBonus = false;
        /// The item behind an item entry, for callers that show its details.
        std::optional<std::pair<std::string, int>> ItemPrototype;

        /// The second line; empty for a one-line entry.
        std::string GetSubText() const;
    };
    using ItemList = std::shared_ptr<std::vector<ItemArgument>>;

    /// What one showing says. It is copied into the queue; the entry list is shared.
    struct Argument {
        std::string Title;
        ItemList Items;
        std::optional<Messages::WarpAcceleratorInfo> WarpAccelerator;
        /// Empty hides the button row.
        std::string Button;
        /// Empty hides the caption box.
        std::string Caption;
        bool EffectOn = false;
        /// A sound event played when the argument shows; empty plays none.
        std::string Sound;
        /// Run when the player confirms with the button.
        Callback<> Clicked;
    };

    /// The scene's popup, as it is; queueing on it never interrupts what it shows. Null without a popup holder.
    static ReceiveRewardsPopup* Queue();

    void AddQueue(Argument argument);
    void Hide() override;
    /// Sets the heading outside the queue.
    void SetTitle(const std::string& text);
    int QueuedCount() const { return static_cast<int>(_queue.size()); }

    bool DragLock() const override { return true; }
    void SetDragLock(bool) override {}

    // Entry builders: each appends to the list, and most take the flag that becomes the entry's IsBonus.
    static void AddItemWidget(std::vector<ItemArgument>& list, const std::string& prototypeId, std::optional<int> level,
                              int count, bool isBonus);
    static void AddItemWidget(std::vector<ItemArgument>& list, const std::string& prototypeId, std::optional<int> level,
                              int count, const std::string& name, const std::optional<std::string>& colorR,
                              const std::optional<std::string>& colorG, const std::optional<std::string>& colorB,
                              bool isBonus);
    static void AddRewardItem(std::vector<ItemArgument>& list, const Messages::RewardItem& item, bool isBonus);
    static void AddTitle(std::vector<ItemArgument>& list, const std::string& titleId, bool isBonus);
    static void AddSkill(std::vector<ItemArgument>& list, const Messages::Skill& skill, bool isBonus);
    static void AddCurrency(std::vector<ItemArgument>& list, Shared::Economy::Currency currency, int64_t amount,
                            bool isBonus);
    static void AddSkillPoint(std::vector<ItemArgument>& list, std::optional<int> points, bool isBonus);
    static void AddExp(std::vector<ItemArgument>& list, std::optional<int> exp, bool isBonus);
    static void AddPetExp(std::vector<ItemArgument>& list, std::optional<int> exp, bool isBonus);
    static void AddFactionGradePoint(std::vector<ItemArgument>& list, Shared::Faction::FactionType faction, int points,
                                     bool isBonus);
    static void AddVoucher(std::vector<ItemArgument>& list, const std::string& voucherId, int count, bool isBonus);
    static void AddAbilities(std::vector<ItemArgument>& list,
                             const std::optional<OrderedMap<Shared::Ability::Basic, int>>& abilities, bool isBonus);
    static void AddBlueprint(std::vector<ItemArgument>& list, const std::string& blueprintId, bool isBonus);
    static void AddRecipe(std::vector<ItemArgument>& list, const std::string& recipeId, bool isBonus);
    static void AddMemos(std::vector<ItemArgument>& list,
                         const std::vector<std::pair<Shared::Memo::MemoType, int>>& memos);
    static void AddEstateSize(std::vector<ItemArgument>& list, std::optional<int> size, bool isBonus);
    static void AddSupportItemReward(std::vector<ItemArgument>& list, const Messages::ItemSupportReward& reward,
                                     bool isBonus);
    static void AddSupportRewards(std::vector<ItemArgument>& list,
                                  const std::vector<Messages::ItemSupportReward>& items,
                                  const std::vector<Money>& moneys, bool isBonus);
    static void AddCommodityPreview(std::vector<ItemArgument>& list, const Yaml::ContentDescription* description);
    /// Every part of a reward, in the fixed order; random items always as bonuses.
    static void AddRewardedItems(std::vector<ItemArgument>& list, const Messages::RewardInfo& reward, bool isBonus);

    // Popup entries: each builds one argument and queues it.
    void ShowRecipeBonusInfo(const std::string& recipeId, std::optional<int> level);
    void ShowQuestRewarded(const Messages::QuestRewardResults& results);
    /// A learning-guide subject's reward: as a preview, or with a button and the effect while it is being claimed.
    void ShowAdviceReward(const Logic::LearningGuide::Advice& advice, bool isRewarded);
    /// A shop commodity's contents; nothing for none.
    void ShowCommodityRewarded(const Logic::Shop::Commodity* commodity);
    void ShowAcceptedSupportRewards(const Messages::AcceptedSupportRewards& rewards);
    void ShowMissionRewarded(const Messages::Rewarded& rewarded, const Messages::Rewarded* bonus);
    void ShowRewardInfo(const std::string& title, const std::string& button, const std::string& sound, bool effectOn,
                        const Messages::RewardInfo& reward, Callback<> clicked = {});
    void ShowWarpAcceleratorRewardInfo(const std::string& title, const std::string& button, const std::string& sound,
                                       bool effectOn, const Messages::RewardInfo& reward,
                                       const Messages::WarpAcceleratorInfo& accelerator, Callback<> clicked = {});
    void ShowPetTaskFinished(const Messages::PetTaskFinishedEffect& effect, const Messages::RewardInfo& reward);
    void ShowWarpRushRewardItemReceived(const std::string& title, const Yaml::WarpRushReward* reward);
    void ShowPioneerGradeUp(const Messages::PioneerGradeUpEffect& effect, const Messages::RewardInfo& reward);
    void ShowOpenRewardBox(const Messages::OpenRewardBoxEffect& effect, const Messages::RewardInfo& reward);
    void ShowReactingPropRewardItems(const std::vector<Messages::Item>& items);

    static constexpr const char* QuestSound = "ui_menu_quest_recieve";

private:
    /// Whether it took care of the popup: it waits for a hidden screen, or showed the next argument.
    bool ShowNextInQueue();
    void ShowArgument(const Argument& argument);
    void FillEntries(const ItemList& items);
    void Confirm();
    /// The length of the listed entries with their margins and paddings.
    float EntriesLength() const;

    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override;
    ShortcutButton GetConfirmButton() const override { return {_button.Get()}; }

    Ref<TweenerPlayer> _showTweener;
    Link<UILabel> _rewardTitle;
    Link<WarpAcceleratorRewardWidget> _warpAcceleratorRewardWidget;
    Link<UIWidget> _scrollWidget;
    Link<QScrollView> _scrollView;
    Link<UIWidget> _captionWidget;
    Link<UILabel> _captionLabel;
    Link<UIWidget> _bottomWidget;
    Link<SelectableButton> _button;
    Ref<TweenerPlayer> _rewardedEffect;
    RectLayout _layout;

    std::deque<Argument> _queue;
    Ref<UIBase> _parent;
    Callback<> _clicked;
    bool _reset = true;
};

} // namespace Tarvish
