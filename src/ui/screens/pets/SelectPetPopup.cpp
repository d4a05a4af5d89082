/*
 * Shows a list of pets in a modal popup and hands the chosen one to a callback. An opener chains
 * the setters, which mostly just store values, before the popup is shown; FillData then turns them
 * into rows and UpdateLayout sizes the box to fit. The choice lives in _selected, a copy of the
 * row's pet, and SelectPet keeps the row marks, the confirm button, the capacity text and the side
 * card in step with it. Hiding clears all of this through Reset, so each showing has to be set up
 * anew.
 */
#include "ui/screens/pets/SelectPetPopup.h"

#include "actors/pets/PetExtension.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/pets/Animals.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SelectPetItemWidget, _portraitSprite, _gradeViewer, _nameLabel, _infoLabel);
DEFINE_COMPONENT(SelectPetPopup, _titleLabel, _infoLabel, _capacityLabel, _petList, _cancelButton, _confirmButton);

using L10N::T::_;

namespace {

constexpr int MaxWidth = 600;
constexpr int MinHeight = 400;
constexpr int MarginWidth = 200;
constexpr int MarginHeight = 120;

} // namespace

void SelectPetItemWidget::Set(const Messages::Pet& pet) {
    // Keeps the whole pet, since SelectPet later matches rows by its id and copies it out as the
    // choice.
    Pet = pet;
    _portraitSprite->SetSprite(Yaml::AnimalYaml::GetPortrait(PetExtension::GetAnimalType(pet)));
    _nameLabel->SetText(PetExtension::GetPetName(pet, true));
    _infoLabel->SetText(L10N::T::Format("{0}  <bar/>  {1}", LocalizeUtil::FormatLevel(pet.Statistics.Level),
                                        _("크기 {0}", pet.Stat.Size)));
    if (_gradeViewer) {
        // One mark for each of its attributes.
        _gradeViewer->SetOptions(0.5f, true, 5).SettingBegin();
        for (const auto& [tag, level] : pet.Stat.Tags) _gradeViewer->AddTagData(tag);
        _gradeViewer->SettingEnd();
    }
}

void SelectPetPopup::OnAwake() {
    TooltipBase::OnAwake();
    _cancelButton->Clicked.Add(this, [this] { Hide(); });
    _confirmButton->Clicked.Add(this, &SelectPetPopup::OnConfirm);
    // The handler reads the id from the row at the click, so a row that Set has filled with
    // another pet picks that one.
    _petList->Nodes.Init({this, [this](Node* row) {
                              auto* item = row->Get<SelectPetItemWidget>();
                              item->Clicked.Add(this, [this, item] { SelectPet(item->Pet.EntityId); });
                          }});
    Reset();
}

void SelectPetPopup::OnHide() {
    TooltipBase::OnHide();
    HidePetCard();
    Reset();
}

// Also undoes SetConfirmButtonText, so an opener calls the setters after the last hide, not before
// it.
void SelectPetPopup::Reset() {
    _titleText.clear();
    _infoText.clear();
    _capacity.reset();
    _pets.clear();
    _onConfirm = {};
    _selected.reset();
    _cancelButton->SetText(_("취소"));
    _confirmButton->SetText(_("확인"));
    _reset = true;
}

SelectPetPopup& SelectPetPopup::SetTitle(std::string text) {
    _titleText = std::move(text);
    return *this;
}

SelectPetPopup& SelectPetPopup::SetInfo(std::string text) {
    _infoText = std::move(text);
    return *this;
}

SelectPetPopup& SelectPetPopup::SetList(std::vector<Messages::Pet> pets) {
    _pets = std::move(pets);
    return *this;
}

SelectPetPopup& SelectPetPopup::SetCapacity(int used, int capacity) {
    _capacity = {used, capacity};
    return *this;
}

SelectPetPopup& SelectPetPopup::SetOnConfirm(Callback<void(const Messages::Pet&)> onConfirm) {
    _onConfirm = std::move(onConfirm);
    return *this;
}

SelectPetPopup& SelectPetPopup::SetConfirmButtonText(const std::string& text) {
    _confirmButton->SetText(text);
    return *this;
}

std::vector<SelectPetItemWidget*> SelectPetPopup::Rows() const {
    std::vector<SelectPetItemWidget*> rows;
    for (Node* row : _petList->Nodes) rows.push_back(row->Get<SelectPetItemWidget>());
    return rows;
}

