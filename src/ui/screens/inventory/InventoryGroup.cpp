/*
 * Opens the bag screen in one of several modes and ties it to the rest of the game through hooks
 * that exist before the screen does. KeepDuties subscribes to inventory, movement, keyboard and
 * interaction events under an owner passed in. Its handlers either work without a screen or fetch
 * the InventoryGroup and call an opener on it. An opener first tells InventorySystem which other
 * inventory stands beside the bag, if there is one, then sets the container's mode, then calls
 * BaseOpen. Pick-up, eating and feeding run in popups instead, and pass item ids from one callback
 * to the next. Names of destroyed items that arrive behind the loading curtain wait in
 * _expiredItems until the screen next opens.
 */
#include "ui/screens/inventory/InventoryGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehiclePet.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemIcon.h"
#include "logic/timers/Timer.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Inventory.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/indicators/IndicatorGroup.h"
#include "ui/screens/inventory/InventoryActionButtons.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {

DEFINE_COMPONENT(InventoryGroup, _titleWidget, _inventory, _currencyParticle);

// Static, so that the predicate handed to the keyboard in KeepDuties can read it while no bag has
// been made.
bool InventoryGroup::IsShow = false;

namespace {

constexpr float ExpiredSeconds = 4;
constexpr float MessageSeconds = 3;

/// The bag's item of that id, if it still holds it.
void UseHeld(const std::string& id) {
    // The id is looked up again at the moment of use, because the item may have left the bag while
    // the confirmation box was open. An id that is no longer found does nothing.
    auto system = InventorySystem::Instance();
    if (!system) return;
    if (const ItemData* item = system->PlayerInventory().Find(id)) system->UseItem(*item);
}

/// What was taken out flies from the middle of the screen into the bag.
void FlyTaken(const std::vector<std::string>& ids) {
    auto* layer = Scene::Find<IconMoveEffectGroup>();
    auto system = InventorySystem::Instance();
    if (!layer || !system) return;
    // The icon comes from the player's bag, so this belongs after a successful take-out. An id
    // that the bag does not hold is passed over, and the others still fly.
    for (const std::string& id : ids) {
        if (const ItemData* item = system->PlayerInventory().Find(id)) layer->ShowGatheringItemEffect(item->Icon);
    }
}

/// The bag is made the first time it is wanted; until then, and after, this keeps its duties.
const bool hooked = ScreenHooks::Add("InventoryGroup", &InventoryGroup::KeepDuties);

} // namespace

void InventoryGroup::OnAwake() {
    UIBase::OnAwake();
    // Opened shows the notices that were held back, and Closed cleans up what the screen leaves
    // behind. Both hang on the success events, so a close that TryClose refuses does not clear
    // IsShow.
    OnOpenSucceed.Add(this, &InventoryGroup::Opened);
    OnCloseSucceed.Add(this, &InventoryGroup::Closed);
}

void InventoryGroup::OnStart() {
    UIBase::OnStart();
    if (auto* title = _titleWidget ? _titleWidget->Object() : nullptr) title->SetTitle(L10N::T::_("가방"));
}

// Static and run without a bag, so the handlers capture no InventoryGroup and look one up when
// they fire. Each subscription is tied to the owner.
void InventoryGroup::KeepDuties(const Owner& owner) {
    if (auto system = InventorySystem::Instance()) {
        ScreenHooks::Forward(owner, system->PlayerItemExpired, &InventoryGroup::OnItemExpired);
        // Only a gain that shows makes the bag.
        system->BalanceChanged.Add(&owner, [](Currency currency, std::int64_t balance, std::int64_t change) {
            if (!ShowsGain(currency, change)) return;
            if (InventoryGroup* bag = UIManager::FindScript<InventoryGroup>())
                bag->OnUpdateBalance(currency, balance, change);
        });
        system->UseItemStarted.Add(&owner, &InventoryGroup::OnStartUseItem);
    }
    if (auto* controller = Scene::Find<PlayerController>()) {
        // Walking off lets go of the tracked inventory even when no bag was ever made. FindMade is
        // used here where other handlers use FindScript, since a mere step is no reason to make
        // the screen. The reset comes before SetNormalInventory, which may name the ridden pet's
        // bag as the other inventory; the other way round, the reset would follow that choice.
        controller->MoveStarted.Add(&owner, [] {
            if (auto system = InventorySystem::Instance()) system->TrackingInventory().Reset();
            if (InventoryGroup* bag = UIManager::FindMade<InventoryGroup>()) bag->SetNormalInventory();
        });
    }
    // The PC's keyboard reads the bag's own keys while it shows.
    if (auto input = InputSystem::Instance())
        input->Keyboard->ClaimLayer(InputLayer::InventoryUI, {&owner, [] { return IsShow; }});
    AddInteractionHandlers(owner);
}

