#include "actors/pets/PetManager.h"

#include "actors/ai/GrazingPetManager.h"
#include "app/GameManager.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCare.h"

namespace Tarvish {

DEFINE_COMPONENT(PetManager);

PetManager::PetManager() = default;
PetManager::~PetManager() = default;

void PetManager::OnStart() {
    Connections::Frontend().On<Messages::GrazedPets>(this, &PetManager::OnGrazedPets);
    GameManager::Instance()->AddOnReady(this, &PetManager::FetchGrazedPets);
}

void PetManager::OnUpdate() {
    if (_grazingPetManager) _grazingPetManager->Update();
}

void PetManager::FetchGrazedPets() {
    const bool personal = GameManager::Region && GameManager::Region->Role() == Shared::Region::Role::Personal;
    // The answer comes as a GrazedPets push.
    if (personal || GameManager::ClusterMode != ClusterMode::Online) Connections::Frontend().Send(Messages::GetGrazedPets{});
}

void PetManager::OnGrazedPets(const Messages::GrazedPets& record) {
    if (!_grazingPetManager && record.Data.empty()) return;
    if (!_grazingPetManager) _grazingPetManager = std::make_unique<GrazingPetManager>();
    _grazingPetManager->Set(record.Data);
}

} // namespace Tarvish
