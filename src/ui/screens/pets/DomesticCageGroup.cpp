/*
 * Runs the screen of one taming cage between the list, the panel and PetManager. Clicks in the two
 * widgets arrive as events, and the handlers turn them into requests that name the cage by id and
 * tile and the rein by item id. Most results are not written into the widgets by the handlers: a
 * change of the structure's state marks the screen dirty, OnUpdate sees that, and Refresh fills
 * list and panel anew from the cage. The selection lives here as an item id, so it outlasts the
 * replaced data. Start, finish and take out share one wait flag.
 */
#include "ui/screens/pets/DomesticCageGroup.h"

#include "actors/pets/PetManager.h"
#include "actors/structures/Artifact.h"
#include "audio/SoundManager.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "devtools/console/Commands.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/DomesticCagePetInfoWidget.h"
#include "ui/screens/pets/DomesticCagePetListWidget.h"
#include "ui/screens/pets/DomesticationRewardPopup.h"
#include "ui/screens/pets/PetItemInteractionPopup.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(DomesticCageGroup, _titleWidget, _petList, _petInfo);

// The pen's ring opens the screen, which is made then.
const bool hooked = ScreenHooks::Add("DomesticCageGroup", [](const Owner& owner) {
    InteractionSystem::Instance()->AddInteractionHandler(
        InteractionData::Interaction::OpenDomesticCage,
        ScreenHooks::ToScreen(owner, &DomesticCageGroup::OnInteraction));
});

using L10N::T::_;

namespace {

constexpr float NoticeSeconds = 3;
/// The developer shortcut leaves a taming this long to run.
constexpr double SkipLeavesSeconds = 3;

// Shared by the two ways into the bag, the take-out button and the reward popup. It needs nothing
// of the screen, which lets the popup's request pass it on without tying the answer to this
// object.
void MovedToBag(bool success) {
    if (success) UIManager::SystemMsg(_("동물을 가방으로 옮겼습니다."), NoticeSeconds);
}

} // namespace

void DomesticCageGroup::OnStart() {
    UIBase::OnStart();
    SetChildrenActive(false);
    OnOpenSucceed.Add(this, &DomesticCageGroup::Opened);
    OnCloseSucceed.Add(this, &DomesticCageGroup::Closed);
    DomesticCagePetListWidget& list = *_petList;
    // The sound belongs to the player's own pick in the list. Refresh calls SelectRein directly,
    // so a change of the cage's state selects silently.
    list.Selected.Add(this, [this](const Messages::DomesticationInfo& rein) {
        SoundManager::PlayEvent("ui_button_tame_list");
        SelectRein(rein);
    });
    list.ReinAdded.Add(this, &DomesticCageGroup::OnAddRein);
    list.SkipProgressCheat.Add(this, &DomesticCageGroup::OnSkipProgressCheat);
    DomesticCagePetInfoWidget& panel = *_petInfo;
    panel.Released.Add(this, &DomesticCageGroup::OnRelease);
    panel.DomesticateStarted.Add(this, &DomesticCageGroup::OnStartDomestication);
    panel.DomesticateStoped.Add(this, &DomesticCageGroup::OnStop);
    panel.DomesticateFinished.Add(this, &DomesticCageGroup::OnFinish);
    panel.ReinTookOut.Add(this, &DomesticCageGroup::OnTakeOut);
    panel.OnFeed.Add(this, &DomesticCageGroup::OnFeed);
}

bool DomesticCageGroup::Open() {
    // Nothing but a structure can say which cage to show.
    return false;
}

// A structure without a taming cage is ignored before anything opens. Otherwise the first rein is
// asked for, because Closed dropped the earlier selection and Refresh would have nothing to show
// in the panel.
void DomesticCageGroup::Open(Artifact& structure) {
    if (!structure.ArtifactState.DomesticCage) return;
    UIBase::Open();
    _cage = &structure;
    _selectFirstRein = true;
    Refresh();
}

void DomesticCageGroup::OnInteraction(InteractionObject* target) {
    if (auto* structure = target ? target->GetTargetComponent<Artifact>() : nullptr) Open(*structure);
}

// The state event is static and reports structures in general, so the screen listens only from a
// successful opening until it closes.
void DomesticCageGroup::Opened() {
    Artifact::ArtifactStateChanged.Add(this, &DomesticCageGroup::OnArtifactStateChange);
}

// Undoes Opened and forgets what belonged to this visit. Clearing the wait flag lets the next
// opening send requests even if an earlier answer has not come.
void DomesticCageGroup::Closed() {
    Artifact::ArtifactStateChanged.Remove(this, &DomesticCageGroup::OnArtifactStateChange);
    _waitRequest = false;
    _selectedRein.reset();
}

