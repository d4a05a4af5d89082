/*
 * Runs the pet screen from one answer of the server: opening it asks for the player's pets, and
 * the answer is kept in `_info`, from which the tabs, the list, both panels and the counters are
 * filled. Choosing a tab picks a pet, and picking a pet fills the preview and the information.
 * Actions on a pet go out as requests, and those that leave the screen open have the list fetched
 * again instead of changing `_info` themselves. Answers may come late, so the refreshing steps
 * first check that the screen is still open.
 */
#include "ui/screens/pets/PetGroup.h"

#include "data/economy/Vouchers.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/shop/ShopVouchersPopup.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehiclePet.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/items/Tags.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillTree.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/tabs/HorizontalTabList.h"
#include "ui/framework/controls/tabs/HorizontalTabWidget.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetMilestoneHelpPopup.h"
#include "ui/screens/pets/PetMilestoneInfoWidget.h"
#include "ui/screens/pets/PetMilestonePickGroup.h"
#include "ui/screens/pets/PetPreviewWidget.h"
#include "ui/screens/pets/PetResetRankPopup.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/screens/skills/SkillGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Tarvish {

// `_petListTabs` is not named here: it is taken from `_petListTabLinker` in OnAwake. The other
// members left out are state that the screen gathers while it runs.
DEFINE_COMPONENT(PetGroup, _titleWidget, _mainWidget, _layout, _petListTabLinker, _petList, _petPreview, _petInfoWidget,
                 _noData, _noDataLabel, _titleInfos, _petCountLabel, _petCountButton, _grazedPetCountLabel,
                 _grazedPetCountButton, _petVoucherButton, _cardInfoButtons);

using L10N::T::_;

namespace {

constexpr float NoticeSeconds = 3;

// Copies the pets' ids in list order, leaving out the pet named by `except`: of a, b and c with
// `except` b, it gives a and c. The grazing requests are built from such lists.
std::vector<std::string> IdsOf(const std::vector<Messages::Pet>& pets, const std::string& except = {}) {
    std::vector<std::string> ids;
    for (const auto& pet : pets) {
        if (pet.EntityId != except) ids.push_back(pet.EntityId);
    }
    return ids;
}

// Null while there is no popup layer, so callers test it before they attach or detach the ring.
LoadingRingWidget* Ring() {
    auto* popups = UIManager::Popup();
    return popups ? popups->LoadingRing() : nullptr;
}

// Registered as a static is initialised, so it needs no PetGroup. The subscription belongs to the
// hook's owner rather than to a screen, and is not made where no PetManager exists when the hook
// runs.
const bool hooked = ScreenHooks::Add("PetGroup", [](const Owner& owner) {
    if (!PetManager::HasInstance()) return;
    PetManager::Instance()->PetActiveSkillUsed.Add(
        &owner, [](const Messages::PetActiveSkillUsed& record) { PetGroup::OnPetActiveSkillUsed(record); });
});

} // namespace

