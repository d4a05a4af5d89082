/*
 * One popup that picks items from the player's bag for three uses: feeding a pet, feeding an
 * animal that is being tamed, and choosing reins for a cage. The use is not stored as a value; it
 * follows from which of _petTask, _domesticCage and _domesticationInfo is set, so a SetAs call has
 * to come before FillData. FillData fills the sections and the list for that use, and from then on
 * each change of selection runs through OnUpdateSelectItem, which recomputes the predicted result.
 * Confirming hands copies of the chosen items to the callback given with the SetAs call, and
 * hiding clears the use again.
 */
#include "ui/screens/pets/PetItemInteractionPopup.h"

#include "actors/pets/PetExtension.h"
#include "audio/SoundManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/market/MarketGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/DomesticRatioWidget.h"
#include "ui/screens/pets/PetTagsPredictWidget.h"
#include "ui/screens/pets/PetTaskProgressWidget.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PetItemInteractionPopup, _titleLabel, _nameLabel, _infoLabel, _ageLabel, _portraitSprite,
                 _profileWidget, _ageWidget, _taskStatus, _itemList, _petFeedTagsPredictWidget, _okBtn, _cancelBtn,
                 _marketBtn, _domesticationStatus, _cageSizeLabel, _noAnimalLabel, _layout);

using L10N::T::_;

