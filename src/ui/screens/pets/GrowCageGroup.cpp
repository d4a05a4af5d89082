/*
 * Drives the screen from two sides: state changes of the structure, and the events of the list and
 * the panel. SetArtifact takes over a new record, tells level-ups and marks the screen dirty;
 * OnUpdate then calls Refresh, which refills the list, settles the chosen pet and works out when
 * the next refresh is due. The handlers for tasks, feeding and caging send requests through
 * PetManager and leave the display to a later Refresh. Adding, finishing and taking out share
 * _waitRequest, so while one waits for its answer the others do nothing. The structure's event is
 * heard from Opened until Closed.
 */
#include "ui/screens/pets/GrowCageGroup.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/GrowCageExtension.h"
#include "audio/SoundManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/time/Times.h"
#include "data/pets/Pets.h"
#include "devtools/console/Commands.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/pets/PetCare.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/GrowCagePetInfoWidget.h"
#include "ui/screens/pets/GrowCagePetListWidget.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/screens/pets/SelectPetTaskPopup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(GrowCageGroup, _titleWidget, _petList, _petInfo);

// The cage's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("GrowCageGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(InteractionData::Interaction::Cage,
                                                         ScreenHooks::ToScreen(owner, &GrowCageGroup::OnInteraction));
});

using L10N::T::_;
using Shared::Animal::PetTaskType;

namespace {

constexpr float NoticeSeconds = 3;
/// The developer shortcut leaves a task this long to run.
constexpr double SkipLeavesSeconds = 3;

// Tells a success and stays silent on a failure. It uses no member of the screen, which lets
// OnFeed bind it to Forever() instead of to the screen.
void FeedingAnswered(bool success) {
    if (success) UIManager::SystemMsg(_("동물이 먹이를 먹었습니다"), NoticeSeconds);
}

} // namespace

// The list and the panel are subscribed to once, here. The structure's event is left to Opened, so
// that a closed screen does not react to it.
void GrowCageGroup::OnStart() {
    UIBase::OnStart();
    SetChildrenActive(false);
    GrowCagePetListWidget& list = *_petList;
    // Wrapped in a lambda because the event hands over a pet while SelectPet takes an optional,
    // whose empty value means no pet.
    list.Selected.Add(this, [this](const Messages::Pet& pet) { SelectPet(pet); });
    list.PetAdded.Add(this, &GrowCageGroup::OnAddPet);
    list.SkipTaskCheat.Add(this, &GrowCageGroup::OnSkipTaskCheat);
    GrowCagePetInfoWidget& panel = *_petInfo;
    panel.TaskStarted.Add(this, &GrowCageGroup::OnStartTask);
    panel.TaskStopped.Add(this, &GrowCageGroup::OnStopTask);
    panel.TaskFinished.Add(this, &GrowCageGroup::OnFinishTask);
    panel.PetTookOut.Add(this, &GrowCageGroup::OnTakeOutPet);
    panel.OnFeed.Add(this, &GrowCageGroup::OnFeed);
    OnOpenSucceed.Add(this, &GrowCageGroup::Opened);
    OnCloseSucceed.Add(this, &GrowCageGroup::Closed);
}

bool GrowCageGroup::Open() {
    // Nothing but a structure can say which cage to show.
    return false;
}

// A structure without a grow cage is turned away before any state changes. _selectFirstPet makes
// the first Refresh choose a pet, and SetArtifact marks that Refresh as due, so the widgets are
// filled by the next OnUpdate and not in this call.
void GrowCageGroup::Open(Artifact& structure) {
    if (!PetUtil::GetGrowCage(&structure)) return;
    _selectFirstPet = true;
    UIBase::Open();
    SetArtifact(structure);
}

// A null target, or one without an Artifact, is ignored; Open in turn ignores an Artifact that is
// no grow cage.
void GrowCageGroup::OnInteraction(InteractionObject* target) {
    if (auto* structure = target ? target->GetTargetComponent<Artifact>() : nullptr) Open(*structure);
}

// The event belongs to the Artifact class and not to one structure, so the handler has to pick out
// its own cage.
void GrowCageGroup::Opened() {
    Artifact::ArtifactStateChanged.Add(this, &GrowCageGroup::OnArtifactStateChange);
}

// Undoes Opened and drops the state of this visit. Clearing _waitRequest matters when a request is
// still unanswered: the flag would otherwise block adding, finishing and taking out at the next
// opening.
void GrowCageGroup::Closed() {
    Artifact::ArtifactStateChanged.Remove(this, &GrowCageGroup::OnArtifactStateChange);
    _waitRequest = false;
    _selectedPet.reset();
    // What a pet gained while the screen was closed is not told when it opens again.
    _cageRecord.reset();
}