void PetGroup::OnAwake() {
    UIBase::OnAwake();
    // Must come before anything that uses `_petListTabs`; the subscription on the next line
    // already does.
    _petListTabs = _petListTabLinker.Get();
    _petListTabs->Clicked.Add(this, &PetGroup::SelectTab);

    _petList->PetSelected.Add(this, &PetGroup::OnPetSelect);
    _petInfoWidget->PetActionClicked.Add(this, &PetGroup::OnPetActionClick);
    _petPreview->Renamed.Add(this, &PetGroup::RenamePet);
    PetMilestoneInfoWidget& milestones = _petPreview->Milestones();
    milestones.MilestonePicked.Add(this, &PetGroup::PetMilestonePick);
    milestones.ActiveSkillPicked.Add(this, &PetGroup::PetActiveSkillPick);
    milestones.MilestoneHelpClicked.Add(this, &PetGroup::ShowPetMilestonHelp);

    _petCountButton->Clicked.Add(this, [] { OnClickPetCountButton(); });
    _grazedPetCountButton->Clicked.Add(this, [] { OnClickGrazedPetCountButton(); });
    _petVoucherButton->Clicked.Add(this, [] { OnClickPetVoucherButton(); });
    for (const Ref<SelectableButton>& help : _cardInfoButtons) {
        if (help) help->Clicked.Add(this, [] { OnClickHelpButton(); });
    }
    // Only where the tables know a voucher of the pets.
    _petVoucherButton->GetNode()->SetActive(
        std::ranges::any_of(PetVouchers, [](const std::string& id) { return Yaml::Vouchers::Get(id) != nullptr; }));
    _noDataLabel->SetText(_("관리 중인 동물이 없습니다."));

    // New statistics can change how many pets may be held, which is read from them and not from
    // the list, so redrawing the counters is enough.
    if (StatisticsSystem::HasInstance())
        StatisticsSystem::Instance()->StatisticsUpdated.Add(this, &PetGroup::RefreshPetCountLabel);
    // The number of places for grazing comes with the pet list itself, so a change of the wallet
    // fetches the whole list again. While the screen is closed RefreshPetList returns at once.
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->WalletUpdated.Add(this, &PetGroup::RefreshPetList);
    OnOpenSucceed.Add(this, &PetGroup::Opened);
}

void PetGroup::AddUriMethods(UriMethods& methods) {
    UIBase::AddUriMethods(methods);
    methods.Add("PetMilestonePick", this, &PetGroup::ShowPetMilestonePick);
}

// The vehicle's entity id serves as the pet's id. Without a player, a ridden pet or a known record
// nothing opens.
void PetGroup::ShowPetMilestonePick() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const auto* vehicle = player && player->Driver ? dynamic_cast<VehiclePet*>(player->Driver->Vehicle()) : nullptr;
    if (!vehicle || !PetManager::HasInstance()) return;
    const auto pet = PetManager::Instance()->GetPet(vehicle->EntityId());
    if (!pet) return;
    const auto& milestones = pet->Statistics.MilestonesInformation;
    // Takes the first match in the order of the list. For a pet of level 12 with milestones at 5
    // (acquired), 10 and 15, it is the one at 10: 5 is done and 15 is not reached.
    const auto due = std::ranges::find_if(milestones, [&pet](const Messages::MilestoneInfo& milestone) {
        return !milestone.Acquired && milestone.Level <= pet->Statistics.Level;
    });
    if (due != milestones.end()) PetMilestonePick(*pet, due->MilestoneTableId);
}

void PetGroup::PetMilestonePick(const Messages::Pet& pet, int milestoneId) {
    // The pick screen is handed RefreshPetList, so that this screen can show the outcome; if it
    // has been closed by then, the call does nothing.
    if (auto* pick = UIManager::FindScript<PetMilestonePickGroup>())
        pick->ShowPetMilestonePick(pet, milestoneId, {this, &PetGroup::RefreshPetList});
}

void PetGroup::PetActiveSkillPick(const Messages::Pet& pet) {
    if (auto* pick = UIManager::FindScript<PetMilestonePickGroup>())
        pick->ShowPetActiveSkillPick(pet, {this, &PetGroup::RefreshPetList});
}

void PetGroup::ShowPetMilestonHelp(const Messages::Pet& pet) {
    if (auto* popup = PopupGroup::Take<PetMilestoneHelpPopup>()) {
        popup->Set(pet);
        popup->Show();
    }
}

void PetGroup::OnClickGrazedPetCountButton() {
    if (auto* shop = UIManager::FindScript<ShopGroup>()) shop->Open("pet_grazable_slot", true);
}

void PetGroup::OnClickPetVoucherButton() {
    // Built once, on the first click, because the popup is given a vector of strings while
    // `PetVouchers` is an array of plain character pointers.
    static const std::vector<std::string> Vouchers(std::begin(PetVouchers), std::end(PetVouchers));
    if (auto* popup = UIManager::Popup()->Tooltip<ShopVouchersPopup>()) popup->Show(Vouchers);
}

