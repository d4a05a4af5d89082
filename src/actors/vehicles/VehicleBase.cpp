/*
 * Ties a driver to a vehicle in the scene. AttachDriver brings the driver's node to the seat,
 * hangs a movable vehicle on that node and the rider's body on the saddle; DetachDriver reverses
 * this with the parent noted at attaching. The driver reference survives a dismount, so code that
 * needs a present rider asks IsRidingMe or compares Vehicle(). Props also find the placed object
 * they belong to, and let their rider off when destroyed.
 */
#include "actors/vehicles/VehicleBase.h"

#include "actors/ImmovableBase.h"
#include "actors/character/CharacterBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Mounts.h"
#include "render/camera/CameraController.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish {
namespace {

constexpr float MenuDelay = 0.1f;
constexpr float CameraFollowSeconds = 0.3f;

/// The first active node of that name, the object itself included.
Node* FindActive(Node* object, std::string_view name) {
    if (object->Name == name && object->IsActive()) return object;
    for (Node* child : object->Children()) {
        if (Node* found = FindActive(child, name)) return found;
    }
    return nullptr;
}

/// What hangs from the saddle: the top of the rider's skeleton, so that the whole figure goes along.
Node* RiderBody(const Driver& driver) {
    // Attaching and detaching both ask here, and both must get the same node for the body to find
    // its way back.
    const CharacterBehavior* owner = driver.GetOwner();
    Node* root = owner ? owner->Bip001Transform() : nullptr;
    return root ? root : driver.GetBodyPartTransform(Shared::Battle::BodyPart::Body);
}

Vector3 Divided(Vector3 a, Vector3 b) {
    const auto safe = [](float value) { return value != 0 ? value : 1.0f; };
    return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}

} // namespace

DEFINE_COMPONENT(VehicleBase, _rotateSpeed, _cameraHeight, _attachmentName, _moveSpeed, _spinePitchAtRiding);
DEFINE_COMPONENT(VehicleProp);

Driver* VehicleBase::GetDriver() const {
    return _driver.Get();
}

void VehicleBase::SetDriver(Driver* driver) {
    _driver = driver;
}

std::string VehicleBase::OwnerName() const {
    return _driver ? _driver->DriverName() : std::string();
}

bool VehicleBase::IsLocalPlayers() const {
    return _driver && _driver->IsLocalPlayer();
}

bool VehicleBase::IsRidingMe() const {
    return _driver && _driver->IsRiding() && _driver->Vehicle() == this;
}

bool VehicleBase::AttachDriver(Driver& driver, Node* saddle) {
    SetDriver(&driver);
    if (SetupSaddle(true, true, driver.IsLocalPlayer())) return false;
    Node* object = saddle ? saddle : GetNode();
    Node* attachment = FindActive(object, _attachmentName);
    if (!attachment) {
        Log::Error(Concat("No ", _attachmentName, " in ", object->Name));
        return false;
    }

    const Vector3 parentScale = attachment->Parent() ? attachment->Parent()->WorldScale() : Vector3(1);
    // Cancels the parent's scale so that the rider keeps its own size: under a parent scaled 2, a
    // driver of 1.2 gets a local 0.6, and 0.6 * 2 is 1.2 again.
    attachment->SetLocalScale(Divided(Vector3(1), parentScale) * driver.GetNode()->LocalScale().x);
    Node* root = driver.GetNode();
    // The figure's node stays at height 0 and only the body hangs at the seat: a seat at (5, 90,
    // 3) puts the node at (5, 0, 3). This comes before the vehicle is hung on the node, because
    // the vehicle then takes over its place.
    const Vector3 seat = attachment->Position();
    root->SetPosition({seat.x, 0, seat.z});
    root->SetRotation(GetNode()->Rotation());
    if (IsMovable()) {
        GetNode()->SetParent(root);
        GetNode()->SetLocalPosition({});
        GetNode()->SetLocalRotation({});
        if (auto* character = GetNode()->Get<CharacterBehavior>()) character->TurnToYaw(0, true);
    }
    if (Node* body = RiderBody(driver)) {
        // Noted before the body moves, since its parent is the saddle attachment afterwards.
        _riderBodyHome = body->Parent();
        body->SetParent(attachment);
        body->SetLocalPosition({});
    }
    return true;
}

void VehicleBase::DetachDriver() {
    if (!_driver) return;
    // Driver::Unmount may have cut the vehicle loose already, hence the check of the parent.
    if (IsMovable() && GetNode()->Parent() == _driver->GetNode()) GetNode()->SetParentKeepingWorld(nullptr);
    Node* body = RiderBody(*_driver);
    const CharacterBehavior* owner = _driver->GetOwner();
    Node* home = _riderBodyHome                          ? _riderBodyHome.Get()
                 : owner && owner->MeshObjectTransform() ? owner->MeshObjectTransform()
                                                         : _driver->GetNode();
    // The body may turn out to be its own fallback home, and a node must not become its own child.
    if (body && body != home) {
        body->SetParent(home);
        body->SetLocalPosition({});
    }
    _riderBodyHome = nullptr;
}

void VehicleBase::AddInteractionMenus(InteractionMenuList& menuList) {
    menuList.Name = EscapeMarkup(Name());
}

void VehicleBase::InteractionTouched() {
    QUtility::DelayedCall(this, [this] { MakeInteractionMenuList(); }, MenuDelay);
}

void VehicleBase::MakeInteractionMenuList() {
    InteractionMenuList& menu = InteractionSystem::Instance()->MenuList();
    menu.Reset();
    AddInteractionMenus(menu);
    menu.Apply();
    if (CameraController::HasInstance()) CameraController::Instance()->Target(GetNode(), CameraFollowSeconds);
}

void VehicleBase::RemoveVehicle() {
    GetNode()->Destroy();
}

void VehicleBase::RequestUnmountIfRiding(bool immediately, Finished onFinishUnmount) {
    PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    Driver* driver = local ? local->Driver.Get() : nullptr;
    if (!driver || !driver->IsRiding()) {
        if (onFinishUnmount) onFinishUnmount();
        return;
    }
    // With `immediately` the dismount starts here, its clip included, and the callback waits for
    // it; otherwise the callback runs at once, while the player is still seated.
    Connections::Frontend().Send(Messages::Unmount{});
    if (immediately) return driver->Unmount(std::move(onFinishUnmount), false);
    if (onFinishUnmount) onFinishUnmount();
}

// Props

std::string VehicleProp::EntityId() const {
    const Node* artifact = GetArtifact();
    const auto* immovable = artifact ? artifact->Get<ImmovableBase>() : nullptr;
    return immovable ? immovable->EntityId : std::string();
}

Node* VehicleProp::GetArtifact() const {
    // Searched once, and a failed search counts too, so the prop has to hang in its place when
    // this is first asked.
    if (!_isFoundArtifact) {
        _isFoundArtifact = true;
        for (Node* above = GetNode()->Parent(); above && !_artifact; above = above->Parent()) {
            if (above->Get<ImmovableBase>()) _artifact = above;
        }
    }
    return _artifact.Get();
}

void VehicleProp::OnDestroy() {
    // The rider's body can hang beneath this node and would go with it, so the rider is let off
    // without waiting for a clip. A driver who has since taken another vehicle is left alone.
    if (GameManager::IsSceneClosing || !_driver || _driver->Vehicle() != this) return;
    _driver->Unmount({}, true);
}

} // namespace Tarvish
