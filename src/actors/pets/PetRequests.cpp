// The requests through which the client asks the server to act on a pet. None changes the registry: the server
// answers a change with its own appearances and records.
// Each is waited for, even one whose outcome comes as those appearances, so that a refusal or a server that does not
// answer in time is told to the player.
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/text/Utf8.h"
#include "logic/explore/Region.h"
#include "logic/gathering/GatheringSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/pets/PetGrowth.h"
#include "net/messages/players/Mounts.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/PropKey.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish {
namespace {

// Delay between the server's OK to ResurrectPet and the jump motion. It runs from the answer, not
// from the sending of the request.
constexpr float JumpDelay = 1;

// Does nothing while there is no player controller, so the delayed jump of ResurrectPet may still
// fire after the controller is gone.
void Reserve(const char* motion) {
    if (PlayerController::HasInstance()) PlayerController::MotionUpdater().Motion(motion);
}

/// Sends the request once the player is off any mount.
template <class Request>
void SendOffMount(Request request, Callback<> onSuccess) {
    // The request is copied into the callback because that may run after this function has
    // returned. Nothing is sent before the callback runs, and a reply other than OK does not reach
    // onSuccess, so callers must not count on being called back.
    VehicleBase::RequestUnmountIfRiding(true, {Forever(), [request, onSuccess] {
                                                   // The template keyword is needed because the type of
                                                   // Send's result depends on Request.
                                                   Connections::Frontend().Send(request).template On<Messages::OK>(
                                                       Forever(), [onSuccess] { onSuccess(); });
                                               }});
}

} // namespace

void PetManager::ReturnMyPet(const std::string& petId, Callback<> onSuccess) {
    SendOffMount(Messages::ReturnPet{petId}, std::move(onSuccess));
}

// Follows the same path as SendOffMount, but is written out because the local player is looked up
// once more after the dismount, when the avatar may have changed or gone.
void PetManager::SpawnMyPet(const std::string& petId, Callback<> onSuccess) {
    VehicleBase::RequestUnmountIfRiding(
        true, {Forever(), [petId, onSuccess] {
                   // Only an avatar that can ride has a pet to call to its side.
                   const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
                   // Ends with neither a request nor onSuccess, so the caller hears nothing in
                   // this case.
                   if (!player || !player->Driver) return;
                   Connections::Frontend().Send(Messages::SpawnPet{petId}).On<Messages::OK>(Forever(), [onSuccess] {
                       onSuccess();
                   });
               }});
}

// A PetsInfo reply gives onResult the list and any other outcome gives it nullopt, so an empty
// list and a failed request stay apart.
void PetManager::GetPetList(Callback<void(const std::optional<Messages::PetsInfo>&)> onResult) {
    Connections::Frontend()
        .Send(Messages::GetPetsInfo{})
        .On<Messages::PetsInfo>(Forever(),
                                [onResult](const Messages::PetsInfo& info) {
                                    // The caller's callback runs before KeepPasture, so it must
                                    // not expect the pasture to match this list yet.
                                    onResult(info);
                                    // On the player's own island the list tells which pets graze here now.
                                    const bool own = !GameManager::PersonalRegionId.empty() && GameManager::Region &&
                                                     GameManager::Region->Id == GameManager::PersonalRegionId;
                                    // The handler is registered with Forever(), not under the
                                    // manager, so the manager has to be looked for again when the
                                    // reply comes. On any other island the list is passed on and
                                    // the pasture is left alone.
                                    if (own && PetManager::HasInstance())
                                        PetManager::Instance()->KeepPasture(info.GrazedPets.Data);
                                })
        .Rest(Forever(), [onResult] { onResult(std::nullopt); });
}

// Types outside 0 to 65535 do not arrive as given: 65537 would be sent as 1. A reply other than a
// Pet gives onResult nullopt.
void PetManager::GetPreviewPet(int petEntityType, Shared::Animal::PetRank rank, int level,
                               Callback<void(const std::optional<Messages::Pet>&)> onResult) {
    // The wire has room for the low 16 bits of a type only.
    Connections::Frontend()
        .Send(Messages::GetPreviewPet{
            .PetEntityType = static_cast<uint16_t>(petEntityType & 0xFFFF), .Rank = rank, .Level = level})
        .On<Messages::Pet>(Forever(), [onResult](const Messages::Pet& pet) { onResult(pet); })
        .Rest(Forever(), [onResult] { onResult(std::nullopt); });
}

