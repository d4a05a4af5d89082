#include "ui/screens/inventory/info/ItemInfoWidget.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/items/ItemData.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/inventory/info/ItemContextPerformance.h"
#include "ui/screens/inventory/info/ItemDetailView.h"
#include "ui/screens/inventory/info/ItemInfoView.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ItemInfoWidget, _infoView, _detailView, _infoViewBg, _detailViewBg, _detailViewBorder, _infoViewBlur,
                 _detailViewBlur, _layout);

namespace {

using L10N::T::_;

constexpr const char* StabiliseHelp = L10N::T::N_("불안정한 아이템들은 섬 간 이동시 사라져버리며, 사용이 제한됩니다. "
                                                  "안정화하려면 화물 워프홀을 통해 전송해야 합니다.");

/// Reaches down to the container under the panel, whatever the panel's own height.
void AnchorBottomTo(UIWidget& widget, Node* container) {
    widget.BottomAnchor.Target = container;
    widget.BottomAnchor.Relative = 0;
    widget.BottomAnchor.Absolute = 0;
    widget.ResetAnchors();
}

} // namespace

std::string ItemInfoWidget::DefaultWarning(const ItemData& item) {
    if (item.Unstable) return _("사용하려면 안정화 <help>{0}</help> 필요", _(StabiliseHelp));
    FormatValue::List denied;
    if (!item.Tradable) denied.emplace_back(_("거래"));
    if (!item.Dumpable()) denied.emplace_back(_("버리기"));
    return denied.empty() ? "" : _("[icon=icon_make_alert] {0:l:{}|, } 불가", FormatValue(std::move(denied)));
}

void ItemInfoWidget::Init(bool enableCraftLink, Color infoBgColor, Color detailBgColor, bool bgBlur) {
    if (std::exchange(_isInit, true)) return;
    if (infoBgColor != Colors::Clear) _infoViewBg->SetColor(infoBgColor);
    if (detailBgColor != Colors::Clear) _detailViewBg->SetColor(detailBgColor);
    _enableCraftLink = enableCraftLink;
    if (Node* container = GetNode()->Parent()) {
        AnchorBottomTo(*_detailViewBorder, container);
        AnchorBottomTo(*_detailViewBg, container);
        AnchorBottomTo(*_detailViewBlur, container);
    }
    _infoViewBlur->GetNode()->SetActive(bgBlur);
    _detailViewBlur->GetNode()->SetActive(bgBlur);
}

void ItemInfoWidget::SetItemData(std::shared_ptr<const ItemData> item, const std::string& warning) {
    CurrentItem = item;
    if (!item) return;
    if (const auto* pet = item->Pet(); pet && *pet) {
        std::string petWarning = warning;
        // Only an online server binds a pet to its reins, so only there is its survival level worth a warning.
        const bool bindable = GameManager::ClusterMode == ClusterMode::Online;
        if (petWarning.empty() && bindable && item->IsDomesticatedPet() && !item->CanImprint())
            petWarning = _("[icon=icon_make_alert] 생존 {0:lv:} 이상", item->Level);
        SetPetData(**pet, petWarning);
        // A pet that the reins hold without stats (the local server's) leaves its rows empty: the reins' own
        // details say what they are instead.
        if (!ItemContextPerformance::CarriesStats(**pet)) {
            _detailView->Set(item, _enableCraftLink);
            UnfoldHeader();
        }
        return;
    }
    const std::string shownWarning = warning.empty() ? DefaultWarning(*item) : warning;
    _infoView->Set(item, shownWarning);
    std::shared_ptr<const ItemData> detail = item;
    if (item->ContentCount() > 0 && static_cast<int>(item->GetFloatAttribute("capacity")) > 0)
        detail = std::shared_ptr<const ItemData>(item, item->GetContent(0));
    _detailView->Set(detail, _enableCraftLink);
    UnfoldHeader();
}

void ItemInfoWidget::SetPetData(const Messages::Pet& pet, const std::string& warning) {
    CurrentItem = nullptr;
    _infoView->Set(pet, warning);
    _detailView->Set(pet);
    UnfoldHeader();
}

void ItemInfoWidget::UnfoldHeader() {
    SetDetailExpandRatio(0);
    // The list's frame grew back under the header. Its clip follows now, not when next drawn, where the move of the
    // clip's centre would read as a scroll; then the contents start at its top.
    UIPanel& clip = _detailView->Panel();
    clip.UpdateAnchors();
    _detailView->UpdateViewSize();
    _detailView->UpdateLayout(true);
    _detailView->MoveTo(0, true, true);
    _detailViewOffset = _detailView->CurrentOffset();
}

void ItemInfoWidget::Open() {
    if (IsOpen) return;
    GetNode()->SetActive(true);
    IsOpen = true;
}

void ItemInfoWidget::Close() {
    CurrentItem = nullptr;
    GetNode()->SetActive(false);
    IsOpen = false;
}

void ItemInfoWidget::SetDetailExpandRatio(float ratio) {
    _detailExpandRatio = std::clamp(ratio, 0.0f, 1.0f);
    _infoView->SetExpandRatio(1 - _detailExpandRatio);
    // The list's frame follows by its anchors; laying them all out again would also put the list's scrolled panel
    // back over its clip.
    _layout->UpdateLayout();
}

void ItemInfoWidget::OnLateUpdate() {
    SyncDetailViewOffset();
}

void ItemInfoWidget::SyncDetailViewOffset() {
    const float offset = _detailView->CurrentOffset();
    if (offset == _detailViewOffset) return;
    const float ratio = _detailExpandRatio;
    const float height = _infoView->ExpandHeight();
    float used = 0;
    if (height > 0 && offset > 0 && ratio < 1) {
        used = std::min(offset, (1 - ratio) * height);
    } else if (height > 0 && offset < 0 && ratio > 0) {
        used = std::max(offset, -ratio * height);
    } else {
        _detailViewOffset = offset;
        return;
    }
    UIScrollView& scroll = _detailView->ScrollView();
    const Vector3 momentum = scroll.GetCurrentMomentum();
    SetDetailExpandRatio(ratio + used / height);
    _detailView->UpdateLayout(true);
    _detailView->MoveTo(0, true, true);
    scroll.SetCurrentMomentum(momentum);
    _detailViewOffset = 0;
}

} // namespace Tarvish