void GrowCageGroup::OnArtifactStateChange(Artifact* structure) {
    if (!IsOpened() || !structure) return;
    // Compared by entity id, not by pointer, so a change is still followed if the same cage
    // arrives as another object. SetArtifact then keeps the object it was given.
    if (_cage && _cage->EntityId != structure->EntityId) return;
    SetArtifact(*structure);
}

// Makes the structure's present record the screen's own and tells which pets rose in level since
// the record before. A pet at level 4 in the old record and 5 in the new one is announced; one at
// 5 in both is not.
void GrowCageGroup::SetArtifact(Artifact& structure) {
    // Taken out before _cageRecord is overwritten below, or the old levels would be lost. On the
    // first call after Closed the record is empty, so the loop is not reached.
    const auto previous = _cage ? std::exchange(_cageRecord, std::nullopt) : std::nullopt;
    _cage = &structure;
    // Zero is already past for OnUpdate, so an open screen refreshes at its next update. Several
    // changes arriving before that cost a single Refresh.
    _dirtyAt = 0;
    const auto current = PetUtil::GetGrowCage(&structure);
    _cageRecord = current;
    if (!previous || !current) return;
    for (const auto& pet : current->Pets.Data) {
        const auto before = std::ranges::find(previous->Pets.Data, pet.EntityId, &Messages::Pet::EntityId);
        // A pet missing from the old record was put in since then; having no earlier level, it is
        // skipped and not reported as risen.
        if (before == previous->Pets.Data.end() || before->Statistics.Level >= pet.Statistics.Level) continue;
        UIManager::SystemMsg(_("{0:이} {1:이} 되었습니다.", PetExtension::GetPetName(pet),
                               LocalizeUtil::FormatLevel(pet.Statistics.Level)),
                             NoticeSeconds);
        SoundManager::PlayEvent("ui_animal_levelup");
    }
}

// An empty _dirtyAt means that nothing is due, 0 means refresh now, and a later time waits for a
// task to end.
void GrowCageGroup::OnUpdate() {
    if (IsOpened() && _dirtyAt && Time::Now() >= *_dirtyAt) Refresh();
}

// Rebuilds what is shown from the cage's present record: title, rows, chosen pet and its panel,
// and finally the time of the next refresh.
void GrowCageGroup::Refresh() {
    // Cleared ahead of the early return, so that a cage that is gone does not bring Refresh back
    // on every update.
    _dirtyAt.reset();
    const auto cage = PetUtil::GetGrowCage(_cage.Get());
    if (!cage) return;
    if (UITitleWidget* title = _titleWidget->Object()) title->SetTitle(EscapeMarkup(_cage->LocalizedName()));
    // The rows are filled before SelectPet runs, since it marks a row by the pet the row holds at
    // that moment.
    _petList->Set(*_cage);
    std::optional<Messages::Pet> chosen;
    // The pet is looked up again by its id, so the panel gets its newest record and not the copy
    // it was chosen with.
    if (_selectedPet) {
        const auto found = std::ranges::find(cage->Pets.Data, *_selectedPet, &Messages::Pet::EntityId);
        if (found != cage->Pets.Data.end()) chosen = *found;
    }
    // The present choice wins as long as its pet is in the cage. The first pet steps in just after
    // opening or after a request to take a pet out; otherwise a vanished choice leaves the panel
    // empty.
    if (!chosen && _selectFirstPet && !cage->Pets.Data.empty()) chosen = cage->Pets.Data.front();
    SelectPet(chosen);
    // Good for one Refresh, so that later changes do not choose a pet on their own.
    _selectFirstPet = false;
    _dirtyAt = NextRefreshAt(*cage);
}

// Gives the moment, on the clock OnUpdate reads, when the earliest running task ends. Task ends
// are in server time, so the remaining time is carried over: with ends at 100 and 40, server time
// 30 and Time::Now() 500, the shorter rest is 10 and the result 510.
std::optional<double> GrowCageGroup::NextRefreshAt(const Messages::GrowCage& cage) const {
    const double now = Times::ServerNow();
    std::optional<double> soonest;
    for (const auto& [id, task] : cage.Tasks) {
        const double left = task.Until - now;
        // Finished tasks stay in the record but must not count: their rest is zero or less, which
        // would make the screen refresh on every update.
        if (left > 0 && (!soonest || left < *soonest)) soonest = left;
    }
    if (!soonest) return std::nullopt;
    return Time::Now() + *soonest;
}

