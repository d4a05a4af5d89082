/*
 * Shows one faction's support and keeps two scrollers in step, the strip of levels and the pages
 * below it. Set chooses the faction, has Refresh fill the header and both scrollers, and notes the
 * page to start on; OnLateUpdate makes that jump and afterwards lets one scroller drive the other.
 * Both are compared by page position, the offset divided by the scroller's NodeSize, which is 0 at
 * level 1. A change in the inventory renews only the required item.
 */
#include "ui/screens/factions/FactionSupportRequestList.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "net/Connections.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/factions/FactionSupportRequestIndexList.h"
#include "ui/screens/factions/FactionSupportRequestNodeList.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestList, _factionTitleLabel, _gradeTextLabel, _pointsLabel, _labelSeparator1,
                 _periodLabel, _labelSeparator2, _gaugeUpperSprite, _requiredItemWidget, _requiredItemIcon, _indexList,
                 _nodeList, _nextArrow, _prevArrow);

using L10N::T::_;

namespace {

constexpr float TooltipSeconds = 100;
/// How far the next arrow shows before the last page, and the previous one after the first.
constexpr float NextArrowUntil = 2.1f;
constexpr float PrevArrowFrom = 0.9f;
constexpr float OverscrollShare = 0.1f;

void PlaceRightAt(UIWidget& widget, float x) {
    // The position is read before the pivot changes and written back with the new x, so a shift
    // caused by the pivot change can't remain. With the pivot on the right, x is the widget's
    // right edge.
    const Vector3 position = widget.GetNode()->LocalPosition();
    widget.SetPivot(Pivot::Right);
    widget.GetNode()->SetLocalPosition({x, position.y, position.z});
}

} // namespace

// Inside the range the position is unchanged; beyond either end the pages follow at a tenth of the
// distance. With 5 pages, 4.5 becomes 4.05 and -0.5 becomes -0.05.
float FactionSupportRequestList::PagePosition(float p, int pages) {
    const float last = static_cast<float>(pages - 1);
    if (p < 0) return p * OverscrollShare;
    if (p >= last) return (p - last) * OverscrollShare + last;
    return p;
}

void FactionSupportRequestList::Init() {
    if (std::exchange(_isInit, true)) return;
    _indexList->LevelSelected.Add(this, &FactionSupportRequestList::OnLevelSelected);
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, [this] {
        // A hidden list ignores inventory changes; Refresh counts the item again when the list is
        // next set.
        if (GetNode()->IsActive()) RefreshRequiredItem();
    });
    PointerEvents::Get(_requiredItemIcon->GetNode())->Clicked.Add(this, [this](Node*) { ShowWarningTooltip(); });
}

void FactionSupportRequestList::Set(Shared::Faction::FactionType type) {
    Init();
    _type = type;
    Refresh();
    // This must follow Refresh, which decides whether the item widget is active at all.
    if (_requiredItemWidget->GetNode()->IsActiveSelf()) ShowWarningTooltip();
    // The jump is left to OnLateUpdate. Level 3 asks for page 2, while level 0 gives -1, which
    // means no jump.
    if (const auto* faction = FactionSystem::Instance()->GetFaction(type)) _resetIndex = faction->Level - 1;
}