namespace {

constexpr double SecondsADay = 86400;
constexpr float EatableTagsSeconds = 60;
/// The item's card is this wide until one has been shown.
constexpr const char* QuestionIcon = "img_loading_unknown_question1";
constexpr const char* EnergyIcon = "[51A3C3][icon=pet_energy][-]";
constexpr float NoticeSeconds = 3;
constexpr int UselessFoodTooltipWidth = 400;

// Server time, since the moments compared with it here, such as AgingUntil and the gauge's
// changes, are points on the server's clock; the device's clock could be ahead or behind.
double Now() {
    return Times::ServerNow();
}

// Empty for a pet type without a row, so the descriptions then show no taste but keep their other
// parts.
std::string TasteOf(int petEntityType) {
    const auto* row = Yaml::Pets::Get(petEntityType);
    return row ? PetUtil::PetTasteToString(row->Type) : std::string();
}

bool SameText(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// The seconds from which the life span counts down: it stands still while the pet grazes.
double AgeBase(const Messages::Pet& pet) {
    return pet.Stat.GrazedAt ? *pet.Stat.GrazedAt : Now();
}

// Adds up one value over the chosen items; an empty selection gives 0, which the callers read as
// no bonus.
float SumOf(const std::vector<ItemData>& items, float (*value)(const ItemData&)) {
    float sum = 0;
    for (const auto& item : items) sum += value(item);
    return sum;
}

} // namespace

void PetItemInteractionPopup::OnAwake() {
    TooltipBase::OnAwake();
    _itemList->FixedIconSize = true;
    // A long press on a food chooses all of its kind, or lets them all go.
    _itemList->OnLongPress.Add(this, [this](const ItemData& item) { _itemList->DefaultLongPress(item); });
    // This handler is the centre of the popup: the shown prediction, the item's card and the state
    // of the confirm button are all brought up to date from there.
    _itemList->OnUpdateSelectItem.Add(this, &PetItemInteractionPopup::OnUpdateSelectItem);
    _cancelBtn->SetText(_("취소"));
    _cancelBtn->Clicked.Add(this, [this] { Hide(); });
    _okBtn->Clicked.Add(this, &PetItemInteractionPopup::OnConfirm);
    _marketBtn->Clicked.Add(this, &PetItemInteractionPopup::OnClickMarket);
    PointerEvents::Get(_infoLabel->GetNode())->Clicked.Add(this, [this](Node*) { ShowEatableTags(); });
    // _noAnimalLabel, _cageSizeLabel and _domesticationStatus may be unlinked in a layout, so
    // every use checks them first. The other linked parts are used without a check and have to be
    // present.
    if (_noAnimalLabel) _noAnimalLabel->SetText(_("동물을 선택하세요."));
    ResetArguments();
}

// Every SetAs call starts here, which keeps at most one of the three uses set; FillData and
// OnUpdateSelectItem test them in a fixed order and would otherwise serve a leftover one. The
// confirm button's click sound goes back to the default too, because choosing untamed reins turns
// it off.
void PetItemInteractionPopup::ResetArguments() {
    _petTask.reset();
    _domesticCage.reset();
    _domesticationInfo.reset();
    _onConfirm = {};
    _onListConfirm = {};
    _buttonClickSound.reset();
    _okBtn->SetClickSound(UISound::ClickType::ButtonDefault);
}

// The task may be absent: the popup then leaves out the task's progress but still predicts energy
// and life span. The pet and the task are held by value, as the predictions are recomputed from
// them at each change of selection.
PetItemInteractionPopup&
PetItemInteractionPopup::SetAsFeeding(Messages::Pet pet, std::optional<Messages::TaskStatus> task, OnList onConfirm) {
    ResetArguments();
    _petTask = std::pair(std::move(pet), std::move(task));
    _onListConfirm = std::move(onConfirm);
    return *this;
}

// The only use that fills _onConfirm, the callback for a single item; both feeding uses fill
// _onListConfirm instead.
PetItemInteractionPopup& PetItemInteractionPopup::SetAsReinSelection(Messages::DomesticCage cage,
                                                                     Callback<void(const ItemData&)> onConfirm) {
    ResetArguments();
    _domesticCage = std::move(cage);
    _onConfirm = std::move(onConfirm);
    return *this;
}

PetItemInteractionPopup& PetItemInteractionPopup::SetAsFeeding(Messages::DomesticationInfo rein, OnList onConfirm) {
    ResetArguments();
    _domesticationInfo = std::move(rein);
    _onListConfirm = std::move(onConfirm);
    return *this;
}

// Needs one of the SetAs calls first; with none set no section is filled. The closing
// OnUpdateSelectItem replaces the plain texts with those for the present selection and disables
// the confirm button while nothing is chosen.
void PetItemInteractionPopup::FillData() {
    if (_domesticCage) {
        FillDomesticCage();
    } else if (_domesticationInfo) {
        FillDomesticationInfo();
    } else if (_petTask) {
        FillTaskInfo();
    }
    OnUpdateSelectItem();
}

namespace {

// Null while there is no inventory system; the list is then given no items to draw on.
const ItemList::Items* BagItems() {
    return InventorySystem::HasInstance() ? &InventorySystem::Instance()->PlayerItemList() : nullptr;
}

} // namespace

// All three Fill methods set the visibility of the same five sections: cage room, taming status,
// task status, predicted tags and age. A section added to one of them has to be switched in the
// others as well, or it stays as the last use left it.
void PetItemInteractionPopup::FillDomesticCage() {
    _titleLabel->SetText(_("동물을 길들이시거나 보관하시겠습니까?"));
    _okBtn->SetText(_("동물을 선택하세요"));
    if (_cageSizeLabel) _cageSizeLabel->GetNode()->SetActive(true);
    if (_domesticationStatus) {
        _domesticationStatus->SetBlank();
        _domesticationStatus->GetNode()->SetActive(true);
    }
    _taskStatus->GetNode()->SetActive(false);
    _petFeedTagsPredictWidget->GetNode()->SetActive(false);
    _ageWidget->GetNode()->SetActive(false);
    FillProfile(static_cast<const ItemData*>(nullptr));
    // Copied out of the cage because the icon callback below is kept by the list and may run after
    // this method has returned.
    const int room = _domesticCage->RemainSize;
    _itemList->SetSelectableCount(1);
    _itemList->SetItemList(
        BagItems(), [](const ItemData& item) { return item.Reins.has_value(); },
        [room](ItemIconWidget& icon) {
            const ItemData* item = icon.Item().get();
            // Reins that exactly fill the cage still fit: with 3 places left, size 3 is enabled
            // and size 4 is disabled. Disabled reins stay in the list, and UpdateReinSelection
            // tells the player about the missing room when they are clicked.
            const bool fits = item && item->Reins && room >= item->Reins->Size;
            icon.SetMode(fits ? ItemIconWidget::IconMode::Enabled : ItemIconWidget::IconMode::Disabled);
        });
}

void PetItemInteractionPopup::FillDomesticationInfo() {
    _titleLabel->SetText(_("먹이를 주시겠습니까?"));
    FillProfile(*_domesticationInfo);
    if (_domesticationStatus) {
        _domesticationStatus->Set(*_domesticationInfo);
        _domesticationStatus->GetNode()->SetActive(true);
    }
    _taskStatus->GetNode()->SetActive(false);
    _petFeedTagsPredictWidget->GetNode()->SetActive(false);
    _ageWidget->GetNode()->SetActive(false);
    if (_cageSizeLabel) _cageSizeLabel->GetNode()->SetActive(false);
    _itemList->SetSelectableCount(-1);
    // The filter comes from the tags this animal can eat, so food it would refuse is not offered
    // at all.
    _itemList->SetItemList(BagItems(), PetUtil::GetDomesticationFoodFilter(_domesticationInfo->EatableTags));
    _okBtn->SetText(_("확인"));
}

// Only for the cage use, as it reads _domesticCage without a check. Without an item the profile is
// made transparent, and the old name and portrait may remain in it unseen.
void PetItemInteractionPopup::FillProfile(const ItemData* item) {
    if (_noAnimalLabel) _noAnimalLabel->GetNode()->SetActive(!item);
    _profileWidget->SetAlpha(item ? 1 : 0);
    const auto cage = *_domesticCage;
    // The room is shown as used places of the total, and the chosen reins are counted in advance.
    // A cage of size 10 with 4 left reads 6/10; choosing reins of size 3 makes it 9/10. Reins that
    // are too large show more than the total, such as 11/10 for size 5.
    const int used = cage.Size - cage.RemainSize;
    if (!item) {
        if (_cageSizeLabel) _cageSizeLabel->SetText(L10N::T::Format("{0}  {1}/{2}", _("축사 공간"), used, cage.Size));
        return;
    }
    const auto* pet = item->Reins ? Yaml::Pets::Get(item->Reins->PetEntityType) : nullptr;
    _portraitSprite->SetSprite(pet ? Yaml::AnimalYaml::GetPortrait(pet->VehicleEntityType) : std::string());
    const auto* record = item->Pet();
    // Reins that carry a pet's record show that pet's name; without a record the item's own name
    // stands in.
    _nameLabel->SetText(record && *record ? PetExtension::GetPetName(**record, true) : item->Name);
    const int size = item->Reins ? item->Reins->Size : 0;
    _infoLabel->SetText(_("{0:lv:}  <bar/>  {1}", item->Level, _("크기 {0}", size)));
    if (_cageSizeLabel)
        _cageSizeLabel->SetText(L10N::T::Format("{0}  <em>{1}</em>/{2}", _("축사 공간"), used + size, cage.Size));
}

void PetItemInteractionPopup::FillProfile(const Messages::DomesticationInfo& info) {
    _profileWidget->SetAlpha(1);
    if (_noAnimalLabel) _noAnimalLabel->GetNode()->SetActive(false);
    const auto* animal = Yaml::AnimalYaml::Get(info.EntityType);
    if (!animal) return;
    _nameLabel->SetText(animal->Name.ToString());
    _portraitSprite->SetSprite(animal->Portrait);
    _infoLabel->SetText(GetDomesticationDescription(info, {}));
}

// Text of level, taste and success rate. With food chosen, the rate gains an arrow and the
// predicted chance, but only where that chance is higher than the present one. Without food, or
// without the constants, just the present rate is shown.
std::string PetItemInteractionPopup::GetDomesticationDescription(const Messages::DomesticationInfo& info,
                                                                 const std::vector<ItemData>& items) {
    // The rate is capped at the animal's maximum before it is shown or compared: a rate of 0.3
    // under a maximum of 0.25 counts as 0.25, and a predicted chance of 0.25 then adds no arrow.
    const float current = std::min(info.DomesticateSuccessRate, info.DomesticationSuccessMaxRate);
    const std::string shown = L10N::T::Format("{0:P0}", current);
    std::string rate = L10N::T::Format("{0} {1}", _("길들이기 성공률"), shown);
    const auto* constants = Yaml::Constants::Instance();
    if (!items.empty() && constants) {
        // The constants ask for attributes by name, and the callback answers each with its sum
        // over all chosen items. Which attributes count is therefore decided there and not in this
        // method.
        const float chance = constants->Pet.GetDomesticationProbability(
            info.DomesticationSuccessMaxRate, info.DomesticateSuccessRate, [&items](const std::string& attribute) {
                double sum = 0;
                for (const auto& item : items) sum += item.GetFloatAttribute(attribute);
                return sum;
            });
        if (chance - current > 0)
            rate =
                L10N::T::Format("{0} {1} [preset=animation_arrow] {2}", _("길들이기 성공률"), shown,
                                UIExtension::ToEncodedColor(L10N::T::Format("{0:P0}", chance), PresetColor::UIYellow));
    }
    return _("{0:lv:}  <bar/>  {1} [icon=img_loading_unknown_question1]\n{2}", info.Level, TasteOf(info.PetEntityType),
             rate);
}

// Reads _petTask without a check, so it is for pet feeding only. The task's own section appears
// only if a task was given, while age and predicted tags are shown in either case.
void PetItemInteractionPopup::FillTaskInfo() {
    const auto& [pet, task] = *_petTask;
    _titleLabel->SetText(_("먹이를 주시겠습니까?"));
    FillProfile(pet);
    // The popup is shared with the taming cage, whose status and room would otherwise stay in view.
    if (_domesticationStatus) _domesticationStatus->GetNode()->SetActive(false);
    if (_cageSizeLabel) _cageSizeLabel->GetNode()->SetActive(false);
    _taskStatus->GetNode()->SetActive(task.has_value());
    if (task) _taskStatus->Set(pet, *task);
    _ageWidget->GetNode()->SetActive(true);
    _petFeedTagsPredictWidget->GetNode()->SetActive(true);
    const auto* items = InventorySystem::Instance() ? &InventorySystem::Instance()->PlayerItemList() : nullptr;
    _itemList->SetSelectableCount(-1);
    _itemList->SetItemList(items, PetUtil::GetAnimalFoodFilter(pet.Stat.EatableTags));
    _okBtn->SetText(_("확인"));
}

void PetItemInteractionPopup::FillProfile(const Messages::Pet& pet) {
    if (_noAnimalLabel) _noAnimalLabel->GetNode()->SetActive(false);
    _profileWidget->SetAlpha(1);
    _portraitSprite->SetSprite(Yaml::AnimalYaml::GetPortrait(PetExtension::GetAnimalType(pet)));
    _nameLabel->SetText(PetExtension::GetPetName(pet, true));
    _infoLabel->SetText(GetPetDescription(pet, 0));
}

// Returns a text that renews itself, because energy changes while the popup is open. The closure
// outlives this call, so it holds copies of the gauge and the bonus and no reference to the pet.
SyncString PetItemInteractionPopup::GetPetDescription(const Messages::Pet& pet, float energyBonus) {
    // Formatted in two stages: the third argument is the literal {0}, which survives this call as
    // a placeholder. The closure later puts the energy there, and level and taste are not looked
    // up again at each renewal.
    const std::string format = L10N::T::Format("{0:lv:}  <bar/>  {1} [icon=img_loading_unknown_question1]  <bar/>  {2}",
                                               pet.Statistics.Level, TasteOf(pet.EntityType), "{0}");
    const Gauge hungry = pet.Stat.Hungry;
    return SyncString(SyncString::UpdateDelegate{
        Forever(), [format, hungry, energyBonus](std::string& text, float& period) {
            const double now = Now();
            const float current = hungry.IsNone() ? 0 : hungry.Get(now);
            const float max = hungry.IsNone() ? 0 : hungry.Max(now);
            // The bonus cannot lift energy over the maximum. With 40 of 60, food worth 30 shows an
            // emphasised 60/60, and food worth 10 shows 50/60. With no bonus the 40 is plain.
            // Energy already above the maximum, such as 70 of 60, is shown as 60 in the alert
            // style.
            const float shown = std::min(current + energyBonus, max);
            const char* form = current < shown   ? "{0} <em>{1:0}</em>/{2:0}"
                               : current > shown ? "{0} <alert>{1:0}</alert>/{2:0}"
                                                 : "{0} {1:0}/{2:0}";
            text = L10N::T::Format(format, L10N::T::Format(form, EnergyIcon, shown, max));
            const auto next = hungry.IsNone() ? std::nullopt : Gauge::GetNextChangedAt(hungry.Determination(), now, 1);
            // The wait lasts until the gauge's next change but at least 0.1 seconds, which keeps a
            // change that is due right now from causing a renewal without pause. With no change to
            // come the period is 0.
            period = next ? static_cast<float>(std::max(0.1, *next - now)) : 0;
        }});
}

// Life span left, with the chosen food's extra seconds added. It renews itself like the energy
// text and likewise holds copies, not the pet. A grazing pet's life stands still, hence the period
// of 0 for it.
SyncString PetItemInteractionPopup::GetAgeString(const Messages::Pet& pet, double extraSeconds) {
    const bool grazing = pet.Stat.GrazedAt.has_value();
    const double agingUntil = pet.Stat.AgingUntil;
    const double lifeSpan = PetUtil::GetDerived(pet, Shared::Ability::Derived::LifeSpan);
    const std::optional<double> grazedAt = pet.Stat.GrazedAt;
    return SyncString(SyncString::UpdateDelegate{
        Forever(), [=](std::string& text, float& period) {
            const double base = grazedAt ? *grazedAt : Now();
            // An aged pet counts as having 0 left, not a negative amount, so the extra seconds
            // show in full on top of it.
            const double remaining = std::max(0.0, agingUntil - base);
            // Capped at the pet's full life span. With 2 days left and a span of 5, food worth 1
            // day shows an emphasised 3 days; food worth 4 days shows 5 days and the MAX mark, not
            // 6.
            const double shown = std::min(lifeSpan, remaining + extraSeconds);
            std::string value = shown > 0 ? TimedeltaFormatter::Format(shown, 2, "sec") : _("노화된");
            if (shown > remaining) value = L10N::T::Format("<em>{0}</em>", value);
            text = L10N::T::Format("[icon=pet_time] {0}  <bar/>  {1}", _("수명"), value);
            if (shown >= lifeSpan) text += " [preset=rect_box?<em>MAX</em>]";
            period = shown > 0 && !grazing ? TimedeltaFormatter::NextPeriod(shown) : 0;
        }});
}

// Market tag for the pet's kind of food. Letter case in the type does not matter. Any type other
// than these two, or a missing row, gives an empty text, on which OnClickMarket does nothing.
std::string PetItemInteractionPopup::FoodTagOf(const Messages::Pet& pet) {
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    if (!row) return {};
    if (SameText(row->Type, "Herbivore")) return "feed_herb";
    if (SameText(row->Type, "Carnivore")) return "feed_carni";
    return {};
}

// Copies the items and not the list's pointers, so the result can be kept after the selection is
// cleared.
std::vector<ItemData> PetItemInteractionPopup::Selected() const {
    std::vector<ItemData> items;
    for (const ItemData* item : _itemList->SelectedList()) items.push_back(*item);
    return items;
}

void PetItemInteractionPopup::OnUpdateSelectItem() {
    ShowItemInfo();
    if (_domesticCage) {
        UpdateReinSelection();
    } else if (_domesticationInfo) {
        UpdateDomesticationFeeding();
    } else if (_petTask) {
        UpdatePetFeeding();
    }
    _okBtn->SetDisabled(_itemList->SelectedCount() == 0);
}

// Two items matter here: the last clicked one fills the profile and status, while the last
// selected one decides the button's text. They can differ, as reins without room can be clicked
// for a look without becoming the choice.
void PetItemInteractionPopup::UpdateReinSelection() {
    const ItemIconWidget* clicked = _itemList->LastClickedItem();
    const ItemData* item = clicked ? clicked->Item().get() : nullptr;
    if (item && item->Reins) {
        FillProfile(item);
        if (_domesticationStatus) _domesticationStatus->Set(*item->Reins);
        if (_domesticCage->RemainSize < item->Reins->Size)
            UIManager::SystemMsg(_("축사에 남은 공간이 부족합니다."), NoticeSeconds);
        const ItemIconWidget* selected = _itemList->LastSelectedItem();
        const ItemData* chosen = selected ? selected->Item().get() : nullptr;
        if (chosen && chosen->Reins) {
            if (chosen->Reins->Domesticated) {
                _okBtn->SetText(_("보관하기"));
            } else {
                _okBtn->SetText(_("길들이기"));
                _buttonClickSound = "ui_button_tame";
                // The button's own click sound is switched off because OnConfirm plays
                // _buttonClickSound itself; otherwise both would be heard.
                _okBtn->SetClickSound(UISound::ClickType::NoSound);
            }
            return;
        }
    } else {
        FillProfile(static_cast<const ItemData*>(nullptr));
        if (_domesticationStatus) _domesticationStatus->SetBlank();
    }
    _okBtn->SetText(_("확인"));
}

void PetItemInteractionPopup::UpdateDomesticationFeeding() {
    const auto& info = *_domesticationInfo;
    const auto items = Selected();
    const auto* constants = Yaml::Constants::Instance();
    // Predicts when taming ends if the given food is fed. It is kept as a function because it is
    // needed twice: for the whole selection, and for the selection without the item just clicked.
    // Without the constants there is no prediction, and the notice below is not shown.
    const auto endWith = [constants, &info](const std::vector<ItemData>& food) -> std::optional<double> {
        if (!constants) return std::nullopt;
        return constants->Pet.GetDomesticationEndTime(info, [&food](const std::string& attribute) {
            double sum = 0;
            for (const auto& item : food) sum += item.GetFloatAttribute(attribute);
            return sum;
        });
    };
    const auto end = endWith(items);
    if (_domesticationStatus) _domesticationStatus->Set(info, end);
    _infoLabel->SetText(GetDomesticationDescription(info, items));
    if (end && *end >= info.DomesticateUntil) return;
    const ItemIconWidget* clicked = _itemList->LastClickedItem();
    const ItemIconWidget* selected = _itemList->LastSelectedItem();
    // The notice is about an item just added, so it needs the last click and the last selection to
    // be the same icon.
    if (!clicked || clicked != selected || !clicked->Item()) return;
    std::vector<ItemData> without;
    for (const auto& item : items)
        if (item.Id != clicked->Item()->Id) without.push_back(item);
    const auto before = endWith(without);
    // An item is useless if leaving it out moves the end by less than a second. Ends of 1000.0
    // with it and 1000.4 without it bring up the notice; 1000.0 and 1030.0 do not.
    if (!end || !before || std::abs(*end - *before) >= 1) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(), _("더 이상 효과를 볼 수 없습니다."), UselessFoodTooltipWidth);
    tooltip->Show();
}