void DomesticCageGroup::OnArtifactStateChange(Artifact* structure) {
    if (!IsOpened() || !structure) return;
    // Structures are compared by id and not by pointer, so another object that stands for the same
    // cage is accepted and becomes the one the screen reads from.
    if (_cage && _cage->EntityId != structure->EntityId) return;
    _cage = structure;
    MarkAsDirty();
}

// One deadline serves both reasons to refresh. MarkAsDirty sets it to 0, which a running clock has
// already passed, and NextRefreshAt sets it to the end of a taming. Several state changes between
// two updates therefore cost a single refresh, and an unset deadline costs none.
void DomesticCageGroup::OnUpdate() {
    if (IsOpened() && _dirtyAt && Time::Now() > *_dirtyAt) Refresh();
}

void DomesticCageGroup::Refresh() {
    // Cleared before the checks, so that a cage that is gone does not bring OnUpdate back here on
    // every frame. The last line of the method sets the next deadline.
    _dirtyAt.reset();
    if (!_cage || !_cage->ArtifactState.DomesticCage) return;
    // A copy, so that the choice of the rein and the next deadline are worked out from the same
    // state, whatever the calls in between do.
    const Messages::DomesticCage cage = *_cage->ArtifactState.DomesticCage;
    // The name is escaped so that brackets in it are shown as text and not read as label markup.
    if (UITitleWidget* title = _titleWidget->Object()) title->SetTitle(EscapeMarkup(_cage->LocalizedName()));
    _petList->Set(*_cage);
    std::optional<Messages::DomesticationInfo> chosen;
    // The rein is looked up again by id to get its present data. With reins A and B and B
    // selected, B stays selected while it is in the cage. Once B is gone, the choice falls to A if
    // the first rein was asked for, and otherwise the panel goes empty.
    if (_selectedRein) {
        const auto found = std::ranges::find(cage.Reins, *_selectedRein, &Messages::DomesticationInfo::ItemId);
        if (found != cage.Reins.end()) chosen = *found;
    }
    if (!chosen && _selectFirstRein && !cage.Reins.empty()) chosen = cage.Reins.front();
    SelectRein(chosen);
    // The wish for the first rein holds for one refresh. Left standing, it would fill the panel
    // again after a later refresh that should leave it empty, such as the one after an escape.
    _selectFirstRein = false;
    _dirtyAt = NextRefreshAt(cage);
}

// Finds the taming that ends first and turns its end from server time into the local clock that
// OnUpdate compares with. At server time 1000, tamings until 1030 and 1090 leave 30 and 90
// seconds; with the local clock at 200 the result is 230. Tamings already past their end are left
// out, since their deadline would lie in the past and cause a refresh on every update. Without a
// running one there is no deadline.
std::optional<double> DomesticCageGroup::NextRefreshAt(const Messages::DomesticCage& cage) const {
    const double now = Times::ServerNow();
    std::optional<double> soonest;
    for (const auto& rein : cage.Reins) {
        const double left = rein.DomesticateUntil - now;
        if (rein.DomesticationInProgress && left > 0 && (!soonest || left < *soonest)) soonest = left;
    }
    if (!soonest) return std::nullopt;
    return Time::Now() + *soonest;
}

// Keeps the stored id, the mark in the list and the panel in step. Selecting nothing goes through
// SetEmpty without a text, which lets the panel go on showing its escape message if that is what
// it last showed.
void DomesticCageGroup::SelectRein(const std::optional<Messages::DomesticationInfo>& rein) {
    if (!rein) {
        _selectedRein.reset();
        _petList->Select(std::nullopt);
        return _petInfo->SetEmpty();
    }
    _selectedRein = rein->ItemId;
    _petList->Select(rein->ItemId);
    _petInfo->Set(*rein);
}

void DomesticCageGroup::PlayYammyAnimation(const std::string& itemId) {
    if (itemId.empty()) return;
    _petList->PlayYammyAnimation(itemId);
    _petInfo->PlayYammyAnimation();
}

