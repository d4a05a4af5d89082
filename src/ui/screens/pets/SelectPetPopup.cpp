#include "ui/screens/pets/SelectPetPopup.h"

#include "actors/pets/PetExtension.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/pets/Animals.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(SelectPetItemWidget, _portraitSprite, _gradeViewer, _nameLabel, _infoLabel);
DEFINE_COMPONENT(SelectPetPopup, _titleLabel, _infoLabel, _capacityLabel, _petList, _cancelButton, _confirmButton);

using L10N::T::_;

void SelectPetItemWidget::Set(const Messages::Pet& pet) {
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
    _petList->Nodes.Init({this, [this](Node* row) {
                              auto* item = row->Get<SelectPetItemWidget>();
                              item->Clicked.Add(this, [this, item] { SelectPet(item->Pet.EntityId); });
                          }});
    Reset();
}

void SelectPetPopup::OnHide() {
    TooltipBase::OnHide();
    Reset();
}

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
    SelectPet(_selected ? _selected->EntityId : std::string());
}

void SelectPetPopup::SelectPet(const std::string& id) {
    _selected.reset();
    for (SelectPetItemWidget* row : Rows()) {
        const bool chosen = !id.empty() && row->Pet.EntityId == id;
        row->SetSelected(chosen);
        if (chosen) _selected = row->Pet;
    }
    _confirmButton->SetDisabled(!_selected);
    if (!_capacity || !_capacityLabel) return;
    const auto [used, capacity] = *_capacity;
    _capacityLabel->SetText(
        _selected ? L10N::T::Format("{0}   <em>{1}</em>/{2}", _("축사 크기"), used + _selected->Stat.Size, capacity)
                  : L10N::T::Format("{0}   {1}/{2}", _("축사 크기"), used, capacity));
}

void SelectPetPopup::UpdateLayout() {
    _infoLabel->GetNode()->SetActive(!_infoText.empty());
    if (_capacityLabel) _capacityLabel->GetNode()->SetActive(_capacity.has_value());
    UIUtility::UpdateAnchors(GetNode());
    _petList->Reposition(std::exchange(_reset, false), false);
}

void SelectPetPopup::OnConfirm() {
    const auto selected = _selected;
    const auto onConfirm = _onConfirm;
    Hide();
    if (selected && onConfirm) onConfirm(*selected);
}

} // namespace Tarvish
