/*
 * Shows whether a product is a favourite and toggles it through the market. A click flips the mark
 * at once and blocks further clicks until the answer arrives, which then sets the mark to the
 * state reported. As the button may be bound to another product meanwhile, answers are matched
 * against _boundId.
 */
#include "ui/screens/market/MarketFavoritesButton.h"

#include "core/text/L10N.h"
#include "logic/market/MarketSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

namespace Tarvish {

DEFINE_COMPONENT(MarketFavoritesButton, _favoritesButton, _description, _descAnimation);

using L10N::T::_;

void MarketFavoritesButton::OnAwake() {
    // The handler ignores which node was pressed: a press hides the description if its animation
    // is still enabled.
    EventCamera::Pressed.Add(this, [this](Node*, bool) {
        if (IsActiveAndEnabled() && _descAnimation->IsEnabled()) HideDescription();
    });
}

void MarketFavoritesButton::HideDescription() {
    _descAnimation->SetEnabled(false);
    _description->SetAlpha(0);
}

void MarketFavoritesButton::Set(const Item& commodity, Callback<void(const Item&)> favoriteChanged) {
    auto& market = *MarketSystem::Instance();
    if (!commodity || commodity->Id.empty() || !market.IsFavoriteSystemOnline()) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    HideDescription();
    _favoritesButton->SetSelected(market.IsFavorite(commodity->Id));
    // Needed on rebinding: the answer for the previous product is dropped by its id and would not
    // lift the block.
    _blockClick = false;
    _boundId = commodity->Id;
    // The old handler captured the previous product and would toggle that one too.
    _favoritesButton->Clicked.Clear();
    _favoritesButton->Clicked.Add(this, [this, commodity, favoriteChanged] { OnClick(commodity, favoriteChanged); });
}

void MarketFavoritesButton::OnClick(const Item& commodity, const Callback<void(const Item&)>& favoriteChanged) {
    if (_blockClick) return;
    _blockClick = true;
    _favoritesButton->SetSelected(!_favoritesButton->IsSelected());
    MarketSystem::Instance()->ToggleFavorite(
        commodity->Id, {this, [this, commodity, favoriteChanged](bool success, bool added, const std::string& id) {
                            if (id != _boundId) return;
                            _blockClick = false;
                            // Set before success is checked, so a failed toggle also replaces the
                            // early flip with the reported state.
                            _favoritesButton->SetSelected(added);
                            if (!success) return;
                            _description->SetText(added
                                                      ? _("아이템이 찜 목록에 등록되었습니다. \n 내 장터 > 찜 목록에서 "
                                                          "확인 가능합니다")
                                                      : _("찜 목록 등록이 취소되었습니다."));
                            _descAnimation->ResetToBeginning();
                            _descAnimation->PlayForward();
                            // Called only after a successful toggle, with the product the click
                            // was made for.
                            favoriteChanged(commodity);
                        }});
}

} // namespace Tarvish