// The ids are taken by value so that a caller done with its list can move it into the message
// without a copy.
void PetManager::GrazePets(std::vector<std::string> petIds, Callback<> onSuccess) {
    Connections::Frontend()
        .Send(Messages::GrazePets{std::move(petIds)})
        .All(Forever(), [onSuccess](const Network::Packet& reply) {
            // A refusal ends here, so a caller that waits on onSuccess must not block anything
            // until it comes.
            if (Network::Packet::IsSuccess(reply)) onSuccess();
        });
}

// Both ids are plain strings, so the compiler does not notice a swap: the pet comes first, then
// the item.
void PetManager::ReinifyPet(const std::string& petId, const std::string& itemId, Callback<> onSuccess) {
    SendOffMount(Messages::ReinifyPet{petId, itemId}, std::move(onSuccess));
}

void PetManager::ReleasePet(const std::string& petId, Callback<> onSuccess) {
    SendOffMount(Messages::ReleasePet{petId}, std::move(onSuccess));
}

// Returns the text to show to the player, or an empty string when the name may be used. RenamePet
// tests for that emptiness, so a refusal must never be an empty text.
std::string PetManager::NameRefusal(std::string_view name) {
    // Trimming serves this test alone. A name of blanks is refused, while blanks around a real
    // name count towards the length below and are sent as typed.
    if (Strings::Trim(name).empty()) return L10N::T::_("이름을 입력해 주세요.");
    // Measured with Utf8::Length and not with size(), since a Hangul syllable takes three bytes in
    // UTF-8: four syllables have a size() of 12. A name of exactly MaxNameLength passes.
    if (Utf8::Length(name) > MaxNameLength) return L10N::T::_("이름은 {0}자까지 쓸 수 있습니다.", MaxNameLength);
    return {};
}

void PetManager::RenamePet(const std::string& petId, const std::string& name, Callback<> onSuccess) {
    // The name is checked before anything is sent. A refusal found here is shown as a system
    // message, and onSuccess is not called.
    if (const std::string refusal = NameRefusal(name); !refusal.empty()) return UIManager::SystemMsg(refusal);
    // Awaited() is called whether or not there is a callback, so that a rename without onSuccess
    // is still waited for. The OK handler is added only when there is something to call.
    const auto sent = Connections::Frontend().Send(Messages::RenamePet{petId, name}).Awaited(Forever());
    if (onSuccess) sent.On<Messages::OK>(Forever(), [onSuccess] { onSuccess(); });
}

namespace {

// Turns whichever reply comes into one bool, so onResult runs for a refusal as well as for a
// success. The content of the reply is dropped; a request whose answer carries data belongs in
// SendForReply.
template <class Request>
void SendForResult(Request request, Callback<void(bool)> onResult) {
    Connections::Frontend().Send(std::move(request)).All(Forever(), [onResult](const Network::Packet& reply) {
        onResult(Network::Packet::IsSuccess(reply));
    });
}

// Reply is deduced from the type of onResult, so the callback a method declares decides which
// message counts as the answer. Everything else becomes nullopt, and the caller cannot tell a
// refusal from a timeout by it.
template <class Reply, class Request>
void SendForReply(Request request, Callback<void(const std::optional<Reply>&)> onResult) {
    Connections::Frontend()
        .Send(std::move(request))
        .template On<Reply>(Forever(), [onResult](const Reply& reply) { onResult(reply); })
        .Rest(Forever(), [onResult] { onResult(std::nullopt); });
}

} // namespace

// For a pet that is not in a cage. The overload below sends another message, which also names the
// cage and its tile.
void PetManager::FeedPet(const std::string& petId, std::vector<std::string> itemIds, Callback<void(bool)> onResult) {
    SendForResult(Messages::Feeding{petId, std::move(itemIds)}, std::move(onResult));
}

void PetManager::FeedPet(const std::string& cageId, Point2 tile, const std::string& petId,
                         std::vector<std::string> itemIds, Callback<void(bool)> onResult) {
    SendForResult(Messages::FeedInCage{cageId, tile, petId, std::move(itemIds)}, std::move(onResult));
}

// The server is told which vehicle is left by the entity id and tile of its artifact. On foot, or
// on a vehicle that is no VehicleProp or has no artifact, nothing is sent.
void PetManager::UnmountVehicle() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // A dynamic_cast of a null pointer gives null, so a driver without a vehicle ends at the same
    // return as a vehicle of another kind.
    const auto* prop = player && player->Driver ? dynamic_cast<VehicleProp*>(player->Driver->Vehicle()) : nullptr;
    const Node* node = prop ? prop->GetArtifact() : nullptr;
    const auto* structure = node ? node->Get<Artifact>() : nullptr;
    if (!structure) return;
    Connections::Frontend()
        .Send(Messages::UnmountVehicle{structure->EntityId, structure->WorldTile})
        .Awaited(Forever());
}

