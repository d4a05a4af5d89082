#include "ui/screens/interaction/InteractionMenuListWidget.h"

#include "core/maths/Maths.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuListWidget, _nextArrow, _prevArrow);

namespace {

constexpr float EntryStagger = 0.05f;
constexpr float FirstEntryDelay = 0.1f;
/// The arrows stand beside the ring, a little below its centre.
constexpr float ArrowReach = 1.7f;
constexpr float ArrowDrop = 50;

} // namespace

void InteractionMenuListWidget::OnAwake() {
    _nextArrow->Clicked.Add(this, [this] { OnClickArrow(1); });
    _prevArrow->Clicked.Add(this, [this] { OnClickArrow(-1); });
}

void InteractionMenuListWidget::OnClickArrow(int step) {
    VisiblePage = std::max(VisiblePage + step, 0);
    for (const auto& menu : Menus) menu->NeedInitAnimation = true;
    Reposition(true);
}

void InteractionMenuListWidget::Reposition(bool) {
    NumberForPage();
    const int count = VisibleCountPerPage();
    int flying = 0;
    for (const auto& menu : Menus) {
        const bool shown = IsOnPage(*menu);
        menu->GetNode()->SetActive(shown);
        if (!shown) continue;
        const int slot = menu->Index % count;
        const float degrees = Maths::PositiveAngDeg(VisibleStartDegree + 360.0f / count * VisibleOrder[slot]);
        menu->MenuRadian = glm::radians(degrees);
        const bool flies = menu->NeedInitAnimation;
        PlaceAt(*menu, SlotPosition(*menu, degrees), false, flies ? flying * EntryStagger + FirstEntryDelay : 0);
        flying += flies;
    }
    _prevArrow->GetNode()->SetActive(VisiblePage >= 1);
    _prevArrow->GetNode()->SetLocalPosition({-ArrowReach * Radius, -ArrowDrop, 0});
    _nextArrow->GetNode()->SetActive(count * (VisiblePage + 1) < static_cast<int>(Menus.size()));
    _nextArrow->GetNode()->SetLocalPosition({ArrowReach * Radius, -ArrowDrop, 0});
}

} // namespace Tarvish