void InventoryGroup::OnStartUseItem(const ItemData& item, const Messages::StartTimer& record) {
    // The gauge covers the base time plus the additional time and starts at the share already
    // passed. With Time 4, AdditionalTime 1 and Current 2, the total is 5 and the ratio 0.4. A
    // total of zero or less gives ratio 0 instead of a division by zero.
    const float total = record.Time + record.AdditionalTime;
    const float ratio = total > 0 ? record.Current / total : 0;
    auto timer = std::make_shared<Logic::Timer::Timer>(record.EntityId, record.Subject, total, ratio,
                                                       Logic::Timer::InterruptCondition::All);
    if (auto* gauge = Logic::Timer::Timer::Play<IconProgressGauge>(timer)) gauge->AddIcon(item.Icon);
}

bool InventoryGroup::ShowsGain(Currency currency, std::int64_t change) {
    // A coin change never shows, whatever its size, and neither does a loss or a change of zero. A
    // change of 1 in another currency does.
    return currency != Currency::Coin && change >= 1;
}

void InventoryGroup::OnUpdateBalance(Currency currency, std::int64_t, std::int64_t change) {
    // The same test as in the KeepDuties handler, where it runs first so that a hidden change does
    // not fetch the bag. Here it guards the method itself.
    if (!ShowsGain(currency, change)) return;
    if (auto* indicator = UIManager::FindScript<IndicatorGroup>())
        indicator->Show(CurrencyText::GetIcon(currency), L10N::T::Format("{0:N0}", change));
    // The currency's value is the index into the effect list, so the order of that list must
    // follow the enumeration. A currency beyond the end, or one with an empty particle, still gets
    // its line on the HUD but no effect. A negative value would turn into a huge index and fail
    // the same range test.
    const auto index = static_cast<std::size_t>(currency);
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (index >= _currencyParticle.size() || std::string_view(_currencyParticle[index].Particle).empty() || !player)
        return;
    ParticleManager::Emit(player->GetNode(), _currencyParticle[index].Particle, _currencyParticle[index].Bone, false);
}

void InventoryGroup::AddInteractionHandlers(const Owner& owner) {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    using I = Shared::System::Interaction;
    using Action = void (*)(InventoryGroup&, InteractionObject&);
    // Each makes the bag if need be.
    const auto toBag = [&owner](Action action) {
        return InteractionSystem::InteractionHandler{&owner, [action](InteractionObject* target) {
                                                         if (!target) return;
                                                         if (InventoryGroup* bag =
                                                                 UIManager::FindScript<InventoryGroup>())
                                                             action(*bag, *target);
                                                     }};
    };
    // Action is a plain function pointer, so a lambda given to it cannot capture anything. That is
    // why the flag picks between two lambdas that capture nothing and is not captured by a single
    // one. A target without an Artifact component opens nothing.
    const auto storage = [](bool onlyTakeOut) -> Action {
        if (onlyTakeOut) {
            return [](InventoryGroup& bag, InteractionObject& target) {
                if (const auto* artifact = target.GetTargetComponent<Artifact>())
                    bag.OpenArtifactInventory(*artifact, true);
            };
        }
        return [](InventoryGroup& bag, InteractionObject& target) {
            if (const auto* artifact = target.GetTargetComponent<Artifact>())
                bag.OpenArtifactInventory(*artifact, false);
        };
    };
    // Registered without toBag because the reward choice needs no target: toBag would drop a call
    // that comes with a null one.
    interaction.AddInteractionHandler(I::SetReviveReward,
                                      {&owner, [](InteractionObject*) {
                                           if (InventoryGroup* bag = UIManager::FindScript<InventoryGroup>())
                                               bag->OpenDeadMode();
                                       }});
    interaction.AddInteractionHandler(I::OpenPetInven, toBag([](InventoryGroup& bag, InteractionObject& target) {
                                          bag.OpenPetInventory(target.EntityId());
                                      }));
    interaction.AddInteractionHandler(I::Inventory, toBag(storage(false)));
    interaction.AddInteractionHandler(I::PutInLiquidFertilizer, toBag(storage(false)));
    interaction.AddInteractionHandler(I::Trough, toBag(storage(false)));
    // A broken bag can only be emptied, so it opens with onlyTakeOut set, unlike the three
    // storages above.
    interaction.AddInteractionHandler(I::BrokenInventory, toBag(storage(true)));
    interaction.AddInteractionHandler(I::UseWarehouse, toBag([](InventoryGroup& bag, InteractionObject& target) {
                                          if (const auto* artifact = target.GetTargetComponent<Artifact>())
                                              bag.OpenWarehouseInventory(*artifact);
                                      }));
    interaction.AddInteractionHandler(I::Take, toBag([](InventoryGroup& bag, InteractionObject& target) {
                                          if (const auto* artifact = target.GetTargetComponent<Artifact>())
                                              bag.OpenPickUpPopup(*artifact);
                                      }));
    interaction.AddInteractionHandler(I::Feeding, toBag([](InventoryGroup& bag, InteractionObject& target) {
                                          bag.OpenPetFeedingPopup(target.EntityId());
                                      }));
}