// The reply brings a candidate only; taking it is a request of its own, AcceptPetRank.
void PetManager::RevertPetRank(const std::string& petId,
                               Callback<void(const std::optional<Messages::RevertPetRankCandidate>&)> onResult) {
    SendForReply(Messages::RevertPetRank{petId}, std::move(onResult));
}

// Carries the pet's id and nothing of the candidate, so it is the server that must know which
// candidate is meant.
void PetManager::AcceptPetRank(const std::string& petId, Callback<void(bool)> onResult) {
    SendForResult(Messages::AcceptPetRank{petId}, std::move(onResult));
}

void PetManager::ResurrectPet(const std::string& petId, Callback<> onSuccess) {
    // The crying motion starts before the server has answered, while the jump follows an OK alone.
    Reserve("Avatar_Crying");
    Connections::Frontend()
        .Send(Messages::ResurrectPet{petId})
        .On<Messages::OK>(this,
                          [this, onSuccess] {
                              // The caller hears of the success at once and only the jump waits.
                              // The handler and the delayed call are registered under this, not
                              // Forever(), because the lambda uses the manager.
                              onSuccess();
                              QUtility::DelayedCall(this, [] { Reserve("Avatar_Jump"); }, JumpDelay);
                          })
        .On<Messages::RecommendedRecipes>(Forever(), [](const Messages::RecommendedRecipes& reply) {
            // The highest level among the tags is the one shown: levels 1 and 3 give 3, and the
            // text then asks for level 3 or above. With no tags, or none above 1, the text leaves
            // the level out.
            int level = 0;
            for (const auto& [tag, value] : reply.Tags) level = std::max(level, value);
            const std::string comment =
                level >= 2
                    ? L10N::T::_("다음 중 하나의 아이템이 필요합니다.\n{1:lv:}이상 <em>{0}</em>", reply.TagNames, level)
                    : L10N::T::_("다음 중 하나의 아이템이 필요합니다.\n<em>{0}</em>", reply.TagNames);
            GatheringSystem::ShowRequireTagPopup(reply.RecipeIds, reply.Tags, level, comment);
        });
}

void PetManager::GetMilestoneCandidate(const std::string& petId, int milestoneId,
                                       Callback<void(const std::optional<Messages::MilestoneCandidates>&)> onResult) {
    SendForReply(Messages::GetMilestoneCandidate{petId, milestoneId}, std::move(onResult));
}

void PetManager::PickMilestone(const std::string& petId,
                               Callback<void(const std::optional<Messages::MilestoneResult>&)> onResult) {
    SendForReply(Messages::PickMilestone{petId}, std::move(onResult));
}

// Answers with the same message type as PickMilestone, so one callback can serve the first pick
// and the repeated ones.
void PetManager::PickMilestoneAgain(const std::string& petId, bool withVoucher,
                                    Callback<void(const std::optional<Messages::MilestoneResult>&)> onResult) {
    SendForReply(Messages::PickMilestoneAgain{petId, withVoucher}, std::move(onResult));
}

// The callback takes no result and runs on a refusal too, so it tells that the server has
// answered, not that it agreed.
void PetManager::AcceptMilestone(const std::string& petId, Callback<> onAnswer) {
    Connections::Frontend().Send(Messages::AcceptMilestone{petId}).All(Forever(), [onAnswer] { onAnswer(); });
}

void PetManager::DrawActiveSkill(const std::string& petId,
                                 Callback<void(const std::optional<Messages::DrawSkillResult>&)> onResult) {
    SendForReply(Messages::DrawActiveSkill{petId}, std::move(onResult));
}

// Unlike PickMilestoneAgain, this sends the skill along with the pet's id.
void PetManager::RedrawActiveSkill(const std::string& petId, const Messages::PetActiveSkill& skill, bool withVoucher,
                                   Callback<void(const std::optional<Messages::DrawSkillResult>&)> onResult) {
    SendForReply(Messages::RedrawActiveSkill{petId, skill, withVoucher}, std::move(onResult));
}