// Recomputes everything food can change for a pet: energy, predicted tags, life span and, if there
// is a task, its end. Each sum starts anew from the whole selection, so taking an item out needs
// no separate handling.
void PetItemInteractionPopup::UpdatePetFeeding() {
    const auto& [pet, task] = *_petTask;
    const auto items = Selected();
    const float energyBonus = SumOf(items, &PetUtil::GetPetFoodEnergy);
    _itemList->UpdateSelectedItems(false);
    _petFeedTagsPredictWidget->Set(items);
    const float days = SumOf(items, &PetUtil::GetPetFoodRejuvenatingDays);
    // The food's value is in days while the life span is in seconds: 0.5 days become 43200
    // seconds.
    _ageLabel->SetText(GetAgeString(pet, days * SecondsADay));
    if (task) {
        const auto* constants = Yaml::Constants::Instance();
        std::optional<double> end;
        if (constants) {
            end = constants->Pet.GetTaskEndTime(*task, [&items](const std::string& attribute) {
                double sum = 0;
                for (const auto& item : items) sum += item.GetFloatAttribute(attribute);
                return sum;
            });
        }
        _taskStatus->Set(pet, *task, end);
    }
    _infoLabel->SetText(GetPetDescription(pet, energyBonus));
}

// Shows the card of the last clicked item, whether it was selected or not. A card already held is
// reused, and one still in view is only refreshed, which keeps its place while the player clicks
// through the food.
void PetItemInteractionPopup::ShowItemInfo() {
    const ItemIconWidget* touched = _itemList->LastClickedItem();
    if (!touched || !touched->Item()) return HideItemInfo();
    auto* card = _itemInfoTooltip ? _itemInfoTooltip.Get() : PopupGroup::Take<ItemInfoTooltip>();
    if (!card) return;
    card->Set(std::shared_ptr<const ItemData>(touched->Item()));
    if (card->IsVisible()) {
        card->Refresh();
    } else {
        // Automatic placing has to be off before the card is shown, and PlaceCard sets the
        // position afterwards.
        card->AutoPosition = false;
        card->HideIgnoreParent = GetNode();
        card->Show();
        PlaceCard(*card);
        card->HideArrow();
    }
    // The counterpart of the card's HideIgnoreParent above: popup and card each name the other's
    // node. HideItemInfo takes this side back when the card goes.
    HideIgnoreParent = card->GetNode();
    _itemInfoTooltip = card;
}