void InventoryGroup::OpenArtifactInventory(const Artifact& artifact, bool onlyTakeOut) {
    // The system is told of the structure before the mode changes to Exchange and the screen
    // opens, so the container finds the other inventory already chosen.
    if (auto system = InventorySystem::Instance())
        system->SetArtifactInventory(artifact, onlyTakeOut, &artifact.ArtifactState);
    _inventory->SetInventoryMode(Inventory::InventoryMode::Exchange);
    BaseOpen();
}

void InventoryGroup::OpenWarehouseInventory(const Artifact& artifact) {
    if (auto system = InventorySystem::Instance()) system->SetWarehouseInventory(artifact);
    _inventory->SetInventoryMode(Inventory::InventoryMode::Exchange);
    BaseOpen();
}

void InventoryGroup::OpenPickUpPopup(const Artifact& artifact) {
    auto system = InventorySystem::Instance();
    if (!system) return;
    const Inventory& bag = system->PlayerInventory();
    if (bag.Capacity < bag.CurrentSize()) {
        UIManager::SystemMsg(L10N::T::_("가방에 공간이 없습니다."), MessageSeconds);
        return;
    }
    system->SetArtifactInventory(artifact, true, &artifact.ArtifactState);
    auto* popup = PopupGroup::Take<PopupItemSelector>();
    if (!popup) return;
    // Copied out of the artifact because the callbacks below run later, when the artifact may no
    // longer exist. The name is escaped since it is shown in a title that takes markup.
    const std::string ownerId = artifact.EntityId;
    const Point2 tile = artifact.WorldTile;
    const std::string name = EscapeMarkup(artifact.LocalizedName());
    // Rebuilds the title's space count on each change of the choice. With 10 of 20 filled and
    // chosen items of sizes 2 and 3, it shows an emphasised 15 before "/ 20". With nothing chosen,
    // or a null list, it shows the plain "10 / 20".
    const auto title = [name, popup](const PopupItemSelector::Chosen* chosen) {
        const auto system = InventorySystem::Instance();
        if (!system) return;
        const Inventory& bag = system->PlayerInventory();
        int picked = 0;
        if (chosen)
            for (const ItemData* item : *chosen) picked += item->Size;
        const std::string space = picked >= 1 ? Concat("<em>", bag.CurrentSize() + picked, "</em> / ", bag.Capacity)
                                              : Concat(bag.CurrentSize(), " / ", bag.Capacity);
        popup->Title(name, space);
    };
    // The limit is counted in size, not in number of items: the first function gives the free room
    // and the second what an item takes of it. Capacity 20 with 17 filled leaves 3, enough for one
    // item of size 3 or three of size 1. The room is read from the bag at each call, and an
    // overfull bag counts as 0, not as a negative number.
    popup->TargetInventory()
        .SelectableCount(
            [] {
                const auto system = InventorySystem::Instance();
                if (!system) return 0;
                const Inventory& bag = system->PlayerInventory();
                return std::max(0, bag.Capacity - bag.CurrentSize());
            },
            [](const ItemData& item) { return static_cast<float>(item.Size); })
        .ConfirmText(L10N::T::_("줍기"))
        .AutoFillText(L10N::T::_("모두 선택"))
        .OnChanged(PopupItemSelector::OnList{this, title})
        .OnConfirmed(PopupItemSelector::OnList{
            this, [this, ownerId, tile](const PopupItemSelector::Chosen* chosen) {
                // Comes before the test for an empty choice, so a confirmation with nothing chosen
                // lets go of the structure too. The owner is compared first because another
                // inventory may have become the tracked one while the popup was open, and that one
                // must stay.
                if (auto system = InventorySystem::Instance(); system && system->TrackingInventory().OwnerId == ownerId)
                    system->TrackingInventory().Reset();
                if (!chosen || chosen->empty()) return;
                std::vector<std::string> ids;
                // Ids are copied out of the chosen items because the answer to TakeOutItems
                // arrives later, and FlyTaken then needs them to find the items in the bag.
                for (const ItemData* item : *chosen) ids.push_back(item->Id);
                InventorySystem::TakeOutItems(ownerId, tile, ids, {this, [ids](bool succeeded) {
                                                                       if (succeeded) FlyTaken(ids);
                                                                   }});
            }});
    // Called once by hand with no choice, so that the title already shows the bag's filling before
    // any item is picked.
    title(nullptr);
    popup->Show();
    // The contents are requested last, once the popup has its callbacks and is on screen.
    system->TrackingInventory().Request();
}

