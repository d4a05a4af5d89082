/*
 * Tells the player which faction level opens a page and previews what its offers can give. Set
 * writes the two texts, gathers the distinct rewards of the offers into icons, asks GridPositions
 * where they go, and then sizes the container from the row count. The labels are placed last
 * because their distance from the centre depends on that height.
 */
#include "ui/screens/factions/FactionSupportRequestLockWidget.h"

#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/scene/Node.h"
#include "logic/items/ItemData.h"
#include "ui/screens/factions/FactionSupportRequestWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestLockWidget, _mainLabel, _subLabel, _rewardsContainer, _rewardList);

using L10N::T::_;

// Positions are icon centres around the origin, with y falling from the top row down. Five 72 by
// 72 icons in a width of 300 have a pitch of 82, so three fit in a row and two rows result. The
// first row sits at y 41 with x -82, 0 and 82, the second at y -41 with x -41 and 41.
std::vector<Vector2> FactionSupportRequestLockWidget::GridPositions(int count, float width, Vector2 iconSize,
                                                                    int& rows) {
    std::vector<Vector2> positions;
    const float pitchX = iconSize.x + IconGap;
    const float pitchY = iconSize.y + IconGap;
    // The last icon in a row needs no gap after it, hence the gap added to the width. At least one
    // icon goes in a row however narrow the panel, which also keeps the division below valid.
    const int perRow = std::max(1, static_cast<int>(std::floor((width + IconGap) / pitchX)));
    rows = count > 0 ? (count + perRow - 1) / perRow : 0;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(perRow, count - perRow * row);
        const float y = static_cast<float>(rows - 1) * pitchY / 2 - static_cast<float>(row) * pitchY;
        for (int column = 0; column < inRow; ++column)
            positions.emplace_back(-static_cast<float>(inRow - 1) * pitchX / 2 + static_cast<float>(column) * pitchX,
                                   y);
    }
    return positions;
}

void FactionSupportRequestLockWidget::Set(Shared::Faction::FactionType type, int level,
                                          const std::vector<Messages::SupportRequest>& requests) {
    const Yaml::Faction* row = Yaml::Factions::Get(type);
    std::string sub = _("위 목록의 물품을 지원 요청할 수 있습니다.");
    // The faction's own help text, when it has one, goes on a second line.
    if (row && !row->HelpText.ToString().empty()) sub = L10N::T::Format("{0}\n{1}", sub, std::string(row->HelpText));
    _subLabel->SetText(sub);

    const auto* panel = GetNode()->Get<UIWidget>();
    const int labelWidth = (panel ? static_cast<int>(panel->LocalSize().x) : 0) - LabelInset;
    _mainLabel->SetWidth(labelWidth);
    _subLabel->SetWidth(labelWidth);
    _mainLabel->SetText(
        _("{0:와}의 우호도를 쌓으면 {1}단계 지원 요청이 가능합니다!", row ? std::string(row->Name) : "", level));

    // Every item once, by prototype, then every currency once.
    std::vector<const Messages::Item*> items;
    // Both lists keep first-seen order, with certain rewards ahead of random ones within each
    // offer. The item pointers refer into requests and are used up before Set returns.
    std::vector<Shared::Economy::Currency> currencies;
    for (const Messages::SupportRequest& request : requests)
        for (const Messages::SupportRewards* rewards : {&request.Rewards, &request.RandomRewards}) {
            for (const Messages::ItemSupportReward& reward : rewards->Items)
                if (std::ranges::none_of(
                        items, [&](const Messages::Item* item) { return item->Prototype == reward.Item.Prototype; }))
                    items.push_back(&reward.Item);
            for (const Money& money : rewards->Moneys)
                if (std::ranges::find(currencies, money.Currency) == currencies.end())
                    currencies.push_back(money.Currency);
        }
    _rewardList.BeginLoad();
    // One icon can stand for several offers with different amounts, so zero is passed as the
    // amount.
    for (const Messages::Item* item : items)
        _rewardList.GetNext()->ItemIconWidget::Set(std::make_shared<ItemData>(*item), 0);
    for (const auto currency : currencies) _rewardList.GetNext()->ItemIconWidget::Set(Money{0, currency});
    _rewardList.EndLoad();

    const auto* base = _rewardList.BaseObject ? _rewardList.BaseObject->GetNode()->Get<UIWidget>() : nullptr;
    const Vector2 iconSize = base ? base->LocalSize() : Vector2(72, 72);
    int rows = 0;
    const auto positions = GridPositions(_rewardList.Count(), static_cast<float>(labelWidth), iconSize, rows);
    for (int index = 0; index < _rewardList.Count(); ++index)
        _rewardList[index]->GetNode()->SetLocalPosition({positions[index].x, positions[index].y, 0});
    // Two rows of 72 give 144 + 10 + 40 = 194. With no rewards the height is the padding alone.
    const int height = static_cast<int>(iconSize.y) * rows + std::max(0, rows - 1) * IconGap + ContainerPadding;
    _rewardsContainer->SetDimensions(labelWidth, height);
    const float top = static_cast<float>(height) / 2;
    // The upper label is held by its bottom edge and the lower one by its top, so longer texts
    // grow away from the icons.
    _mainLabel->SetPivot(Pivot::Bottom);
    _mainLabel->GetNode()->SetLocalPosition({0, top + LabelDistance, 0});
    _subLabel->SetPivot(Pivot::Top);
    _subLabel->GetNode()->SetLocalPosition({0, -top - LabelDistance, 0});
}

} // namespace Tarvish::UI