// Adding a rein takes three steps: the choice in the popup, the lock confirmation and the request.
// Each step runs later than the one before, so the cage's id and tile are copied at the start and
// the request goes to the cage the choice was made for.
void DomesticCageGroup::OnAddRein() {
    if (!_cage || !_cage->ArtifactState.DomesticCage) return;
    auto* popup = PopupGroup::Take<PetItemInteractionPopup>();
    if (!popup) return;
    const std::string cageId = _cage->EntityId;
    const Point2 tile = _cage->WorldTile;
    popup->SetAsReinSelection(*_cage->ArtifactState.DomesticCage,
                              {this, [this, cageId, tile](const ItemData& item) {
                                   MessageBox* box = UIManager::GetMessageBox();
                                   if (!box) return;
                                   // Only the id is carried on, because the item is a reference
                                   // given to this callback and the confirmation is answered
                                   // later.
                                   const std::string itemId = item.Id;
                                   box->ShowLockConfirm(item, {this, [this, cageId, tile, itemId] {
                                                                   PetManager::PutInReinsToCage(
                                                                       cageId, tile, itemId,
                                                                       {this, [this, itemId](bool success) {
                                                                            // Nothing is selected yet. The id waits here until a
                                                                            // Refresh finds the rein in the cage's state, and
                                                                            // then list and panel move to it.
                                                                            if (success) _selectedRein = itemId;
                                                                        }});
                                                               }});
                               }});
    popup->Show();
}

void DomesticCageGroup::OnRelease(const Messages::DomesticationInfo& rein) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box || !_cage) return;
    const std::string cageId = _cage->EntityId, itemId = rein.ItemId;
    const Point2 tile = _cage->WorldTile;
    box->Show(_("동물을 야생에 풀어주시겠습니까?"),
              _("<alert>[icon=icon_make_alert] 풀어준 동물은 야생으로 돌아가 사라집니다.</alert>"),
              MessageBox::OnSelect{this,
                                   [this, cageId, tile, itemId](int index) {
                                       // The index follows the order of the buttons below: 0 is
                                       // the release, and other values leave the rein where it is.
                                       if (index != 0) return;
                                       // The released rein will be missing from the next state, so
                                       // the refresh is told to go on to the first one left.
                                       _selectFirstRein = true;
                                       // The item id comes first here, while the other cage
                                       // requests in this file begin with the cage's id. The
                                       // answer uses no member, so it is owned by Forever() and
                                       // not by the screen.
                                       PetManager::ReleaseReinFromCage(
                                           itemId, cageId, tile,
                                           {Forever(), [](bool ok) {
                                                if (ok)
                                                    UIManager::SystemMsg(_("동물을 풀어주었습니다."), NoticeSeconds);
                                            }});
                                   }},
              {MessageBox::Button(_("풀어주기"), PresetButton::Style::Solid, "ui_button_release"),
               MessageBox::Button(_("취소"), PresetButton::Style::Border)});
}

// The wait flag keeps a second click from sending another request before the first is answered. It
// is cleared on success and failure alike, as a flag left set would block start, finish and take
// out until the screen closes.
void DomesticCageGroup::OnStartDomestication(const Messages::DomesticationInfo& rein) {
    if (_waitRequest || !_cage) return;
    _waitRequest = true;
    PetManager::StartDomestication(_cage->EntityId, _cage->WorldTile, rein.ItemId,
                                   {this, [this](bool) { _waitRequest = false; }});
}

// No answer is handled here. The panel changes when the cage's new state arrives and is refreshed.
void DomesticCageGroup::OnStop(const Messages::DomesticationInfo& rein) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box || !_cage) return;
    const std::string cageId = _cage->EntityId, itemId = rein.ItemId;
    const Point2 tile = _cage->WorldTile;
    box->Show(_("길들이기를 취소하시겠습니까?"),
              _("<alert>[icon=icon_make_alert] 지금까지의 시간과 먹이는 보존되지 않습니다.</alert>"),
              MessageBox::OnOkCancel{this, [cageId, tile, itemId](bool confirmed) {
                                         if (confirmed) PetManager::CancelDomestication(cageId, tile, itemId);
                                     }});
}

