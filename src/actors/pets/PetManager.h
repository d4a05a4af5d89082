// The scene's registry of pets: the last record the server sent of each pet it told of, the body spawned for it,
// bound to its master's riding as soon as the master is in the scene, and the local player's own pet. It also keeps
// the pets that the player left to graze on the personal island.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"
#include "core/shared/Pet.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/pets/Pets.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

namespace Messages {
struct AppearPet;
struct AvailableTask;
struct DisappearPet;
struct DrawSkillResult;
struct MilestoneCandidates;
struct MilestoneResult;
struct PropKey;
struct DomesticationResult;
struct GrazedPets;
struct Move;
struct PetActiveSkillCanceled;
struct PetActiveSkillUsed;
struct PetsInfo;
struct RevertPetRankCandidate;
} // namespace Messages

class AnimalBehavior;
class GrazingPetManager;
class PetAI;
class PetSkillStates;
struct InteractionMenuData;
class PlayerBehavior;
class Prefab;

class PetManager : public Singleton<PetManager> {
    COMPONENT(PetManager, Singleton)

public:
    /// Seen from the master's side, the body stands out of sight this far away until its behaviour places it.
    static constexpr float HiddenOffset = 20000;

    PetManager();
    ~PetManager() override;

    Event<AnimalBehavior*> PetAppeared;
    Event<AnimalBehavior*> PetDisappeared;
    Event<const Messages::Pet&, const Messages::Pet&> PetChanged;
    Event<const Messages::DomesticationResult&> OnDomesticationResult;
    /// The local player's pet used a special action, or the server called it off.
    Event<const Messages::PetActiveSkillUsed&> PetActiveSkillUsed;
    Event<const Messages::PetActiveSkillCanceled&> PetActiveSkillCanceled;
    /// The local player has left the air balloon and told the server so.
    Event<> AirBalloonUnmounted;

    /// Leaves the air balloon once the dismount has played, then tells the server.
    void UnmountAirbaloon();

    /// The special actions of the local player's pet.
    PetSkillStates& SkillStates() const { return *_skillStates; }
    /// Reserves the action and asks for it; a refusal calls the reservation off.
    void UsePetActiveSkill(const std::string& skillId);
    /// The situation the local player is in, as the actions' contexts name them.
    static Shared::Pet::SkillContext GetCurrentSkillContext();

    std::optional<Messages::Pet> GetPet(const std::string& entityId) const;
    PetAI* GetPetObject(const std::string& entityId) const;
    const std::string& GetPlayerPetId() const { return _playerPetId; }
    /// Null until the first list with pets in it.
    GrazingPetManager* Grazing() const { return _grazingPetManager.get(); }

    /// True when the move was of a known pet with a body.
    bool HandleMoveMsg(const Messages::Move& move);

    // Requests. Each callback may be empty.

    /// The player off the pet first, when riding it.
    static void ReturnMyPet(const std::string& petId, Callback<> onSuccess = {});
    /// The player off any mount first; nothing is asked for an avatar that cannot ride.
    static void SpawnMyPet(const std::string& petId, Callback<> onSuccess = {});
    /// Every pet the player holds and grazes; none when the server refused or answered something else. On the
    /// player's own island the grazing pets of the answer become the pasture's.
    static void GetPetList(Callback<void(const std::optional<Messages::PetsInfo>&)> onResult);
    /// How a pet of that kind, rank and level would be; none when the server does not say. The record is kept nowhere.
    static void GetPreviewPet(int petEntityType, Shared::Animal::PetRank rank, int level,
                              Callback<void(const std::optional<Messages::Pet>&)> onResult);
    /// The whole new set of grazing pets, in order.
    static void GrazePets(std::vector<std::string> petIds, Callback<> onSuccess = {});
    /// An empty item id when the player has no item to spend. The player off any mount first, as for a release.
    static void ReinifyPet(const std::string& petId, const std::string& itemId, Callback<> onSuccess = {});
    /// The player off any mount first: the pet let go may be the one ridden.
    static void ReleasePet(const std::string& petId, Callback<> onSuccess = {});
    /// The longest name that the rename box takes, in characters; the server judges the name itself.
    static constexpr std::size_t MaxNameLength = 140;
    /// Why a pet cannot be given that name, as the client knows without asking; empty when it can.
    static std::string NameRefusal(std::string_view name);
    /// A name that the client already knows to be wrong is not asked for: the player is told why.
    static void RenamePet(const std::string& petId, const std::string& name, Callback<> onSuccess = {});
    /// Feeds the pet at hand; the callback hears whether the server agreed.
    static void FeedPet(const std::string& petId, std::vector<std::string> itemIds, Callback<void(bool)> onResult = {});
    /// Feeds a pet that stays in the grow cage at that tile.
    static void FeedPet(const std::string& cageId, Point2 tile, const std::string& petId,
                        std::vector<std::string> itemIds, Callback<void(bool)> onResult = {});
    /// Gets off the structure that the local player rides, such as a catapult; nothing on anything else.
    static void UnmountVehicle();
    /// Draws a new rank for the pet; none when the server refused.
    static void RevertPetRank(const std::string& petId,
                              Callback<void(const std::optional<Messages::RevertPetRankCandidate>&)> onResult);
    /// Adopts the rank last drawn.
    static void AcceptPetRank(const std::string& petId, Callback<void(bool)> onResult = {});
    // Milestones and special actions: each answer is none when the server refused or answered something else.