void InventoryGroup::OpenEatFoodPopup() {
    auto* popup = PopupGroup::Take<PopupItemSelector>();
    if (!popup) return;
    // This method is static and has no screen to tie its callbacks to, hence Forever. The item
    // must carry the eatable or the drinkable tag; one of them is enough.
    popup->MyInventory()
        .Filter([](const ItemData& item) { return item.HasTag("eatable") || item.HasTag("drinkable"); })
        .Title(L10N::T::_("음식 먹기"))
        .EmptyText(L10N::T::_("가방에 먹거나 마실 수 있는 것이 없습니다."))
        .OnConfirmed(PopupItemSelector::OnItem{Forever(),
                                               [](const ItemData* item) {
                                                   auto* box = UIManager::GetMessageBox();
                                                   if (!item || !box) return;
                                                   // The confirmation callback keeps the id and not the
                                                   // item pointer, because the player may answer much
                                                   // later. UseHeld then looks the item up afresh.
                                                   const std::string id = item->Id;
                                                   box->ShowLockConfirm(*item, {Forever(), [id] { UseHeld(id); }});
                                               }})
        .Show();
}

bool InventoryGroup::Open() {
    // The mode is set before the screen opens. This override is the path that always starts in
    // Normal mode.
    SetNormalInventory();
    IsShow = true;
    return BaseOpen();
}

bool InventoryGroup::BaseOpen() {
    // The openers that have picked Exchange or Dead mode come here and not to Open, which would
    // put the container back to Normal.
    return UIBase::Open();
}

bool InventoryGroup::TryClose() {
    // The container may refuse to close, and the screen then stays open. It is asked only while
    // the screen is open, so a close request at any other time goes straight to the base class.
    if (_inventory && IsOpened() && !_inventory->OnClose()) return false;
    return UIBase::TryClose();
}

void InventoryGroup::SetNormalInventory() {
    // While the player rides a pet, its bag is the other one at hand.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // A missing player or driver counts as not riding. In that case the other inventory is left as
    // it was and only the mode changes.
    const Driver* driver = player ? player->Driver.Get() : nullptr;
    if (driver && driver->IsRidingKindOf<VehiclePet>()) {
        if (auto system = InventorySystem::Instance()) system->SetReinsInventory(driver->Vehicle()->EntityId());
    }
    if (_inventory) _inventory->SetInventoryMode(Inventory::InventoryMode::Normal);
}