// Reads the cage's present state at each call, so the answer can differ from what a row or the
// panel last showed. It is empty without a cage.
std::optional<Messages::TaskStatus> GrowCageGroup::TaskOf(const std::string& petId) const {
    const auto cage = PetUtil::GetGrowCage(_cage.Get());
    return cage ? GrowCageExtension::GetTaskStatus(*cage, petId) : std::nullopt;
}

// Keeps the stored id, the marked row and the panel in step; both a click in the list and Refresh
// come through here. An empty pet clears all three.
void GrowCageGroup::SelectPet(const std::optional<Messages::Pet>& pet) {
    if (!pet) {
        _selectedPet.reset();
        _petList->Select(std::nullopt);
        return _petInfo->SetEmpty();
    }
    _selectedPet = pet->EntityId;
    _petList->Select(pet->EntityId);
    _petInfo->Set(*pet, TaskOf(pet->EntityId));
}

// Runs in three steps: fetch the player's pets, let one be chosen in a popup, then ask to put it
// in the cage. _waitRequest covers the first step, so a second click cannot fetch the list again
// meanwhile.
void GrowCageGroup::OnAddPet() {
    const auto cage = PetUtil::GetGrowCage(_cage.Get());
    if (!cage || _waitRequest) return;
    _waitRequest = true;
    // Worked out before the request and carried into its answer: a Size of 5 with a RemainSize of
    // 2 gives 3 used.
    const int used = cage->Size - cage->RemainSize, size = cage->Size;
    PetManager::GetPetList({this, [this, used, size](const std::optional<Messages::PetsInfo>& info) {
                                // Released before any early return, since a failed answer would
                                // otherwise leave the other requests blocked.
                                _waitRequest = false;
                                if (!info) return;
                                std::vector<Messages::Pet> candidates;
                                std::ranges::copy_if(info->Pets.Data, std::back_inserter(candidates),
                                                     [](const Messages::Pet& pet) { return !PetUtil::IsCaged(pet); });
                                if (candidates.empty())
                                    return UIManager::SystemMsg(_("축사에 넣을 수 있는 동물이 없습니다."),
                                                                NoticeSeconds);
                                auto* popup = PopupGroup::Take<SelectPetPopup>();
                                if (!popup) return;
                                popup->SetTitle(_("축사에 동물을 넣겠습니까?"))
                                    .SetCapacity(used, size)
                                    .SetList(std::move(candidates))
                                    .SetOnConfirm({this, [this](const Messages::Pet& pet) {
                                                       // The cage is checked again because time has passed
                                                       // since the click that began this.
                                                       if (!_cage) return;
                                                       // Copied, as the reply below runs later and must not
                                                       // rely on the reference passed here.
                                                       const std::string petId = pet.EntityId;
                                                       PetManager::PutInCage(_cage->GetPropKey(), petId,
                                                                             {this, [this, petId](bool success) {
                                                                                  // Stores the id alone; a later Refresh finds the pet
                                                                                  // in the cage's record and shows it.
                                                                                  if (success) _selectedPet = petId;
                                                                              }});
                                                   }});
                                popup->Show();
                            }});
}

// Offers the tasks of the given type and starts the chosen one. The selection handler holds copies
// of the key, the id and the gauge, so it needs neither the pet reference nor _cage when it runs.
void GrowCageGroup::OnStartTask(const Messages::Pet& pet, PetTaskType type) {
    if (!_cage) return;
    auto* popup = PopupGroup::Take<SelectPetTaskPopup>();
    if (!popup) return;
    const Messages::PropKey key = _cage->GetPropKey();
    const std::string petId = pet.EntityId;
    const Gauge hungry = pet.Stat.Hungry;
    popup->SetTitle(type == PetTaskType::Training ? _("어떤 훈련을 시키겠습니까?") : _("얼마나 채집하시겠습니까?"))
        .SetPet(pet)
        .SetCage(_cage.Get())
        .SetOnSelected({this,
                        [key, petId, hungry](const std::string& taskId) {
                            const auto* task = Yaml::PetTasks::Get(taskId);
                            if (!task) return false;
                            // The gauge is read at the moment of choosing, not when the popup
                            // opened, since its value depends on time. A missing gauge counts as
                            // 0: a task that requires 0 can still start, while one that requires
                            // 30 is refused.
                            if ((hungry.IsNone() ? 0 : hungry.Get(Times::ServerNow())) < task->HungryRequired) {
                                UIManager::SystemMsg(_("활력이 부족해 시작할 수 없습니다"), NoticeSeconds);
                                return false;
                            }
                            PetManager::StartPetTask(key, petId, taskId);
                            return true;
                        }})
        .SetFilter([type](const Yaml::PetTask& task) { return task.Type == type; });
    popup->Show();
}