// Can be called with no card held. The link is dropped even if the card was already out of view,
// and the next ShowItemInfo then takes one from the popup group again.
void PetItemInteractionPopup::HideItemInfo() {
    if (_itemInfoTooltip && _itemInfoTooltip->IsVisible()) _itemInfoTooltip->Hide();
    _itemInfoTooltip = nullptr;
    HideIgnoreParent = nullptr;
}

void PetItemInteractionPopup::OnClickWidget() {
    TooltipBase::OnClickWidget();
    HideItemInfo();
}

// The popup is reused, so selection, card and arguments must not carry over into the next opening.
// Showing it again needs a new SetAs call.
void PetItemInteractionPopup::OnHide() {
    TooltipBase::OnHide();
    HideItemInfo();
    _itemList->DeselectAllItems(false);
    ResetArguments();
}

void PetItemInteractionPopup::UpdateLayout() {
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    // Centred on the screen together with the item's card at its left, so that the card stays on the screen.
    const float shift = ItemInfoTooltip::FitsBeside(Widget()) ? ItemInfoTooltip::RoomBeside() / 2 : 0;
    // With a RoomBeside of 400 the popup moves 200 from the centre, which leaves the 400 free on
    // the card's side. PlaceCard uses the same FitsBeside test, and the two must agree or the card
    // would land where no room was made.
    UIUtility::SetPosition(Widget(), {shift, 0}, {0.5f, 0.5f});
}