    static void GetMilestoneCandidate(const std::string& petId, int milestoneId,
                                      Callback<void(const std::optional<Messages::MilestoneCandidates>&)> onResult);
    static void PickMilestone(const std::string& petId,
                              Callback<void(const std::optional<Messages::MilestoneResult>&)> onResult);
    static void PickMilestoneAgain(const std::string& petId, bool withVoucher,
                                   Callback<void(const std::optional<Messages::MilestoneResult>&)> onResult);
    /// The callback hears any answer.
    static void AcceptMilestone(const std::string& petId, Callback<> onAnswer);
    static void DrawActiveSkill(const std::string& petId,
                                Callback<void(const std::optional<Messages::DrawSkillResult>&)> onResult);
    static void RedrawActiveSkill(const std::string& petId, const Messages::PetActiveSkill& skill, bool withVoucher,
                                  Callback<void(const std::optional<Messages::DrawSkillResult>&)> onResult);

    // Grow cages, addressed by the structure's key; each callback hears whether the server agreed.

    /// The tasks the pet may start in that cage; none when the server refused, and then `onTimedOut` too when it
    /// did not answer in time.
    static void GetAvailableTask(const std::string& cageId, Point2 tile, const std::string& petId,
                                 Callback<void(const std::optional<Messages::AvailableTask>&)> onResult,
                                 Callback<> onTimedOut = {});
    static void PutInCage(const Messages::PropKey& cage, const std::string& petId, Callback<void(bool)> onResult = {});
    static void TakeOutCage(const std::string& cageId, Point2 tile, const std::string& petId,
                            Callback<void(bool)> onResult = {});
    static void StartPetTask(const Messages::PropKey& cage, const std::string& petId, const std::string& taskId,
                             Callback<void(bool)> onResult = {});
    static void CancelPetTask(const Messages::PropKey& cage, const std::string& petId,
                              Callback<void(bool)> onResult = {});
    static void FinishPetTask(const Messages::PropKey& cage, const std::string& petId,
                              Callback<void(bool)> onResult = {});

    // Taming cages, addressed by the structure's entity id and tile; each callback hears whether the server agreed.

    static void PutInReinsToCage(const std::string& cageId, Point2 tile, const std::string& itemId,
                                 Callback<void(bool)> onResult = {});
    /// The player off any mount first.
    static void ReleaseReinFromCage(const std::string& itemId, const std::string& cageId, Point2 tile,
                                    Callback<void(bool)> onResult = {});
    static void StartDomestication(const std::string& cageId, Point2 tile, const std::string& itemId,
                                   Callback<void(bool)> onResult = {});
    static void CancelDomestication(const std::string& cageId, Point2 tile, const std::string& itemId);
    /// None when the server answered anything but the result.
    static void FinishDomestication(const std::string& cageId, Point2 tile, const std::string& itemId,
                                    Callback<void(const std::optional<Messages::DomesticationResult>&)> onResult);
    static void TakeOutReinFromCage(const std::string& cageId, Point2 tile, const std::string& itemId,
                                    Callback<void(bool)> onResult = {});
    /// The food goes in with no answer awaited: the shorter taming comes as the cage's new state.
    static void PutItemsForDomestication(const std::string& cageId, Point2 tile, const std::string& reinId,
                                         std::vector<std::string> itemIds);

    /// The player weeps over it meanwhile, and jumps for joy a second after the server agrees.
    void ResurrectPet(const std::string& petId, Callback<> onSuccess = {});

    static AnimalBehavior* InstantiateAnimalObject(const Prefab& prefab, Vector3 position, const std::string& entityId,
                                                   int animalEntityType, bool alive);
    static bool ValidatePetObject(const Node* original);
    static void UpdatePet(const Messages::Pet& pet, AnimalBehavior& body);
    static bool TrySetTamerPlayer(PetAI& pet, const Messages::Pet& record);

private:
    void OnStart() override;
    void OnUpdate() override;
    void FetchGrazedPets();
    void OnAppearPet(const Messages::AppearPet& record);
    void OnDisappearPet(const Messages::DisappearPet& record);
    void OnGrazedPets(const Messages::GrazedPets& record);
    /// The pets that graze on this island now, as the server listed them.
    void KeepPasture(const std::vector<Messages::Pet>& pets);
    void UpdateRecord(const Messages::Pet& pet);
    void Spawn(const std::string& entityId, bool alive);
    void OnPlayerAppeared(PlayerBehavior* player);
    /// What a pet's menu runs.
    void AddInteractionHandlers();
    /// The pet's special actions that fit the moment, and getting on or off it.
    void ContextActionFinder(std::vector<InteractionMenuData>& result);
    static void AddPetContextAction(const std::optional<Messages::Pet>& pet, std::vector<InteractionMenuData>& result);
    void Clear();

    OrderedMap<std::string, Ref<PetAI>> _petObjects;
    std::vector<Messages::Pet> _petsWaitingMaster;
    OrderedMap<std::string, Messages::Pet> _pets;
    std::string _playerPetId;
    std::unique_ptr<GrazingPetManager> _grazingPetManager;
    /// The pasture's pets as last heard of; none until the first list comes.
    std::optional<std::set<std::string>> _grazedPetIds;
    std::unique_ptr<PetSkillStates> _skillStates;
};

} // namespace Tarvish
