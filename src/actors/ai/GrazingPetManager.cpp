/*
 * Shows some of the listed pets as ghosts roaming near the local player. Set supplies the list,
 * and Update now and then starts a ghost and removes those too far off. An entry in _ghosts is
 * made before its model is requested and gets its body in OnModelArrived, so the entry alone keeps
 * a pet from being shown twice. Touching a listed pet opens a menu built on the client, whose
 * removal entry sends a command to the server.
 */
#include "actors/ai/GrazingPetManager.h"

#include "actors/ai/GrazingPetAI.h"
#include "actors/pets/PetExtension.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "core/collections/Reusable.h"
#include "data/pets/Animals.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainWater.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvish {
namespace {

using Interaction = InteractionData::Interaction;

void RemoveGrazingPet(InteractionObject* target) {
    if (!target) return;
    const std::string command = GrazingPetManager::RemoveCommand(target->EntityId());
    if (command.empty()) {
        Log::Warning(Concat("A grazing pet's id is not one word, so nothing was sent: ", target->EntityId()));
        return;
    }
    // The ghost goes when the server's next list no longer holds the pet.
    Connections::Frontend().Send(Messages::Cheat{command});
}

} // namespace

GrazingPetManager::GrazingPetManager() {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    // These two belong together: the touch hook builds the menu entry, and choosing that entry
    // runs the handler.
    interaction.PreTouchTarget.Add(this, &GrazingPetManager::OnPreTouchTarget);
    interaction.AddInteractionHandler(Interaction::RemoveGrazingPet, {this, &RemoveGrazingPet});
}

GrazingPetManager::~GrazingPetManager() {
    for (const Ghost& ghost : _ghosts) {
        // The bodies are nodes of their own in the world, so they are destroyed here along with
        // the entries.
        if (ghost.Body) ghost.Body->GetNode()->Destroy();
    }
}

bool GrazingPetManager::MayRemove() {
    return !GameManager::IsVisiting();
}

std::string GrazingPetManager::RemoveCommand(std::string_view entityId) {
    // The id becomes one word of a command, so an empty id or one with a space in it yields an
    // empty string: "p12" gives "remove_grazing p12", but "p 12" gives nothing. The cast is needed
    // because isspace is undefined for negative values.
    const bool oneWord = !entityId.empty() && std::ranges::none_of(entityId, [](char c) {
        return std::isspace(static_cast<unsigned char>(c));
    });
    return oneWord ? Concat("remove_grazing ", entityId) : std::string();
}

GrazingPetManager::Ghost* GrazingPetManager::Find(const std::string& entityId) {
    const auto found = std::ranges::find(_ghosts, entityId, &Ghost::EntityId);
    return found == _ghosts.end() ? nullptr : &*found;
}

GrazingPetAI* GrazingPetManager::GetGhost(const std::string& entityId) const {
    const auto found = std::ranges::find(_ghosts, entityId, &Ghost::EntityId);
    return found == _ghosts.end() ? nullptr : found->Body.Get();
}

template <class Test>
void GrazingPetManager::DestroyGhosts(Test test) {
    // Ids are copied out first because Destroy erases from _ghosts, which must not happen while
    // that list is being walked. Entries still loading have no body to test and are left alone.
    auto ids = ReusableList<std::string>::Pop();
    for (const Ghost& ghost : _ghosts) {
        // A body destroyed elsewhere leaves an entry that would keep its pet off the pasture for good.
        const bool lost = !ghost.Loading && !ghost.Body;
        if (lost || (ghost.Body && test(*ghost.Body))) ids->push_back(ghost.EntityId);
    }
    for (const std::string& id : *ids) Destroy(id);
}

void GrazingPetManager::Set(std::optional<std::vector<Messages::Pet>> pets) {
    // The new list goes in first, since the test below compares the ghosts with it. No list at all
    // removes each ghost that has a body. Ghosts that stay keep the record they were made with.
    _pets = std::move(pets);
    DestroyGhosts([this](const GrazingPetAI& ghost) {
        return !_pets || std::ranges::find(*_pets, ghost.Pet.EntityId, &Messages::Pet::EntityId) == _pets->end();
    });
}

void GrazingPetManager::Update() {
    if (Time::Now() < _updateAt) return;
    _updateAt = Time::Now() + UpdatePeriod;
    if ((!_pets || _pets->empty()) && _ghosts.empty()) return;

    // The more ghosts there are, the rarer a new one: the chance per period is 1/2 with none, 1/4
    // with one and 1/16 with three. Entries still loading count too.
    if (Random::Value() < std::pow(0.5f, static_cast<float>(_ghosts.size() + 1))) {
        const Messages::Pet* pet = GetRandomPet();
        if (PlayerBehavior* player = PlayerBehavior::LocalPlayer(); pet && player) {
            const float angle = Random::Value() * 2 * std::numbers::pi_v<float>;
            // Picks a spot in a ring around the player, neither right beside them nor beyond the
            // maximum distance.
            const float distance = Random::Range(MinSpawnDistance, MaxSpawnDistance);
            const Vector3 position =
                player->CurrentPosition() + Vector3(std::cos(angle), 0, std::sin(angle)) * distance;
            // A pet that cannot wade there would stand on the sea; it comes another time.
            if (!IsTooDeep(position)) Make(*pet, position);
        }
    }

    const Point2 centre = TerrainBase::HasInstance() ? TerrainBase::Instance()->CenterChunkCoords() : Point2();
    DestroyGhosts([centre](const GrazingPetAI& ghost) {
        const Point2 chunk = Terrain::Util::ClientPositionToChunkCoords(ghost.GetNode()->Position());
        // Distance is the larger of the two axis differences, so a ghost 3 chunks over and 1 down
        // counts as 3 away. This runs each period, whether or not a ghost was started.
        return std::max(std::abs(chunk.x - centre.x), std::abs(chunk.y - centre.y)) >= CullChunks;
    });
}

