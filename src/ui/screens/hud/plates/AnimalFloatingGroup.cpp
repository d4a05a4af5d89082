/*
 * Keeps a pooled plate over each creature that the managers announce. Events add plates; nothing
 * here listens for a creature leaving, so OnLateUpdate drops a plate once its reference is empty.
 * For the rest it picks the icon and follows the head every frame.
 */
#include "ui/screens/hud/plates/AnimalFloatingGroup.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"
#include "app/GameManager.h"
#include "render/camera/MainCamera.h"
#include "ui/screens/hud/plates/AnimalFloatingControl.h"

namespace Tarvish {

DEFINE_COMPONENT(AnimalFloatingGroup, _animalStatusIconList, _hungryStatusIconList, _plate, _iconOffsetX, _iconOffsetY);

namespace {

// An index outside the list gives an empty sprite, which hides the icon, so a state without an
// entry needs no special case.
SpriteData At(const std::vector<SpriteData>& icons, int index) {
    return index >= 0 && index < std::ssize(icons) ? icons[index] : SpriteData();
}

} // namespace

void AnimalFloatingGroup::OnAwake() {
    UIBase::OnAwake();
    _inspectorList.BaseObject = _plate.Get();
    _inspectorList.Init({}, GetNode());
}

void AnimalFloatingGroup::OnStart() {
    UIBase::OnStart();
    if (AnimalManager::HasInstance()) AnimalManager::Instance()->AnimalAppeared.Add(this, &AnimalFloatingGroup::Add);
    if (PetManager::HasInstance())
        PetManager::Instance()->PetAppeared.Add(this, [this](AnimalBehavior* body) {
            // Only the player's own pets outside their cages carry a plate.
            const PetAI* pet = body ? body->GetNode()->Get<PetAI>() : nullptr;
            if (pet && pet->IsLocalPlayersPet() && !pet->InCage) Add(body);
        });
    // All plates go before a reconnect; creatures announced afterwards get new ones through Add.
    GameManager::Instance()->PreReconnect.Add(this, [this] { _inspectorList.Clear(); });
}

// Does not look for an existing plate: a creature announced twice while present would get two.
void AnimalFloatingGroup::Add(AnimalBehavior* animal) {
    if (!animal) return;
    _inspectorList.Add()->Initialize(animal);
}

SpriteData AnimalFloatingGroup::IconOf(const AnimalFloatingControl& plate) const {
    // A pet's plate tells its hunger alone; its animal status is not consulted.
    if (plate.Pet) return At(_hungryStatusIconList, static_cast<int>(plate.Pet->Hungry));
    return plate.Animal ? At(_animalStatusIconList, static_cast<int>(plate.Animal->Status)) : SpriteData();
}

void AnimalFloatingGroup::OnLateUpdate() {
    const float zoom = MainCamera::HasInstance() ? MainCamera::Instance()->Zoom() : 1;
    // Backwards, because removal swaps in the last plate in use: that one has already been handled
    // this frame, so none is skipped.
    for (int index = _inspectorList.Count() - 1; index >= 0; --index) {
        AnimalFloatingControl* plate = _inspectorList[index];
        // Must come first: the lines below use the creature without another check.
        if (!plate->Animal) {
            _inspectorList.Swap(index, _inspectorList.Count() - 1);
            _inspectorList.Set(_inspectorList.Count() - 1);
            continue;
        }
        plate->SetStatusIcon(IconOf(*plate));
        const Node* head = plate->Animal->GetBodyPartTransform(Shared::Battle::BodyPart::Head);
        // Without a head node the plate hangs from the creature's own position. The offset is
        // added after projection, in interface units: 20 at a zoom of 0.5 lifts it by 10.
        const Vector3 point = MainCamera::WorldToTesselPos(head ? head->Position() : plate->Animal->CurrentPosition());
        // The gap above the head shrinks as the camera draws back (a smaller zoom), as the creature does on the screen.
        plate->GetNode()->SetLocalPosition(point + Vector3(_iconOffsetX, _iconOffsetY, 0) * zoom);
    }
}

} // namespace Tarvish