// Beside the popup at its left; where the screen leaves no room for that, as on an upright phone, the card stands in
// the popup above its buttons, where it covers none of the food that it tells of.
void PetItemInteractionPopup::PlaceCard(ItemInfoTooltip& card) {
    Node& node = *card.GetNode();
    if (ItemInfoTooltip::FitsBeside(Widget())) {
        card.SetPosition(Widget(), {0, 0.5f}, {1, 0.5f});
        node.SetLocalPosition(node.LocalPosition() + Vector3(-ItemInfoTooltip::GapBeside, 0, 0));
        return;
    }
    card.SetPosition(Widget(), {0.5f, 0}, {0.5f, 0});
    const Node* space = node.Parent();
    const auto* buttons = _okBtn->GetNode()->Get<UIWidget>();
    if (!space || !buttons) return;
    // The card starts on the popup's bottom edge and is lifted to the buttons' upper edge. Both
    // corners are first converted to the space of the card's parent, because the local position is
    // measured there. Edges at -250 and -400 give a lift of 150, to which the gap is added.
    const float lift = space->ToLocal(buttons->WorldCorners()[1]).y - space->ToLocal(Widget().WorldCorners()[0]).y;
    node.SetLocalPosition(node.LocalPosition() + Vector3(0, lift + ItemInfoTooltip::GapBeside, 0));
}

