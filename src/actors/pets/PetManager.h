// The scene's registry of pets. For now it keeps the pets that the player left to graze on the personal island, and
// hands the grazing manager the server's lists and its time each frame.
#pragma once

#include "core/scene/Singleton.h"

#include <memory>

namespace Tarvish {

namespace Messages {
struct GrazedPets;
}

class GrazingPetManager;

class PetManager : public Singleton<PetManager> {
    COMPONENT(PetManager, Singleton)

public:
    PetManager();
    ~PetManager() override;

    /// Null until the first list with pets in it.
    GrazingPetManager* Grazing() const { return _grazingPetManager.get(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void FetchGrazedPets();
    void OnGrazedPets(const Messages::GrazedPets& record);

    std::unique_ptr<GrazingPetManager> _grazingPetManager;
};

} // namespace Tarvish