void PetGroup::OnClickHelpButton() {
    auto* news = UIManager::Popup()->Tooltip<CardNewsPopup>();
    // The popup is shown only if the named guide could be loaded.
    if (news && news->Load("pet_renewal")) news->Show();
}

void PetGroup::Open(const std::string& petId) {
    _selectedPetId = petId;
    Open();
}

bool PetGroup::TryClose() {
    _selectedPetId.clear();
    return UIBase::TryClose();
}

// Puts the screen in its waiting state: content, header and empty notice are hidden and the ring
// lies over the layout until SetPetList takes it away and decides which of them to show.
void PetGroup::Opened() {
    // Loaded while shown, so that the tabs share the width the list has now and the row starts at its beginning; a
    // refresh leaves them be, since they always fit.
    _petListTabs->BeginLoad();
    for (const PetOwnType type : Enums<PetOwnType>::All()) _petListTabs->AddText(L10N::T::GetName(type));
    _petListTabs->EndLoadByFitOnWidget();
    _mainWidget->SetActive(false);
    _noData->SetActive(false);
    _titleInfos->SetActive(false);
    if (LoadingRingWidget* ring = Ring()) ring->AttachToWidget(_layout.Get());
    RefreshPetList();
}

void PetGroup::RefreshPetList() {
    // Many events lead here, the wallet's among them, so a closed screen sends no request.
    if (!IsOpened()) return;
    PetManager::GetPetList({this, &PetGroup::SetPetList});
}

void PetGroup::SetPetList(const std::optional<Messages::PetsInfo>& info) {
    // The screen may have been closed between the request and its answer.
    if (!IsOpened()) return;
    // Replaces the whole answer, also by nothing when the request failed. Pointers got earlier
    // from GetPets are no longer good after this.
    _info = info;
    if (LoadingRingWidget* ring = Ring()) ring->DetachFromWidget(_layout.Get());
    const bool held = _info && !_info->Pets.Data.empty();
    const bool grazing = _info && !_info->GrazedPets.Data.empty();
    // Content and notice exclude each other: one pet in either list is enough to show the content,
    // and only two empty lists, or no answer, bring up the notice.
    _mainWidget->SetActive(held || grazing);
    _titleInfos->SetActive(held || grazing);
    _noData->SetActive(!held && !grazing);
    // A list that did not come is not an empty one.
    _noDataLabel->SetText(_info ? _("관리 중인 동물이 없습니다.") : _("동물 목록을 불러오지 못했습니다."));
    UIUtility::UpdateAnchors(GetNode());
    if (!held && !grazing) return;
    // With pets in one list only, that list's tab is opened whatever was chosen before; with pets
    // in both, the current tab stays. For example, with 3 held and 0 grazing a refresh leads from
    // the grazing tab back to the held one.
    const PetOwnType tab = !held ? PetOwnType::Grazing : !grazing ? PetOwnType::Holding : _currentTabType;
    SelectTab(static_cast<int>(tab));
}

// `index` is the position of the tab and the value of the PetOwnType at once, which holds because
// Opened adds the tabs in the order of the enumeration.
void PetGroup::SelectTab(int index) {
    _currentTabType = static_cast<PetOwnType>(index);
    // Both tabs always fit: the row is brought to its first tab, and the chosen one only marked.
    _petListTabs->Select(0);
    for (int tab = 0; tab < _petListTabs->Count(); ++tab) _petListTabs->Get(tab)->SetSelected(tab == index);
    if (_info) _petList->Set(_currentTabType, *_info, GetCallback(_currentTabType));
    const auto* pets = GetPets(_currentTabType);
    // Fills the panels from the first pet of the list. On an empty tab nothing is picked, so the
    // panels keep the pet they had.
    if (pets && !pets->empty()) OnPetSelect(FindPet(_petList->GetFirstPetId()).value_or(Messages::Pet{}));
    RefreshPetCountLabel();
}