void DomesticCageGroup::OnFinish(const Messages::DomesticationInfo& rein) {
    if (_waitRequest || !_cage) return;
    _waitRequest = true;
    // The cage is held separately from _cage, which may point to another structure by the time the
    // answer comes. The callback checks it again before use.
    Ref<Artifact> cage = _cage;
    PetManager::FinishDomestication(
        _cage->EntityId, _cage->WorldTile, rein.ItemId,
        {this, [this, cage, rein](const std::optional<Messages::DomesticationResult>& result) {
             _waitRequest = false;
             // An empty result means that no outcome is known, so neither the failure message nor
             // the reward is shown. The flag has been cleared before this, and the player can ask
             // again.
             if (!result || !cage || !cage->ArtifactState.DomesticCage) return;
             if (!result->Domesticated) {
                 SoundManager::PlayEvent("ui_tame_result_fail");
                 UIManager::SystemMsg(_("길들이기에 실패하였습니다."), NoticeSeconds);
                 // The list and panel are changed directly, because SelectRein would ask for the
                 // plain empty panel. SetEscaped also leaves a mark in the panel that keeps the
                 // message through later refreshes without a selection.
                 _petList->Select(std::nullopt);
                 return _petInfo->SetEscaped();
             }
             auto* popup = PopupGroup::Take<DomesticationRewardPopup>();
             if (!popup) return;
             const std::string cageId = cage->EntityId, itemId = rein.ItemId;
             const Point2 tile = cage->WorldTile;
             // Cancelling the popup sends no request, so the tamed animal stays in the cage.
             // Confirming takes it out and lets the next refresh choose the first remaining rein.
             popup->SetLevel(rein.Level)
                 .SetType(rein.EntityType)
                 .SetCancelText(_("축사에 보관"))
                 .SetConfirm(_("가방에 넣기"), {this,
                                                [this, cageId, tile, itemId] {
                                                    _selectFirstRein = true;
                                                    PetManager::TakeOutReinFromCage(cageId, tile, itemId,
                                                                                    {Forever(), &MovedToBag});
                                                }})
                 .SetResult(*result);
             popup->Show();
         }});
}

void DomesticCageGroup::OnTakeOut(const Messages::DomesticationInfo& rein) {
    if (_waitRequest || !_cage) return;
    _waitRequest = true;
    // Set before the request, so that the wish is already there when the state without this rein
    // arrives, whether that is before or after the answer.
    _selectFirstRein = true;
    PetManager::TakeOutReinFromCage(_cage->EntityId, _cage->WorldTile, rein.ItemId, {this, [this](bool success) {
                                                                                         _waitRequest = false;
                                                                                         MovedToBag(success);
                                                                                     }});
}

void DomesticCageGroup::OnFeed(const Messages::DomesticationInfo& rein) {
    if (!_cage) return;
    const auto* constants = Yaml::Constants::Instance();
    // When the taming time cannot be shortened further, the player is told so before choosing any
    // food.
    if (constants && constants->Pet.IsDomesticationTimeFullyModified(rein))
        return UIManager::SystemMsg(_("더 이상 효과를 볼 수 없습니다."), NoticeSeconds);
    auto* popup = PopupGroup::Take<PetItemInteractionPopup>();
    if (!popup) return;
    const std::string cageId = _cage->EntityId, reinId = rein.ItemId;
    const Point2 tile = _cage->WorldTile;
    popup->SetAsFeeding(rein, {this, [this, cageId, tile, reinId](const std::vector<ItemData>& items) {
                                   if (items.empty()) return;
                                   std::vector<const ItemData*> chosen;
                                   for (const auto& item : items) chosen.push_back(&item);
                                   MessageBox* box = UIManager::GetMessageBox();
                                   if (!box) return;
                                   box->ShowLockConfirm(
                                       chosen,
                                       {this, [this, cageId, tile, reinId](const std::vector<std::string>& ids) {
                                            // The animation starts on confirmation, without
                                            // waiting for the server, while the new taming time
                                            // comes with the cage's state.
                                            PlayYammyAnimation(reinId);
                                            PetManager::PutItemsForDomestication(cageId, tile, reinId, ids);
                                        }});
                               }});
    popup->Show();
}

void DomesticCageGroup::OnSkipProgressCheat(const Messages::DomesticationInfo& rein) {
    if (!Debug::IsDebugBuild() || !_cage || !Development::Commands::HasInstance()) return;
    // The id goes into a command line, where a blank would add words to it.
    if (rein.ItemId.empty() || rein.ItemId.find_first_of(" \t\r\n") != std::string::npos) return;
    // The command takes whole seconds to remove. With 120.7 seconds left it asks for 117, since
    // the cast drops the fraction of 117.7, so rounding never cuts into the three seconds that are
    // to remain. A taming with three seconds or less is left alone.
    const double left = rein.DomesticateUntil - Times::ServerNow();
    if (!rein.DomesticationInProgress || left <= SkipLeavesSeconds) return;
    Development::Commands::Instance()->Cheat(L10N::T::Format("domestic reduce time {0},{1} {2} {3}", _cage->WorldTile.x,
                                                             _cage->WorldTile.y, rein.ItemId,
                                                             static_cast<int>(left - SkipLeavesSeconds)));
}

} // namespace Tarvish