// The sound plays before the check, so it is heard once even if the player is asked first: the
// message box goes straight to Confirmed and not through here again.
void PetItemInteractionPopup::OnConfirm() {
    if (_itemList->SelectedCount() == 0) return;
    if (_buttonClickSound) SoundManager::PlayEvent(*_buttonClickSound);
    if (PassesElixirCheck()) Confirmed();
}

// True means go on at once. False means that the player is being asked, and the box's answer calls
// Confirmed itself, or that no box could be had, in which case nothing is fed. Only pet feeding is
// checked.
bool PetItemInteractionPopup::PassesElixirCheck() {
    if (!_petTask) return true;
    const auto& pet = _petTask->first;
    const double total = SumOf(Selected(), &PetUtil::GetPetFoodRejuvenatingDays) * SecondsADay;
    const double lifeSpan = PetUtil::GetDerived(pet, Shared::Ability::Derived::LifeSpan);
    // What the pet can still gain is its full span less what it has left, and never below 0. With
    // a span of 10 days and 8 left that is 2 days: food worth 2 passes, food worth 3 asks. Food
    // that restores no life totals 0 and passes.
    const double applicable = std::max(0.0, lifeSpan - (pet.Stat.AgingUntil - AgeBase(pet)));
    if (total <= applicable) return true;
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return false;
    box->AddKeyValueInfo(_("현재 선택한 영약의 총 회복량"), TimedeltaFormatter::Format(total, 2, "min"));
    box->AddKeyValueInfo(_("실제로 적용되는 회복량"),
                         L10N::T::Format("<alert>{0}</alert>", TimedeltaFormatter::Format(applicable, 2, "min")));
    box->Show(_("선택한 영약의 회복량이 실제 적용량보다 많습니다.\n그래도 먹이시겠습니까?"),
              MessageBox::OnOkCancel{this,
                                     [this](bool confirmed) {
                                         if (confirmed) Confirmed();
                                     }},
              _("먹이기"));
    return false;
}