// Points into `_info` and is good only until the next answer replaces it. Null means that there is
// no answer; a list that came without pets is a valid pointer to an empty vector.
const std::vector<Messages::Pet>* PetGroup::GetPets(PetOwnType type) const {
    if (!_info) return nullptr;
    if (type == PetOwnType::Grazing) return &_info->GrazedPets.Data;
    if (type == PetOwnType::Holding) return &_info->Pets.Data;
    return nullptr;
}

// Only the grazing tab gets a callback, which opens the choice of a pet to send out; the held
// tab's is empty.
Callback<void(Node*)> PetGroup::GetCallback(PetOwnType type) {
    if (type == PetOwnType::Grazing) return {this, &PetGroup::ShowPetSelectorPopup};
    return {};
}

// Searches the held pets first, then the grazing ones, and returns a copy, which stays good after
// `_info` is replaced.
std::optional<Messages::Pet> PetGroup::FindPet(const std::string& entityId) const {
    if (!_info) return std::nullopt;
    for (const auto* list : {&_info->Pets.Data, &_info->GrazedPets.Data}) {
        const auto found = std::ranges::find(*list, entityId, &Messages::Pet::EntityId);
        if (found != list->end()) return *found;
    }
    return std::nullopt;
}

void PetGroup::OnPetSelect(const Messages::Pet& pet) {
    _selectedPetId = pet.EntityId;
    _petList->Select(pet);
    // Without an answer the panels get an empty PetsInfo. The reference keeps that temporary alive
    // to the end of the method.
    const Messages::PetsInfo& info = _info ? *_info : Messages::PetsInfo{};
    _petPreview->Set(pet, info);
    _petInfoWidget->Set(pet, info);
    UIUtility::UpdateAnchors(_mainWidget.Get());
}

// Calling a pet or sending it back closes the whole interface without waiting for an answer. The
// other actions leave the screen open and hand on `refresh` or end in RefreshPetList themselves.
void PetGroup::OnPetActionClick(PetAction action, const Messages::Pet& pet) {
    const Callback<> refresh{this, &PetGroup::RefreshPetList};
    switch (action) {
    case PetAction::Spawn: PetManager::SpawnMyPet(pet.EntityId); return UIBase::CloseAllUI();
    case PetAction::Return: PetManager::ReturnMyPet(pet.EntityId); return UIBase::CloseAllUI();
    case PetAction::Reinify: return ReinifyPet(pet, refresh);
    case PetAction::Release: return ReleasePet(pet, refresh);
    case PetAction::RevertRank:
        if (auto* popup = PopupGroup::Take<PetResetRankPopup>()) {
            popup->Set(pet, refresh);
            popup->Show();
        }
        return;
    case PetAction::PutInToStorage: return PutInToStorage(pet);
    case PetAction::TakeOutFromStorage: return TakeOutFromStorage(pet);
    default: return;
    }
}

// Takes the complete set of pets that shall graze, not a change to it. Callers start from the
// present ids and add or drop one; passing a single id would leave the others out of the set.
void PetGroup::SendGrazing(std::vector<std::string> petIds) {
    PetManager::GrazePets(std::move(petIds), {this, &PetGroup::RefreshPetList});
}

