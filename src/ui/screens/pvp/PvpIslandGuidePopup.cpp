/*
 * Pours a fixed table of titles and descriptions into the item widgets that the scroll view
 * already holds. Each item sizes itself to its text, after which the view lays the items out
 * again.
 */
#include "ui/screens/pvp/PvpIslandGuidePopup.h"

#include "core/text/L10N.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <array>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandGuideItem, Title, Description, DescriptionWidget);
DEFINE_COMPONENT(PvpIslandGuidePopup, _itemPool);

namespace {

// These are the keys for L10N, looked up only as the popup is filled.
constexpr std::array<std::pair<const char*, const char*>, 4> Guide{{
    {"난투섬",
     "플레이어끼리의 전투가 가능한 섬입니다.\n위원회의 스파이로 의심되는 다른 개척자들을 처치하고 최후의 1인이 될 "
     "때까지 생존하세요."},
    {"난투섬의 날씨",
     "난투섬의 날씨는 위원회의 실험으로 인해 불안정한 상태입니다.\n날씨는 시간의 흐름에 따라 안개, 비, 폭풍우의 순서로 "
     "변화합니다.\n\n<em>안개</em>\n전투모드에 진입할 수 없습니다. 장비를 정비하고 음식을 "
     "섭취하세요.\n\n<em>비</em>\n전투 "
     "모드로 변경되며 사망할 때까지 전투 모드를 해제할 수 없습니다.\n아이템 확인 및 사용 또한 "
     "불가능합니다.\n\n<em>폭풍우</"
     "em>\n지속적으로 건강이 감소합니다."},
    {"폭풍우 대피소", "난투섬에 지도에 표시되어 있는 유일한 건물로 내부로 진입 시 폭풍우 효과를 막을 수 있습니다."},
    {"저체온증",
     "폭풍우 이후로 더 오랜 시간이 경과하면 저체온증 상태가 됩니다.\n저체온증은 건강을 감소시키고, 대피소를 통해 "
     "막을 수 없습니다."},
}};

} // namespace

// The texts go in before anything is measured, since the heights come from their printed sizes. A
// description 100 high and a title 30 high give 100 + 48 = 148 for the description and 148 + 30 +
// 24 = 202 for the item.
void PvpIslandGuideItem::Set(const std::string& title, const std::string& description) {
    Title->SetText(title);
    Description->SetText(description);
    DescriptionWidget->SetHeight(static_cast<int>(Description->PrintedSize().y) + 2 * Padding);
    if (auto* widget = GetNode()->Get<UIWidget>()) {
        widget->SetHeight(DescriptionWidget->GetHeight() + static_cast<int>(Title->PrintedSize().y) + Padding);
        widget->ResetAndUpdateAnchors();
    }
    DescriptionWidget->ResetAndUpdateAnchors();
}

void PvpIslandGuidePopup::FillData() {
    const auto& widgets = _itemPool->Widgets;
    // The shorter of the two lists sets the end: with three widgets the fourth text is left out.
    for (size_t index = 0; index < widgets.size() && index < Guide.size(); ++index) {
        if (auto* item = widgets[index] ? widgets[index]->GetNode()->Get<PvpIslandGuideItem>() : nullptr)
            item->Set(L10N::T::_(Guide[index].first), L10N::T::_(Guide[index].second));
    }
    // Comes after the loop because each Set may change its item's height.
    _itemPool->Reposition(true);
}

void PvpIslandGuidePopup::UpdateLayout() {
    _itemPool->Reposition(false);
}

} // namespace Tarvish