// Asks before cancelling, with a warning that fits the task's type. Without a known task record, a
// message box or a cage, nothing happens.
void GrowCageGroup::OnStopTask(const Messages::Pet& pet) {
    const auto task = TaskOf(pet.EntityId);
    const auto* record = task && !task->TaskId.empty() ? Yaml::PetTasks::Get(task->TaskId) : nullptr;
    MessageBox* box = UIManager::GetMessageBox();
    if (!record || !box || !_cage) return;
    std::string main, sub;
    if (record->Type == PetTaskType::Training) {
        main = _("훈련을 중지하시겠습니까?");
        sub = _("<alert>[icon=icon_make_alert] 훈련 경험치를 받을 수 없으며 지금까지 소모한 시간과 먹이가 모두 "
                "사라집니다.</alert>");
    } else if (record->Type == PetTaskType::Production) {
        main = _("생산을 중지하시겠습니까?");
        sub = _("<alert>[icon=icon_make_alert] 생산 결과물과 경험치를 받을 수 없으며 지금까지 소모한 시간과 먹이가 "
                "모두 사라집니다.</alert>");
    }
    // Key and id are copied, as the answer to the box comes after this method has returned.
    const Messages::PropKey key = _cage->GetPropKey();
    const std::string petId = pet.EntityId;
    box->Show(main, sub, MessageBox::OnOkCancel{this, [key, petId](bool confirmed) {
                                                    if (confirmed) PetManager::CancelPetTask(key, petId);
                                                }});
}

// Sends the request and frees the flag on success and failure alike; the result itself is not
// looked at here.
void GrowCageGroup::OnFinishTask(const Messages::Pet& pet) {
    if (_waitRequest || !_cage) return;
    _waitRequest = true;
    PetManager::FinishPetTask(_cage->GetPropKey(), pet.EntityId, {this, [this](bool) { _waitRequest = false; }});
}

void GrowCageGroup::OnTakeOutPet(const Messages::Pet& pet) {
    if (_waitRequest || !_cage) return;
    _waitRequest = true;
    // If the next Refresh no longer finds the pet that was taken out, it shows the first one left
    // instead of an empty panel.
    _selectFirstPet = true;
    PetManager::TakeOutCage(_cage->EntityId, _cage->WorldTile, pet.EntityId,
                            {this, [this](bool) { _waitRequest = false; }});
}

// Goes through two steps before the request: items are picked in the popup, then the message box
// returns the ids that FeedPet sends. An empty pick ends it at once. _waitRequest is neither
// checked nor set.
void GrowCageGroup::OnFeed(const Messages::Pet& pet) {
    auto* popup = PopupGroup::Take<PetItemInteractionPopup>();
    if (!popup || !_cage) return;
    const Messages::PropKey key = _cage->GetPropKey();
    const std::string petId = pet.EntityId;
    popup->SetAsFeeding(pet, TaskOf(pet.EntityId),
                        {this, [this, key, petId](const std::vector<ItemData>& items) {
                             if (items.empty()) return;
                             std::vector<const ItemData*> chosen;
                             for (const auto& item : items) chosen.push_back(&item);
                             if (MessageBox* box = UIManager::GetMessageBox())
                                 box->ShowLockConfirm(chosen, {this, [key, petId](const std::vector<std::string>& ids) {
                                                                   PetManager::FeedPet(key.EntityId, key.Tile, petId,
                                                                                       ids,
                                                                                       {Forever(), &FeedingAnswered});
                                                               }});
                         }});
    popup->Show();
}

// Works in a debug build with the command console present, and sends a text command in place of a
// PetManager request.
void GrowCageGroup::OnSkipTaskCheat(const Messages::Pet& pet) {
    if (!Debug::IsDebugBuild() || !_cage || !Development::Commands::HasInstance()) return;
    // The id goes into a command line, where a blank would add words to it.
    if (pet.EntityId.empty() || pet.EntityId.find_first_of(" \t\r\n") != std::string::npos) return;
    const auto task = TaskOf(pet.EntityId);
    // No task counts as no time left, so the next check ends the call.
    const double left = task ? task->Until - Times::ServerNow() : 0;
    if (left <= SkipLeavesSeconds) return;
    // The cast drops the fraction: with 63.7 seconds left, 60.7 becomes 60 and the task keeps a
    // little more than SkipLeavesSeconds.
    Development::Commands::Instance()->Cheat(L10N::T::Format("grow reduce time {0},{1} {2} {3}", _cage->WorldTile.x,
                                                             _cage->WorldTile.y, pet.EntityId,
                                                             static_cast<int>(left - SkipLeavesSeconds)));
}

} // namespace Tarvish