void PetGroup::PutInToStorage(const Messages::Pet& pet) {
    if (!_info) return;
    const auto& grazing = _info->GrazedPets.Data;
    // With 3 places and a and b grazing, sending c requests a, b and c at once. With a, b and c
    // out already, 3 is not below 3 and the player is asked which one c replaces.
    if (static_cast<int>(grazing.size()) < _info->GrazableCount) {
        std::vector<std::string> ids = IdsOf(grazing);
        ids.push_back(pet.EntityId);
        return SendGrazing(std::move(ids));
    }
    // Copied because the answer comes after this call has returned, when the `pet` reference may
    // no longer be good.
    const std::string petId = pet.EntityId;
    ShowSwap(_("방목 중인 동물이 가득 찼습니다.\n교체할 동물을 선택하세요."), grazing,
             {this, [this, petId](const Messages::Pet& swapped) {
                  // The ids are gathered when the player confirms, so a list refreshed while the
                  // popup was open is the one that counts. Replacing b by d among a, b and c sends
                  // a, c and d.
                  std::vector<std::string> ids = IdsOf(_info->GrazedPets.Data, swapped.EntityId);
                  ids.push_back(petId);
                  SendGrazing(std::move(ids));
              }});
}

void PetGroup::TakeOutFromStorage(const Messages::Pet& pet) {
    if (!_info) return;
    const auto& grazing = _info->GrazedPets.Data;
    // Every held pet counts towards the limit, those in cages too.
    if (static_cast<int>(_info->Pets.Data.size()) < MaxTamingPet()) {
        std::vector<std::string> ids = IdsOf(grazing, pet.EntityId);
        // A pet that does not graze has nothing to come back from.
        if (ids.size() == grazing.size()) return;
        return SendGrazing(std::move(ids));
    }
    // A caged pet takes up a place but is not offered for the exchange, as it cannot be sent
    // grazing from its cage.
    std::vector<Messages::Pet> uncaged;
    std::ranges::copy_if(_info->Pets.Data, std::back_inserter(uncaged),
                         [](const Messages::Pet& held) { return !PetUtil::IsCaged(held); });
    const std::string petId = pet.EntityId;
    ShowSwap(_("관리 중인 동물이 가득 찼습니다.\n교체할 동물을 선택하세요."), uncaged,
             {this, [this, petId](const Messages::Pet& swapped) {
                  // One request does both halves of the exchange: the returning pet is dropped
                  // from the set and the chosen one joins it. With a and b grazing, fetching a in
                  // exchange for h sends b and h, and the number of held pets stays the same.
                  std::vector<std::string> ids = IdsOf(_info->GrazedPets.Data, petId);
                  ids.push_back(swapped.EntityId);
                  SendGrazing(std::move(ids));
              }});
}

// The list is taken by value, so the popup works on its own copy even when `_info` is replaced
// behind it.
void PetGroup::ShowSwap(const std::string& info, std::vector<Messages::Pet> pets,
                        Callback<void(const Messages::Pet&)> onConfirm) {
    auto* popup = PopupGroup::Take<SelectPetPopup>();
    if (!popup) return;
    popup->SetTitle(_("동물 교체"))
        .SetInfo(info)
        .SetList(std::move(pets))
        .SetOnConfirm(std::move(onConfirm))
        .SetConfirmButtonText(_("교체하기"));
    popup->Show();
}

void PetGroup::ShowPetSelectorPopup(Node*) {
    if (!_info) return;
    std::vector<Messages::Pet> candidates;
    for (const auto& pet : _info->Pets.Data) {
        // Needs a cage record whose region is empty; a pet without any record is not offered.
        if (pet.CageInfo && pet.CageInfo->RegionId.empty()) candidates.push_back(pet);
    }
    // Brings the pets that are called out to the front and keeps the order of the rest: with only
    // b out, a, b, c becomes b, a, c.
    std::ranges::stable_sort(candidates, std::greater<>(), &Messages::Pet::IsSpawned);
    // Checked before the popup is taken, so an empty list ends in a short notice instead.
    if (candidates.empty()) return UIManager::SystemMsg(_("방목 가능한 동물이 없습니다."), NoticeSeconds);
    auto* popup = PopupGroup::Take<SelectPetPopup>();
    if (!popup) return;
    popup->SetTitle(_("동물 방목하기"))
        .SetInfo(_("축사에 있는 동물은 방목할 수 없습니다."))
        .SetList(std::move(candidates))
        .SetOnConfirm({this, [this](const Messages::Pet& pet) { OnPetActionClick(PetAction::PutInToStorage, pet); }})
        .SetConfirmButtonText(L10N::T::GetName(PetAction::PutInToStorage));
    popup->Show();
}

