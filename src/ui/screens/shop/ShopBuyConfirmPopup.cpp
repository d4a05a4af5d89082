/*
 * Presents a commodity, lets the player look into its contents and calls the stored callback on
 * confirmation. Set has to come first, as it stores the id and the callback that the other methods
 * rely on. The commodity is looked up by its id at each use, so one that has gone is seen as null.
 * The open preview is shared state: clicks change it, ShowPreview draws it, FillData draws it
 * again and a late pet answer is compared with it.
 */
#include "ui/screens/shop/ShopBuyConfirmPopup.h"

#include "actors/pets/PetManager.h"
#include "core/text/L10N.h"
#include "data/shop/ContentDescription.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopCommodityContentsList.h"
#include "ui/screens/shop/ShopCommodityInfoView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopBuyConfirmPopup, _mainTitleLabel, _infoWidget, _previewWidget, _itemListWidget, _cancelButton,
                 _confirmButton);

using L10N::T::_;

namespace {

constexpr float RefusalSeconds = 3;
constexpr float ItemCardSeconds = 4;

} // namespace

void ShopBuyConfirmPopup::OnAwake() {
    TooltipBase::OnAwake();
    _cancelButton->SetText(_("취소"));
    _cancelButton->Clicked.Add(this, [this] {
        // A cancel click counts only in the Show state, just as a confirmation does.
        if (State() == VisibleState::Show) Hide();
    });
    // The disabled button still has to take clicks, or Confirm could never tell the player that
    // the commodity cannot be bought.
    _confirmButton->CanClickWhenDisabled = true;
    _confirmButton->Clicked.Add(this, &ShopBuyConfirmPopup::Confirm);
    _previewWidget->Closed.Add(this, [this] { ShowPreview(nullptr); });
    _itemListWidget->Clicked.Add(this, &ShopBuyConfirmPopup::OnClickItem);
}

ShopBuyConfirmPopup::Commodity* ShopBuyConfirmPopup::Current() const {
    return ShopSystem::Instance()->GetCommodity(_commodityId);
}

void ShopBuyConfirmPopup::Set(Commodity& commodity, Callback<void(Commodity&)> confirmed) {
    _commodityId = commodity.Id;
    _confirmed = std::move(confirmed);
    // The preview points into the contents of the former commodity, so it must not be carried over
    // to the new one.
    _previewData = nullptr;
    const bool purchasable = commodity.IsPurchasable();
    _confirmButton->SetText(
        purchasable ? L10N::T::Format("{0}  [preset=round_box?{1}]", _("구매"), commodity.GetCurrencyText(false))
                    : _("구매"));
    _confirmButton->SetDisabled(!purchasable);
}

void ShopBuyConfirmPopup::Confirm() {
    // Outside the Show state a confirmation is ignored, whether it came from the button or from
    // OnTryConfirmOnModal.
    if (State() != VisibleState::Show) return;
    if (_confirmButton->IsDisabled()) {
        UIManager::SystemMsg(_("구매할 수 없습니다."), RefusalSeconds);
        return;
    }
    // The popup is hidden before the callback runs. If the commodity has gone in the meantime, the
    // popup closes and nothing is bought.
    Hide();
    if (Commodity* commodity = Current()) _confirmed(*commodity);
}

void ShopBuyConfirmPopup::FillData() {
    Commodity* commodity = Current();
    if (!commodity) return;
    _mainTitleLabel->SetText(commodity->Title());
    _infoWidget->Set(*commodity);
    const bool hasContents = !commodity->ContentDescriptions.empty();
    _itemListWidget->GetNode()->SetActive(hasContents);
    if (hasContents) _itemListWidget->Set(&commodity->ContentDescriptions);
    // Filling the popup again keeps an open preview open, and with no preview this brings the info
    // view back.
    ShowPreview(_previewData);
}

// Info view and preview share the place, so exactly one of them is active. SetPreview decides
// which, since a content may have nothing to preview.
void ShopBuyConfirmPopup::ShowPreview(const Yaml::ContentDescription* data) {
    _previewData = data;
    const bool shown = _previewWidget->SetPreview(data);
    _infoWidget->GetNode()->SetActive(!shown);
    _previewWidget->GetNode()->SetActive(shown);
    // The content is found by its address, so `data` must point into the current commodity's own
    // list. The second of three contents gives 1, while an equal copy held elsewhere would give
    // -1, the same as no preview.
    int index = -1;
    if (shown && Current()) {
        const auto& descriptions = Current()->ContentDescriptions;
        for (size_t i = 0; i < descriptions.size(); ++i) {
            if (&descriptions[i] == data) index = static_cast<int>(i);
        }
    }
    _itemListWidget->SelectItem(index);
}

void ShopBuyConfirmPopup::OnClickItem(const Yaml::ContentDescription* data) {
    // A second click on the previewed content closes its preview.
    if (data && data == _previewData) data = nullptr;
    ShowPreview(data);
    // A content that yields no item ends here, with the preview drawn by ShowPreview but no card.
    std::optional<ItemData> previewed = data ? Logic::Shop::PreviewItem(*data) : std::nullopt;
    if (!previewed) return;
    auto item = std::make_shared<ItemData>(std::move(*previewed));
    // A type of 0 means the item is no pet. A pet takes another way, because its card has to wait
    // for data that comes through a callback.
    if (const int petType = ItemUtil::GetPetEntityType(item.get()); petType != 0)
        return ShowPetCard(*data, petType, item->Level);
    if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
        card->Set(std::move(item));
        card->Show(_itemListWidget->GetNode(), {}, ItemCardSeconds);
    }
}

void ShopBuyConfirmPopup::ShowPetCard(const Yaml::ContentDescription& data, int petEntityType, int level) {
    // A pet in a package is shown as the server would make one of a good rank, without telling the rank.
    PetManager::GetPreviewPet(petEntityType, Shared::Animal::PetRank::A, level,
                              {this, [this, asked = &data](const std::optional<Messages::Pet>& pet) {
                                   // By the time of the answer the player may have chosen another
                                   // content or closed the popup, and the card is then dropped.
                                   // The captured pointer is only compared, not read, so it does
                                   // no harm if its content is gone.
                                   if (!pet || asked != _previewData || !IsVisible()) return;
                                   // The answer is const, so the rank is blanked in a copy.
                                   Messages::Pet shown = *pet;
                                   shown.Rank = Shared::Animal::PetRank::Invalid;
                                   if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
                                       card->Set(shown);
                                       card->Show(_itemListWidget->GetNode(), {}, ItemCardSeconds);
                                   }
                               }});
}

void ShopBuyConfirmPopup::UpdateLayout() {
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    const bool withList = _itemListWidget->GetNode()->IsActiveSelf();
    auto* widget = GetNode()->Get<UIWidget>();
    // Only a landscape screen with an active list gets 1000, all other cases get 700. FillData
    // switches the list on or off, so it has to run before this.
    widget->SetWidth(portrait || !withList ? NarrowWidth : WideWidth);
    UIUtility::UpdateAnchors(GetNode());
    GetNode()->SetLocalPosition({0, 0, 0});
}

} // namespace Tarvish