// Written out instead of going through SendForReply because the caller may want to know a timeout
// from a refusal.
void PetManager::GetAvailableTask(const std::string& cageId, Point2 tile, const std::string& petId,
                                  Callback<void(const std::optional<Messages::AvailableTask>&)> onResult,
                                  Callback<> onTimedOut) {
    Connections::Frontend()
        .Send(Messages::GetAvailableTask{cageId, tile, petId})
        .On<Messages::AvailableTask>(Forever(), [onResult](const Messages::AvailableTask& reply) { onResult(reply); })
        .On<Messages::TimedOut>(Forever(),
                                [onResult, onTimedOut] {
                                    // A timeout gives onResult the same nullopt as a refusal, and
                                    // gives it first; onTimedOut is an additional signal, not a
                                    // replacement.
                                    onResult(std::nullopt);
                                    // The callback may be empty, for callers to whom a timeout is
                                    // no different from a refusal.
                                    if (onTimedOut) onTimedOut();
                                })
        .Rest(Forever(), [onResult] { onResult(std::nullopt); });
}

void PetManager::PutInCage(const Messages::PropKey& cage, const std::string& petId, Callback<void(bool)> onResult) {
    SendForResult(Messages::PutInCage{cage.EntityId, cage.Tile, petId}, std::move(onResult));
}

void PetManager::TakeOutCage(const std::string& cageId, Point2 tile, const std::string& petId,
                             Callback<void(bool)> onResult) {
    SendForResult(Messages::TakeOutFromCage{cageId, tile, petId}, std::move(onResult));
}

void PetManager::StartPetTask(const Messages::PropKey& cage, const std::string& petId, const std::string& taskId,
                              Callback<void(bool)> onResult) {
    SendForResult(Messages::StartPetTask{cage.EntityId, cage.Tile, petId, taskId}, std::move(onResult));
}

void PetManager::CancelPetTask(const Messages::PropKey& cage, const std::string& petId, Callback<void(bool)> onResult) {
    SendForResult(Messages::CancelPetTask{cage.EntityId, cage.Tile, petId}, std::move(onResult));
}

void PetManager::FinishPetTask(const Messages::PropKey& cage, const std::string& petId, Callback<void(bool)> onResult) {
    SendForResult(Messages::FinishPetTask{cage.EntityId, cage.Tile, petId}, std::move(onResult));
}

void PetManager::PutInReinsToCage(const std::string& cageId, Point2 tile, const std::string& itemId,
                                  Callback<void(bool)> onResult) {
    SendForResult(Messages::PutInReinsToCage{cageId, tile, itemId}, std::move(onResult));
}

// Here itemId comes before the cage, while the message and the other rein methods take the cage
// first. Both ids are strings, so a mix-up compiles. This is also the one cage request that takes
// the player off a mount before sending.
void PetManager::ReleaseReinFromCage(const std::string& itemId, const std::string& cageId, Point2 tile,
                                     Callback<void(bool)> onResult) {
    const Messages::ReleaseReinFromCage request{cageId, tile, itemId};
    // The request and the callback are captured by copy, since the dismount may finish after this
    // method has returned.
    VehicleBase::RequestUnmountIfRiding(true, {Forever(), [request, onResult] { SendForResult(request, onResult); }});
}

void PetManager::StartDomestication(const std::string& cageId, Point2 tile, const std::string& itemId,
                                    Callback<void(bool)> onResult) {
    SendForResult(Messages::StartDomestication{cageId, tile, itemId}, std::move(onResult));
}

// Has no callback: the caller learns nothing from here about whether the server agreed.
void PetManager::CancelDomestication(const std::string& cageId, Point2 tile, const std::string& itemId) {
    Connections::Frontend().Send(Messages::CancelDomestication{cageId, tile, itemId}).Awaited(Forever());
}

void PetManager::FinishDomestication(const std::string& cageId, Point2 tile, const std::string& itemId,
                                     Callback<void(const std::optional<Messages::DomesticationResult>&)> onResult) {
    SendForReply(Messages::FinishDomestication{cageId, tile, itemId}, std::move(onResult));
}

void PetManager::TakeOutReinFromCage(const std::string& cageId, Point2 tile, const std::string& itemId,
                                     Callback<void(bool)> onResult) {
    SendForResult(Messages::TakeOutReinFromCage{cageId, tile, itemId}, std::move(onResult));
}

// The message takes the items before the rein, the reverse of the parameters. As with
// CancelDomestication, no result is handed back.
void PetManager::PutItemsForDomestication(const std::string& cageId, Point2 tile, const std::string& reinId,
                                          std::vector<std::string> itemIds) {
    Connections::Frontend()
        .Send(Messages::PutItemsForDomestication{cageId, tile, std::move(itemIds), reinId})
        .Awaited(Forever());
}

} // namespace Tarvish