void PetGroup::ReinifyPet(const Messages::Pet& pet, Callback<> onSuccess) {
    const auto& tags = Yaml::Constants::Instance()->Pet.ReinifyTags;
    // The first tag that the tables know lends its name and icon to the texts. With none known
    // there is nothing to name as the price, and no question is asked.
    const auto shown = std::ranges::find_if(tags, [](const std::string& id) { return Yaml::TagYaml::Get(id); });
    if (shown == tags.end()) return;
    const auto* tag = Yaml::TagYaml::Get(*shown);
    // An item needs just one of the tags, not necessarily the one shown. The lambda is kept for
    // the answer and holds `tags` by reference; that works because they belong to the constants,
    // not to this call.
    const auto qualifies = [&tags](const std::shared_ptr<ItemData>& item) {
        return std::ranges::any_of(tags, [&item](const std::string& id) { return item->HasTag(id); });
    };
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    // Counts entries of the inventory list, each as one.
    const auto count = std::ranges::count_if(items, qualifies);

    auto* box = UIManager::GetMessageBox();
    box->AddKeyValueInfo(_("필요한 아이템 개수"), L10N::T::Format("[icon={1}] {0}", 1, tag->Icon));
    box->AddKeyValueInfo(_("가지고 있는 아이템 개수"), L10N::T::Format("[icon={1}] {0}", count, tag->Icon));
    const std::string confirm =
        L10N::T::Format("{0} [preset=round_box?[icon={1}]    {2}]", _("귀속 해제"), tag->Icon, 1);
    const std::string petId = pet.EntityId;
    // Being static, this has no screen to bind the answer to, so both callbacks are given
    // Forever() as their owner. What happens to the screen is left to `onSuccess`.
    box->Show(
        _("<em>귀속 해제</em>하시겠습니까?"),
        _("[icon=icon_make_alert] 귀속 해제에는 {0} 속성을 가진 아이템이 {1}개 필요합니다.", tag->Name.ToString(), 1),
        MessageBox::OnOkCancel{Forever(),
                               [petId, onSuccess, qualifies](bool confirmed) {
                                   if (!confirmed) return;
                                   // The inventory is searched again on confirmation, since it may
                                   // have changed while the question stood open. The first match
                                   // in its order is the item sent with the request.
                                   const auto& list = InventorySystem::Instance()->PlayerItemList();
                                   const auto item = std::ranges::find_if(list, qualifies);
                                   const std::string itemId = item == list.end() ? "" : (*item)->Id;
                                   PetManager::ReinifyPet(petId, itemId,
                                                          {Forever(), [onSuccess] {
                                                               UIManager::SystemMsg(_("귀속이 해제되었습니다."),
                                                                                    NoticeSeconds);
                                                               UISound::Play("ui_button_animal_unbind");
                                                               onSuccess();
                                                           }});
                               }},
        confirm, _("취소"));
}

void PetGroup::ReleasePet(const Messages::Pet& pet, Callback<> onSuccess) {
    const std::string petId = pet.EntityId;
    // The release sounds from its own button, so that a player who thinks better of it hears nothing of it.
    UIManager::GetMessageBox()->Show(
        _("동물을 야생에 풀어주시겠습니까?"),
        _("<alert>[icon=icon_make_alert] 한 번 풀어준 동물은 다시 소환할 수 없으며, 동물 가방에 보관중인 아이템도 "
          "사라집니다.</alert>"),
        MessageBox::OnSelect{Forever(),
                             [petId, onSuccess](int index) {
                                 // The index follows the order of the buttons given below: 0 is
                                 // the release, 1 the cancel. Changing their order means changing
                                 // this test.
                                 if (index != 0) return;
                                 PetManager::ReleasePet(petId, {Forever(), [onSuccess] {
                                                                    UIManager::SystemMsg(_("동물을 풀어주었습니다."),
                                                                                         NoticeSeconds);
                                                                    onSuccess();
                                                                }});
                             }},
        {MessageBox::Button(_("풀어주기"), PresetButton::Style::Solid, "ui_button_release"),
         MessageBox::Button(_("취소"), PresetButton::Style::Border)});
}