void PetItemInteractionPopup::Confirmed() {
    const auto items = Selected();
    const ItemIconWidget* last = _itemList->LastSelectedItem();
    std::optional<ItemData> chosen;
    if (last && last->Item()) chosen = *last->Item();
    // Callbacks and items are captured by copy because OnHide empties the members and the
    // selection. The SetAs calls set only one of the two callbacks, so a single one of them runs
    // here.
    ReportAndHide([onList = _onListConfirm, onOne = _onConfirm, items, chosen] {
        if (onOne && chosen) onOne(*chosen);
        if (onList) onList(items);
    });
}

// Works for pet feeding only. The tag is worked out before Hide, since hiding clears _petTask and
// with it the pet referred to here.
void PetItemInteractionPopup::OnClickMarket() {
    if (!_petTask) return;
    const std::string tag = FoodTagOf(_petTask->first);
    if (tag.empty()) return;
    MarketGroup::OpenAndSearch(std::string(), 0, tag);
    Hide();
}

// Lists what the animal eats; the cage use has no such tags and shows nothing. A tag without a row
// appears under its raw id, so the list stays complete.
void PetItemInteractionPopup::ShowEatableTags() {
    if (!_petTask && !_domesticationInfo) return;
    const auto& tags = _petTask ? _petTask->first.Stat.EatableTags : _domesticationInfo->EatableTags;
    if (tags.empty()) return;
    std::vector<std::string> names;
    for (const auto& id : tags) {
        const auto* tag = Yaml::TagYaml::Get(id);
        names.push_back(tag ? std::string(tag->Name) : id);
    }
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(std::string(), L10N::T::Format("{0:l:{}|, }", names), UIManager::SafeWidth());
    // The tooltip is placed by the question mark inside the info text. If that icon is not found,
    // automatic placing stays as it was and the tooltip is simply shown.
    if (UIWidget* icon = UIUtility::GetChildSprite(_infoLabel.Get(), QuestionIcon)) {
        tooltip->AutoPosition = false;
        tooltip->Show(EatableTagsSeconds);
        tooltip->SetPosition(*icon, {0.5f, 1}, {0.5f, 0});
        tooltip->GetNode()->SetLocalPosition(tooltip->GetNode()->LocalPosition() + Vector3(0, 20, 0));
    } else {
        tooltip->Show(EatableTagsSeconds);
    }
}

} // namespace Tarvish