void SelectPetPopup::FillData() {
    _titleLabel->SetText(_titleText);
    _infoLabel->SetText(_infoText);
    auto& rows = _petList->Nodes;
    rows.BeginLoad();
    for (const auto& pet : _pets) rows.GetNext()->Get<SelectPetItemWidget>()->Set(pet);
    rows.EndLoad();
    // A refill keeps the choice if its pet is still listed. The conditional makes a copy of the
    // id, which SelectPet needs because it empties _selected before comparing.
    SelectPet(_selected ? _selected->EntityId : std::string());
}

// An empty or unknown id clears the choice and disables the confirm button.
void SelectPetPopup::SelectPet(const std::string& id) {
    _selected.reset();
    for (SelectPetItemWidget* row : Rows()) {
        const bool chosen = !id.empty() && row->Pet.EntityId == id;
        row->SetSelected(chosen);
        if (chosen) _selected = row->Pet;
    }
    _confirmButton->SetDisabled(!_selected);
    // Until the popup is visible, the card waits for UpdateLayout, which shows it after the popup
    // has its place.
    if (IsVisible()) ShowPetCard();
    if (!_capacity || !_capacityLabel) return;
    const auto [used, capacity] = *_capacity;
    // With 12 used, a capacity of 20 and a chosen pet of size 3 this reads 15/20; with none
    // chosen, 12/20.
    _capacityLabel->SetText(
        _selected ? L10N::T::Format("{0}   <em>{1}</em>/{2}", _("축사 크기"), used + _selected->Stat.Size, capacity)
                  : L10N::T::Format("{0}   {1}/{2}", _("축사 크기"), used, capacity));
}

void SelectPetPopup::UpdateLayout() {
    _infoLabel->GetNode()->SetActive(!_infoText.empty());
    if (_capacityLabel) _capacityLabel->GetNode()->SetActive(_capacity.has_value());
    // As tall as the screen allows, then no taller than its pets need, but never a small box.
    const int width = std::min(UIManager::SafeWidth() - MarginWidth, MaxWidth);
    // On a safe height of 1080 the box starts at 960. If the list then has 300 to spare it shrinks
    // to 660; with 700 to spare, 260 is raised to MinHeight, 400.
    const int height = UIManager::SafeHeight() - MarginHeight;
    Widget().SetDimensions(width, height);
    UIUtility::UpdateAnchors(GetNode());
    _petList->UpdateViewSize();
    _petList->UpdateLayout(true);
    const float spare = _petList->ViewLength() - _petList->ContentsLength();
    if (spare > 0) {
        Widget().SetDimensions(width, std::max(MinHeight, height - static_cast<int>(spare)));
        UIUtility::UpdateAnchors(GetNode());
        _petList->UpdateViewSize();
    }
    // The first layout after a Reset passes true here and later ones false, until the next Reset.
    _petList->Reposition(std::exchange(_reset, false), false);
    // Centred together with the chosen pet's card at its left, so that the card stays on the screen.
    const float shift = ItemInfoTooltip::FitsBeside(Widget()) ? ItemInfoTooltip::RoomBeside() / 2 : 0;
    UIUtility::SetPosition(Widget(), {shift, 0}, {0.5f, 0.5f});
    if (_selected) ShowPetCard();
}

// The chosen pet's card beside the popup. Where the screen leaves no room beside it, as on an upright phone, there is
// none: its rows already name each pet's level and size, and a card over them would hide the choice.
void SelectPetPopup::ShowPetCard() {
    if (!_selected || !ItemInfoTooltip::FitsBeside(Widget())) return HidePetCard();
    auto* card = _petCard ? _petCard.Get() : PopupGroup::Take<ItemInfoTooltip>();
    if (!card) return;
    card->Set(*_selected);
    if (card->IsVisible()) {
        card->Refresh();
    } else {
        card->AutoPosition = false;
        card->HideIgnoreParent = GetNode();
        card->Show();
        card->HideArrow();
    }
    // Joins the middle of the card's right edge to the middle of the popup's left edge; the next
    // step then moves it left by the gap.
    card->SetPosition(Widget(), {0, 0.5f}, {1, 0.5f});
    Node& node = *card->GetNode();
    node.SetLocalPosition(node.LocalPosition() + Vector3(-ItemInfoTooltip::GapBeside, 0, 0));
    HideIgnoreParent = card->GetNode();
    _petCard = card;
}

void SelectPetPopup::HidePetCard() {
    if (_petCard && _petCard->IsVisible()) _petCard->Hide();
    _petCard = nullptr;
    HideIgnoreParent = nullptr;
}

void SelectPetPopup::OnConfirm() {
    // Both are copied first because hiding runs Reset, which empties them. Calling back after Hide
    // also lets the callback set up this popup again without Reset wiping it.
    const auto selected = _selected;
    const auto onConfirm = _onConfirm;
    Hide();
    if (selected && onConfirm) onConfirm(*selected);
}

} // namespace Tarvish