// The new name is not written into the shown pet; it appears when the list has been fetched again
// after the request.
void PetGroup::RenamePet(const Messages::Pet& pet) {
    const std::string petId = pet.EntityId;
    PopupGroup::Take<TextInputPopup>()->Show(
        {this, [this, petId](
                   const std::string& name) { PetManager::RenamePet(petId, name, {this, &PetGroup::RefreshPetList}); }},
        _("새로운 이름을 적어주세요"), pet.Name, false, {}, static_cast<int>(PetManager::MaxNameLength));
}

// The ability is a fractional number and is cut, not rounded: 5.9 allows 5 pets. Without
// statistics or without that ability the limit is 0, which sends TakeOutFromStorage to the
// exchange.
int PetGroup::MaxTamingPet() {
    if (!StatisticsSystem::HasInstance()) return 0;
    const auto& abilities = StatisticsSystem::Instance()->Statistics().DerivedsAbilities;
    const auto found = abilities.find(Shared::Ability::Derived::MaxTamingPet);
    return found == abilities.end() ? 0 : static_cast<int>(std::trunc(found->second));
}

// The two limits have different sources: the one for held pets comes from the statistics and shows
// even without an answer, the one for grazing comes with `_info` and reads 0 until then.
void PetGroup::RefreshPetCountLabel() {
    if (!IsOpened()) return;
    const int held = _info ? static_cast<int>(_info->Pets.Data.size()) : 0;
    const int grazing = _info ? static_cast<int>(_info->GrazedPets.Data.size()) : 0;
    _petCountLabel->SetText(L10N::T::Format("{0} [FFFFFF7F]/ {1}[-]", held, MaxTamingPet()));
    _grazedPetCountLabel->SetText(L10N::T::Format("{0} [FFFFFF7F]/ {1}[-]", grazing, _info ? _info->GrazableCount : 0));
}

void PetGroup::OnClickPetCountButton() {
    UISound::PlayClick(UISound::ClickType::ButtonDefault);
    if (!SkillSystem::HasInstance()) return;
    auto* skill = SkillSystem::Instance()->FindSkill("capture", "enhance");
    if (!skill) return;
    const Logic::Skill::Skill* base = skill->GetBundle().Base.get();
    // While the base skill is at level 0 and has a first level, that level is the one to open.
    // Otherwise it is the next level of the skill itself, capped at its last: at 3 of 5 it opens
    // 4, at 5 of 5 it stays at 5.
    Logic::Skill::Node* node = base && base->Level == 0 && base->Get(1)
                                   ? base->Get(1)
                                   : skill->Get(std::min(skill->MaxLevel(), skill->Level + 1));
    if (!node) return;
    if (auto* screen = UIManager::FindScript<SkillGroup>()) screen->Open(node);
}

// The sound plays for each record, while the animation needs a clip name and a pet whose animal is
// present. PetManager is used unchecked because the event that leads here is its own.
void PetGroup::OnPetActiveSkillUsed(const Messages::PetActiveSkillUsed& record) {
    UISound::Play("ui_animal_specialability");
    if (!record.ClipName || record.ClipName->empty()) return;
    const auto* pet = PetManager::Instance()->GetPetObject(PetManager::Instance()->GetPlayerPetId());
    if (pet && pet->TargetAnimal) pet->TargetAnimal->Play(*record.ClipName, true, 0, 1);
}

} // namespace Tarvish
