#include "PopupFixture.h"

#include "engine/io/Content.h"
#include "engine/scene/Node.h"
#include "ui/screens/map/estate/EstateOwnerWidget.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Tarvish::Testing {
namespace {

using DepthEnum = TooltipBase::DepthEnum;

/// The popups that stand over the interface's layer, where a blurred interface behind them leaves them sharp. A
/// tooltip is drawn under them, so nothing in them opens one: what they explain, they say themselves. One more here is
/// a choice to make with the tooltips of its contents in mind.
const std::set<std::string> OverTheInterface = {
    "CharacterTitleSelector", "ClanResearchPopup",        "GenericSelector",
    "MissionInfoPopup",       "SimpleTextListPopup",      "StatusEffectGroupPopup",
    "TagSelectPopup",         "TechSupportEstimatePopup", "TechSupportListPopup",
};

/// The widgets that open a tooltip of their own when touched: an item's icon its details, a reward its name.
const std::set<std::string> TooltipOpeners = {
    "ItemIconWidget",         "SelectPetTaskRewardItemWidget", "MailAttachedItemWidget", "WarpRushRewardItem",
    "QuestItemWidget",        "PetMilestoneHelpItemWidget",    "CalendarNodeWidget",     "ExploreReward",
    "ItemContextPerformance",
};

/// The widgets in the popup's subtree, inactive ones too, that open a tooltip.
std::set<std::string> OpenersIn(const Node& node) {
    std::set<std::string> found;
    for (const auto& component : node.Components())
        if (TooltipOpeners.contains(std::string(component->GetType().Name())))
            found.insert(std::string(component->GetType().Name()));
    for (const Node* child : node.Children()) found.merge(OpenersIn(*child));
    return found;
}

class PopupDepths : public PopupTest {};

// A tooltip that the player opens stands over the popup it came from: the popups whose contents open one stand in a
// class under the tooltips', on the interface's layer, and only those that open none stand over it.
TEST_F(PopupDepths, OnlyPopupsThatOpenNoTooltipStandOverTheInterface) {
    StartPopups();
    std::set<std::string> over;
    for (std::string name : Content::List("Popup", ".xml")) {
        name = name.substr(name.find('/') + 1);
        name = name.substr(0, name.size() - std::string(".xml").size());
        const Node* made = UIManager::Popup()->FindPopup(name);
        const auto* popup = made ? made->Get<TooltipBase>() : nullptr;
        if (!popup || !popup->IsModal() || popup->Depth != DepthEnum::OverUI) continue;
        over.insert(name);
        EXPECT_TRUE(OpenersIn(*made).empty()) << name << " opens a tooltip that would be drawn under it";
    }
    EXPECT_EQ(over, OverTheInterface) << "a popup over the interface's layer covers the tooltips its contents open";
}

// Whose land the player walked into passes by over the screens, but under every popup, whose words it would cover.
TEST_F(PopupDepths, TheEstateOwnersBannerStandsUnderEveryPopup) {
    StartPopups();
    const Node& banner = *UIManager::Popup()->EstateOwnerWidget()->GetNode();
    const int drawnAt = Ref(banner.GetInParents<UIPanel>())->GetDepth();
    for (std::string name : Content::List("Popup", ".xml")) {
        name = name.substr(name.find('/') + 1);
        const Node* made = UIManager::Popup()->FindPopup(name.substr(0, name.size() - std::string(".xml").size()));
        const auto* popup = made ? made->Get<TooltipBase>() : nullptr;
        if (!popup || popup->Depth == DepthEnum::Floor) continue;
        EXPECT_LT(drawnAt, Ref(made->GetInParents<UIPanel>())->GetDepth()) << name;
    }
}

} // namespace
} // namespace Tarvish::Testing
