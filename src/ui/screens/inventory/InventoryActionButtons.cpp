/*
 * Turns a list of possible actions into one button with a caption, a disabled state and an
 * optional popup list. UpdateUseButtonAction sets the list and takes its first entry as the
 * current action; choosing from the popup replaces that action and submits it at once. An allowed
 * press raises OnUse, at most once within the lock time, while a refused one may show a message.
 * The owner gives new actions whenever its selection changes, since the button keeps plain
 * pointers to the selected items.
 */
#include "ui/screens/inventory/InventoryActionButtons.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(InventoryActionButtons, _useButton);

namespace {

constexpr double PressLockSeconds = 0.5;
constexpr float RefusalSeconds = 3;
constexpr int ListScreenPadding = 10;

// Registers the names while the program's static objects are set up, so that DisplayName can look
// them up later. The variable exists just to run the call.
const bool named = L10N::T::NameEnumerators({
    {UseType::None, "사용하기"},
    {UseType::Repair, "수리하기"},
    {UseType::Eat, "먹기"},
    {UseType::Drink, "마시기"},
    {UseType::Taming, "길들이기"},
    {UseType::Imprint, "귀속하기"},
    {UseType::ChangeDisplay, "외형 변경"},
    {UseType::Equip, "장착하기"},
    {UseType::UnEquip, "벗기"},
    {UseType::Place, "배치하기"},
    {UseType::ResurrectionRewards, "부활 보상 제안"},
    {UseType::Ticket, "사용하기"},
    {UseType::TakeOut, "가방으로 옮기기"},
    {UseType::PutIn, "옮기기"},
    {UseType::Drop, "버리기"},
    {UseType::GainRecipes, "배우기"},
    {UseType::Build, "건설"},
    {UseType::OpenBox, "개봉하기"},
    {UseType::Use, "사용하기"},
    {UseType::Dye, "염색하기"},
    {UseType::Grazing, "방목하기"},
});

} // namespace

std::string InventoryActionButtons::DisplayName(UseType type) {
    return L10N::T::GetName(type);
}

void InventoryActionButtons::OnAwake() {
    // A refused action still answers a press with the reason.
    _useButton->CanClickWhenDisabled = true;
    _useButton->Clicked.Add(this, &InventoryActionButtons::OnPress);
    // The side click works as a switch: it opens the list when none is shown and closes the one
    // that is.
    _useButton->SubClicked.Add(this, [this] { PopupUsableActionList(_stringSelector == nullptr, 0); });
}

SelectableButton* InventoryActionButtons::GetUseButton() const {
    return _useButton.Get();
}

std::string InventoryActionButtons::Caption(UseType type) const {
    return UseTypeToString ? UseTypeToString(type) : DisplayName(type);
}

void InventoryActionButtons::UpdateUseButtonAction(std::vector<UseType> usable, std::vector<const ItemData*> selected) {
    _usableList = std::move(usable);
    _selectedItems = std::move(selected);
    // The order of the list matters: its first entry becomes the action of the button. An empty
    // list gives None, which RefreshButton keeps disabled.
    _useType = _usableList.empty() ? UseType::None : _usableList.front();
    _useButton->SetStyle(_usableList.size() < 2 ? PresetButton::Style::Solid : PresetButton::Style::SolidPopup);
    // With fewer than two actions there is nothing to choose, so a list left open from the
    // previous selection is closed.
    if (_usableList.size() < 2) PopupUsableActionList(false, 0);
    RefreshButton();
}

void InventoryActionButtons::RefreshButton() {
    const bool enabled = _useType != UseType::None && Useable::CheckEnableUseType(_selectedItems, _useType);
    _useButton->SetDisabled(!enabled);
    _useButton->SetText(Caption(_useType));
}

void InventoryActionButtons::OnPress() {
    if (!_useButton->IsDisabled()) return Submit();
    // The message quotes the level of the item, so it is given for a single item. Refused actions
    // other than these two stay silent.
    if (_useType == UseType::Imprint && _selectedItems.size() == 1) {
        UIManager::SystemMsg(
            L10N::T::_("생존 레벨이 {0} 이상 되어야 귀속할 수 있습니다.", _selectedItems.front()->Level),
            RefusalSeconds);
    } else if (_useType == UseType::Taming) {
        UIManager::SystemMsg(L10N::T::_("포획된 동물은 길들이기 축사에서  길들일 수 있습니다."), RefusalSeconds);
    }
}

void InventoryActionButtons::Submit() {
    const double now = Time::Now();
    // A second press within half a second of an accepted one is dropped, so a quick double press
    // raises OnUse once.
    if (now < _buttonLockedTime) return;
    _buttonLockedTime = now + PressLockSeconds;
    OnUse.Raise(_useType);
}

void InventoryActionButtons::PopupUsableActionList(bool show, int width) {
    if (!show || _usableList.empty()) {
        // The pointer is emptied before Hide, so anything that runs during Hide already sees the
        // list as not shown.
        if (auto* shown = std::exchange(_stringSelector, nullptr)) shown->Hide();
        return;
    }
    auto* list = PopupGroup::Take<StringSelector>();
    if (!list) return;
    // The group may hand back the very list that is already open; only a different one has to be
    // hidden.
    if (_stringSelector && _stringSelector != list) _stringSelector->Hide();
    _usableListNames.clear();
    // The names keep the order of _usableList, because OnChoose uses the index of the chosen name
    // in that list.
    for (const UseType type : _usableList) _usableListNames.push_back(Caption(type));
    list->Set(_usableListNames, {this, &InventoryActionButtons::OnChoose}, false);
    // An older list that finishes after a newer one has opened must not erase the pointer to the
    // newer one.
    list->AddOnFinished({this, [this, list] {
                             if (_stringSelector == list) _stringSelector = nullptr;
                         }});
    _stringSelector = list;
    if (width > 0) return list->ShowAtPointer(width, ListScreenPadding);
    list->AutoPosition = false;
    list->MinWidth = static_cast<int>(_useButton->Widget()->Width());
    list->MaxWidth = 0;
    list->Show();
    // The list has its place set from the button's box after it is shown, and is then pushed
    // inside the safe area.
    UIUtility::SetPosition(list->Widget(), _useButton->Widget()->BoxIn(list->GetNode()->Parent()).At({0, 1}), {0, 0});
    list->IntoSafeArea(ListScreenPadding);
}

void InventoryActionButtons::OnChoose(int index) {
    // An index that no longer fits the current actions is ignored.
    if (index < 0 || index >= static_cast<int>(_usableList.size())) return;
    _useType = _usableList[index];
    RefreshButton();
    // A choice acts at once without a second press; a refused one goes through OnPress, which may
    // give the reason.
    if (!_useButton->IsDisabled())
        Submit();
    else
        OnPress();
}

} // namespace Tarvish