bool GrazingPetManager::IsTooDeep(Vector3 position) {
    // With no terrain at all nothing is ruled out. The spawn test and each roaming step both ask
    // this, so a pet is not placed where it could not walk.
    if (!TerrainBase::HasInstance()) return false;
    const Vector2 tile = Terrain::Util::ClientPositionToTilePosition(position);
    // Where no chunk holds the ground, beyond the island's edge or what is loaded of it, the depth reads as dry land:
    // a pet does not go where the ground is not known.
    if (!TerrainBase::Instance()->GetTileObject(Point2(tile))) return true;
    const float depth = TerrainBase::Instance()->GetTileDepth(tile);
    return TerrainWater::IsTooDeepToSwim(depth, 0);
}

const Messages::Pet* GrazingPetManager::GetRandomPet() const {
    if (!_pets || _pets->empty()) return nullptr;
    const int length = static_cast<int>(_pets->size());
    // Takes the n-th pet without a ghost, counting from a random start and wrapping round. With 4
    // pets, start 3 and n 2, and pets 3 and 0 both free, pet 3 is counted and pet 0 returned. If
    // fewer than n are free the result is null and nothing spawns this time. The pointer leads
    // into _pets and holds only until Set replaces the list.
    int n = Random::Range(1, length);
    const int start = Random::Range(0, length);
    for (int step = 0; step < length; ++step) {
        const Messages::Pet& pet = (*_pets)[(start + step) % length];
        if (std::ranges::find(_ghosts, pet.EntityId, &Ghost::EntityId) != _ghosts.end()) continue;
        if (n <= 1) return &pet;
        --n;
    }
    return nullptr;
}

void GrazingPetManager::Make(const Messages::Pet& pet, Vector3 position) {
    if (Find(pet.EntityId) || !AssetBundleManager::HasInstance()) return;
    // Must come before the request: the entry blocks a second ghost of the same pet, and
    // OnModelArrived looks for it, possibly before RequestAsset returns.
    _ghosts.push_back({.EntityId = pet.EntityId});
    const std::string path = Yaml::AnimalYaml::GetPrefabPath(PetExtension::GetAnimalType(pet));
    // The callback holds its own copy of the pet, because Set may replace the list before the
    // model arrives.
    const bool waits = AssetBundleManager::Instance()->RequestAsset<Prefab>(
        path, {this, [this, id = pet.EntityId, pet, position](std::shared_ptr<Prefab> prefab) {
                   OnModelArrived(id, pet, position, prefab ? prefab->Instantiate() : nullptr);
               }});
    // When nothing is awaited, the callback may already have run and either filled or erased the
    // entry, so it is looked up afresh. One still marked as loading would never be completed, and
    // is dropped so that the pet can be picked again.
    if (!waits && Find(pet.EntityId) && Find(pet.EntityId)->Loading)
        std::erase_if(_ghosts, [&](const Ghost& ghost) { return ghost.EntityId == pet.EntityId; });
}

void GrazingPetManager::OnModelArrived(const std::string& entityId, Messages::Pet pet, Vector3 position, Node* model) {
    Ghost* ghost = Find(entityId);
    GrazingPetAI* body = model ? GrazingPetAI::Attach(*model) : nullptr;
    // Both are needed: a model without an animal body is thrown away just as one whose entry is
    // gone.
    if (!ghost || !body) {
        // Without a model the pet may be picked again later.
        if (model) model->Destroy();
        if (ghost) std::erase_if(_ghosts, [&](const Ghost& each) { return each.EntityId == entityId; });
        return;
    }
    model->SetPosition(position);
    body->Init(std::move(pet), Random::Range(0.0f, 360.0f));
    // Loading ends together with the body being set, since an entry with neither is taken as lost
    // by DestroyGhosts.
    ghost->Loading = false;
    ghost->Body = body;
}

void GrazingPetManager::Destroy(const std::string& entityId) {
    Ghost* ghost = Find(entityId);
    // An entry whose model is still on its way stays, so that OnModelArrived can find it.
    if (!ghost || ghost->Loading) return;
    if (ghost->Body) ghost->Body->GetNode()->Destroy();
    std::erase_if(_ghosts, [&](const Ghost& each) { return each.EntityId == entityId; });
}

void GrazingPetManager::OnPreTouchTarget(const InteractionObject& target, bool& veto) {
    // Returning without setting the veto leaves the touch to its normal course, as for any target
    // that is not a listed pet.
    if (!_pets) return;
    const std::string id = target.EntityId();
    const auto pet = std::ranges::find(*_pets, id, &Messages::Pet::EntityId);
    if (pet == _pets->end()) return;
    // The server knows no such entity, so the touch never goes out; the menu is made here.
    veto = true;

    InteractionSystem& interaction = *InteractionSystem::Instance();
    InteractionMenuList& menu = interaction.MenuList();
    // The menu list is shared, so entries from an earlier target are cleared before this one's are
    // added.
    menu.Clear();
    menu.ResetFrame = Time::FrameCount();
    // On a visit the menu shows the pet's name with no entry to remove it.
    if (MayRemove()) {
        InteractionMenuData entry(Interaction::RemoveGrazingPet);
        entry.SetColor({1, 0, 0, 1});
        menu.Add(entry);
    }
    // Escaped so that markup characters in a pet's name appear as plain text.
    menu.Name = EscapeMarkup(pet->Name);
    interaction.ShowClientMenuList(target.Target());
}

} // namespace Tarvish