void InventoryGroup::OpenPetFeedingPopup(const std::string& petEntityId) {
    if (!PetManager::HasInstance()) return;
    // The pet is looked up before a popup is taken, so an id that the manager does not know takes
    // none.
    const auto pet = PetManager::Instance()->GetPet(petEntityId);
    auto* popup = pet ? PopupGroup::Take<PetItemInteractionPopup>() : nullptr;
    if (!popup) return;
    popup->SetAsFeeding(*pet, std::nullopt,
                        {this, [this, petEntityId](const std::vector<ItemData>& items) {
                             if (items.empty()) return;
                             std::vector<const ItemData*> chosen;
                             for (const auto& item : items) chosen.push_back(&item);
                             MessageBox* box = UIManager::GetMessageBox();
                             if (!box) return;
                             // Feeding goes through two steps: the popup gives the items, then the
                             // box hands back the ids to feed. From there only ids and the pet's
                             // id travel on. The answer goes to a static function under Forever,
                             // so it needs no bag screen.
                             box->ShowLockConfirm(chosen, {this, [petEntityId](const std::vector<std::string>& ids) {
                                                               PetManager::FeedPet(petEntityId, ids,
                                                                                   {Forever(), &FeedingAnswered});
                                                           }});
                         }});
    popup->Show();
}

void InventoryGroup::FeedingAnswered(bool success) {
    if (success) UIManager::SystemMsg(L10N::T::_("동물이 먹이를 먹었습니다"), FeedingMessageSeconds);
}

void InventoryGroup::OpenPetInventory(const std::string& petEntityId) {
    // The pet's bag is named as the other inventory before the Exchange mode that shows the two
    // side by side.
    if (auto system = InventorySystem::Instance()) system->SetReinsInventory(petEntityId);
    _inventory->SetInventoryMode(Inventory::InventoryMode::Exchange);
    BaseOpen();
}

void InventoryGroup::OpenDeadMode() {
    _inventory->SetInventoryMode(Inventory::InventoryMode::Dead);
    BaseOpen();
    if (auto* box = UIManager::GetMessageBox()) box->Show(L10N::T::_("도움을 요청하며 제시할 보상을 골라주십시오."));
}

void InventoryGroup::OpenAndSelectItem(const std::string& itemId) {
    BaseOpen();
    // The id is handed over for the container's refresh to pick up, so the choice is not made
    // within this call.
    _inventory->SelectOnRefresh(itemId);
}

ItemIconWidget* InventoryGroup::FindItem(const std::string& itemId) const {
    // Null while the container or its list is missing, just as when the list has no icon for the
    // id. Callers must test the result.
    ItemList* list = _inventory ? _inventory->GetItemList() : nullptr;
    return list ? list->FindIcon(itemId) : nullptr;
}

SelectableButton* InventoryGroup::GetUseButtonTransform() const {
    return _inventory && _inventory->Buttons() ? _inventory->Buttons()->GetUseButton() : nullptr;
}

void InventoryGroup::Opened() {
    if (_expiredItems.empty()) return;
    // The list is emptied in the same step that hands it over, so a later opening does not
    // announce the same names again.
    AnnounceExpired(std::exchange(_expiredItems, {}));
}

void InventoryGroup::Closed() {
    // A tag filter still showing is hidden along with the screen it belongs to.
    if (PopupGroup* popups = UIManager::Popup())
        if (auto* filter = popups->FindTooltip<TagSelectPopup>(); filter && filter->IsVisible()) filter->Hide();
    IsShow = false;
}

void InventoryGroup::OnItemExpired(const Messages::ItemExpired& expired) {
    std::vector<std::string> names;
    for (const auto& [id, name] : expired.ItemNames) names.push_back(name);
    if (names.empty()) return;
    // A message would go unseen behind the loading curtain, so the names are added to those
    // already waiting, and Opened announces them all together.
    if (UIManager::IsLoadingCurtain()) {
        _expiredItems.insert(_expiredItems.end(), names.begin(), names.end());
        return;
    }
    AnnounceExpired(names);
}

void InventoryGroup::AnnounceExpired(const std::vector<std::string>& names) {
    // The list must not be empty, since front() is read in both branches; both callers test for
    // that. One name is announced alone. For more, the first name stands with the count of the
    // others: three names give the first and 2.
    if (names.size() == 1) {
        UIManager::SystemMsg(L10N::T::_("<em>{0}</em>{0:-이} 파괴되었습니다.", names.front()), ExpiredSeconds);
    } else {
        UIManager::SystemMsg(L10N::T::_("<em>{0}</em> 외 <em>{1}</em>개의 아이템이 파괴되었습니다.", names.front(),
                                        static_cast<int>(names.size()) - 1),
                             ExpiredSeconds);
    }
}

} // namespace Tarvish
