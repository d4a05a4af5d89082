/*
 * Shows an item either as a model on a preview figure or as a tinted icon, with its name and
 * estimate labels. SetModel picks the form and remembers it in _modelPath or _iconSprite, of which
 * at most one is set; SetColor stores the colour and UpdateColor applies it to that form. The
 * figure arrives later through a callback, which applies the stored colour again.
 */
#include "ui/screens/dye/DyeResultWidget.h"

#include "actors/model/costume/CharacterCostume.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/crafting/Crafting.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(DyeResultWidget, _modelTexture, _iconTexture, _nameLabel, _successRatioLabel, _durabilityLabel,
                 _modifiableCountLabel);

void DyeResultWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    ResetEstimate();
}

void DyeResultWidget::SetModel(const ItemData& item) {
    Init();
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    const std::optional<std::string> model = ItemUtil::GetModel(&item, me && me->IsMale());
    // Set before the early returns below, since items that share a model or an icon can still
    // differ in name or level.
    _nameLabel->SetText(L10N::T::_("{0} [size=22]{1:lv:}[/size]", item.Name, item.Level));
    if (!model || model->empty()) {
        // The same icon is already up, so the estimate is left alone. Otherwise Reset must come
        // before the assignment, because it clears _iconSprite.
        if (_iconSprite == item.Icon.Main) return;
        Reset();
        // Only remembers the icon; it is drawn by UpdateColor, so a SetColor has to follow for it
        // to appear.
        _iconSprite = item.Icon.Main;
        _iconTexture->GetNode()->SetActive(true);
        _modelTexture->GetNode()->SetActive(false);
        return;
    }
    if (_modelPath == *model) return;
    Reset();
    _modelPath = *model;
    _iconTexture->GetNode()->SetActive(false);
    _modelTexture->GetNode()->SetActive(true);
    // This and _costumeType are filled in before the preview is requested, because UpdateColor
    // needs them as soon as the callback runs.
    _isEquipments = item.GetStringAttribute("weapon_framework") != nullptr;
    _costumeType = static_cast<int>(CharacterCostume::GetCostumeType(*model));
    ItemUtil::SetPreview(&item, _modelTexture.Get(), {this, [this](Node* figure) {
                                                          _previewModel =
                                                              figure ? figure->Get<PlayerBehavior>() : nullptr;
                                                          // A colour set while the figure was loading was only
                                                          // stored, so it is applied now.
                                                          UpdateColor();
                                                      }});
}

// Reset leaves both _modelPath and _iconSprite empty. So UpdateColor won't paint over the unknown
// icon, and the next SetModel can't take its early return.
void DyeResultWidget::SetUnknownModel() {
    Init();
    Reset();
    _nameLabel->SetText(std::string());
    _modelTexture->GetNode()->SetActive(false);
    _iconTexture->GetNode()->SetActive(true);
    _iconTexture->SetIcon(std::string(ItemIcon::Unknown));
}

void DyeResultWidget::SetColor(const ItemColor& color) {
    _color = color;
    UpdateColor();
}

void DyeResultWidget::UpdateColor() {
    if (_modelPath) {
        // The figure hasn't come yet; the callback in SetModel calls this again.
        if (!_previewModel) return;
        if (_isEquipments)
            _previewModel->ChangeEquipmentColor(_color);
        else
            _previewModel->ChangeCostumeColor(static_cast<CostumeType>(_costumeType), _color);
    } else if (_iconSprite) {
        _iconTexture->SetIcon(*_iconSprite, _color);
    }
}

void DyeResultWidget::SetEstimate(const std::optional<Messages::CraftEstimation>& estimate) {
    // No estimate leaves the labels as they are; clearing them is up to ResetEstimate.
    if (!estimate) return;
    _successRatioLabel->SetText(L10N::T::_("성공 확률 {0:P0}", estimate->SuccessRate));
    _durabilityLabel->SetText(L10N::T::_("내구도 {0:0.#} ~ {1:0.#}", estimate->Durability.x, estimate->Durability.y));
    _modifiableCountLabel->SetText(L10N::T::_("남은 개조 횟수 {0}", estimate->ModifiableCount));
}

void DyeResultWidget::ResetEstimate() {
    _successRatioLabel->SetText(std::string());
    _durabilityLabel->SetText(std::string());
    _modifiableCountLabel->SetText(std::string());
}

void DyeResultWidget::Reset() {
    _modelPath.reset();
    _iconSprite.reset();
    _previewModel = nullptr;
    _modelTexture->Clear();
    ResetEstimate();
}

} // namespace Tarvish