void FactionSupportRequestList::Refresh() {
    Init();
    auto& factions = *FactionSystem::Instance();
    const auto* faction = factions.GetFaction(_type);
    const Yaml::Faction* row = Yaml::Factions::Get(_type);
    // Without the faction or its table row, the header and both scrollers keep what they showed
    // before.
    if (!faction || !row) return;

    const std::string name = row->Name;
    const std::string icon = IconMap::Get(_type);
    const double listEndsAt = factions.SupportRequestsEndAt();
    // The delegate can run after this method has returned, so it holds copies of the name, icon
    // and end time. It builds the whole text anew on each run, so the remaining time isn't
    // appended twice.
    _factionTitleLabel->SetText(SyncString(
        SyncString::UpdateDelegate{this, [name, icon, listEndsAt](std::string& text, float& period) {
                                       text = L10N::T::Format("[icon={0}] {1}", icon, name);
                                       std::string left;
                                       // Once no time is left, the title shows only the icon and
                                       // the name.
                                       if (SyncString::UpdateRemainTimeMsg(listEndsAt, left, period) > 0)
                                           text += _(" [size=19]{0} 뒤 목록 갱신 <help>{1}</help>", left,
                                                     _("갱신시, 지원 목록이 바뀌고 요청 횟수가 초기화 됩니다."));
                                   }}));

    const int level = faction->Level;
    const std::string title =
        level >= 1 && level <= static_cast<int>(row->Titles.size()) ? std::string(row->Titles[level - 1]) : "";
    _gradeTextLabel->SetText(L10N::T::Format("[icon=faction_amity] <em>{0}</em>", title));
    int current = 0;
    int max = 0;
    faction->GetFactionGaugeValues(current, max);
    _gaugeUpperSprite->SetFillAmount(max >= 1 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
    _pointsLabel->SetText(L10N::T::Format("<em>{0}</em>/{1}", current, max));
    const bool period = faction->StartsAt() > 0 && faction->EndsAt() > 0;
    if (period) _periodLabel->SetText(SyncString::RemainTime(faction->EndsAt(), {}, "{0} 남음", 1, "min"));
    // The header is laid out after its texts are set, because the places depend on their printed
    // widths.
    LayoutHeader(period);
    RefreshRequiredItem();

    _indexList->Set(*faction);
    _nodeList->Set(*faction);
    // The strip's anchors are renewed before it is repositioned, since its padding is worked out
    // from the length of its view.
    for (UIRect* rect : _indexList->GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
    _indexList->Reposition(false, true);
    _nodeList->Reposition(false, true);
}

// Places the labels from right to left, each by the widths of those before it. With a right edge
// of 300, a gap of 10 and points 80 wide, the points end at 290, the separator at 200 and the
// grade at 190. For a grade 100 wide, the second separator then ends at 80 and the period at 70.
void FactionSupportRequestList::LayoutHeader(bool period) {
    const UIWidget* row = _pointsLabel->GetNode()->Parent()->Get<UIWidget>();
    const float right = row ? row->LocalSize().x / 2 : 0;
    const float points = _pointsLabel->PrintedSize().x;
    PlaceRightAt(*_pointsLabel, right - HeaderGap);
    PlaceRightAt(*_labelSeparator1, right - (points + 2 * HeaderGap));
    PlaceRightAt(*_gradeTextLabel, right - (points + 3 * HeaderGap));
    _periodLabel->GetNode()->SetActive(period);
    _labelSeparator2->GetNode()->SetActive(period);
    if (!period) return;
    const float second = right - (points + 2 * HeaderGap) - (_gradeTextLabel->PrintedSize().x + 2 * HeaderGap);
    PlaceRightAt(*_labelSeparator2, second);
    PlaceRightAt(*_periodLabel, second - HeaderGap);
}

void FactionSupportRequestList::RefreshRequiredItem() {
    const auto* faction = FactionSystem::Instance()->GetFaction(_type);
    const auto item = faction ? faction->GetRequiredItemForSupportRequests() : nullptr;
    // A faction that asks for no item hides the widget, and with it the tooltip that Set would
    // show.
    _requiredItemWidget->GetNode()->SetActive(item != nullptr);
    if (!item) return;
    const PrototypeEvaluator evaluator(item->PrototypeName);
    const int held = InventorySystem::Instance()->GetTaggedItemCount(&evaluator, true);
    _requiredItemIcon->Set(item, held, true);
}

void FactionSupportRequestList::ShowWarningTooltip() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(), _("교환에 사용되는 아이템입니다. 교환시 잠겨진 아이템이 사용될 수 있습니다."),
                 TooltipWidth);
    tooltip->Show(_requiredItemWidget.Get(), {0, 0}, TooltipSeconds);
}

void FactionSupportRequestList::OnLevelSelected(int level) {
    // Only the strip is sent off, to offset 3 * NodeSize for level 4. Until it arrives it counts
    // as the leader in OnLateUpdate, which brings the pages along.
    _indexList->MoveTo(static_cast<float>(level - 1) * _indexList->NodeSize(), false, true);
}

void FactionSupportRequestList::MoveTo(float page) {
    _indexList->MoveTo(page * _indexList->NodeSize(), true, false);
    _nodeList->MoveTo(PagePosition(page, _nodeList->PageCount()) * _nodeList->NodeSize(), true, false);
}

void FactionSupportRequestList::OnLateUpdate() {
    if (_resetIndex >= 0) {
        // Taking the index also clears it, so the jump happens once and later frames follow the
        // scrollers. The strip's own update is called straight after, so that the numbers are lit
        // for the new place in the same frame.
        MoveTo(static_cast<float>(std::exchange(_resetIndex, -1)));
        _indexList->OnLateUpdate();
        return;
    }
    const float stripSize = _indexList->NodeSize();
    const float pageSize = _nodeList->NodeSize();
    // Either size may still be zero, and both are divisors below.
    if (stripSize <= 0 || pageSize <= 0) return;
    const float a = _indexList->CurrentOffset();
    const float b = _nodeList->CurrentOffset();
    const bool stripDragging = _indexList->ScrollView().IsDragging();
    const bool pagesDragging = _nodeList->ScrollView().IsDragging();
    // Within half a unit of its goal a scroller counts as arrived.
    const bool stripAtGoal = std::abs(_indexList->GoalOffset() - a) < 0.5f;
    const bool pagesAtGoal = std::abs(_nodeList->GoalOffset() - b) < 0.5f;
    // A dragged strip leads first, then dragged pages. With neither dragged, the strip leads while
    // it is still moving to its goal and also when both rest; the pages lead only when the strip
    // has arrived and they haven't.
    const bool stripLeads = stripDragging || (!pagesDragging && (!stripAtGoal || pagesAtGoal));
    const float p = stripLeads ? a / stripSize : b / pageSize;
    // An unchanged position moves nothing, so a scroller at rest isn't set again each frame.
    if (p != _prevNodeOffset) {
        _prevNodeOffset = p;
        const int pages = _nodeList->PageCount();
        if (stripLeads)
            _nodeList->MoveTo(PagePosition(p, pages) * pageSize, true, false);
        else
            _indexList->MoveTo(p * stripSize, true, false);
        _nextArrow->SetAlpha(p <= static_cast<float>(pages) - NextArrowUntil ? 1.0f : 0.0f);
        _prevArrow->SetAlpha(p >= PrevArrowFrom ? 1.0f : 0.0f);
    }
    // The strip may just have been moved to follow the pages, so its numbers are lit after that
    // and not before.
    _indexList->OnLateUpdate();
}

Node* FactionSupportRequestList::GetRequestAvailableButtonTransform() {
    return _nodeList->GetRequestAvailableButtonTransform();
}

} // namespace Tarvish::UI
