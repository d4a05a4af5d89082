#include "prologue/scenery/PrologueTrainManager.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "render/camera/MainCamera.h"
#include "render/materials/BlendUtil.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"
#include "ui/toolkit/tweens/TweenMultipleAlpha.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueTrainManager, _trainLength, _bokehEffect, _thunderMeshes, _rainDropsMaterial);

namespace {

constexpr auto CabinCoverName = "train_cover_long";
constexpr auto AisleCoverName = "train_cover_short";
constexpr auto RainName = "Rain";
constexpr auto ShellName = "Shell";
constexpr auto EndWallTag = "EndWall";
constexpr auto SeatBackTag = "SeatBack";
constexpr float CoverFadeSeconds = 0.2f;
/// How far beyond an end wall the player is hidden by it from the camera, which looks along the train from its front.
constexpr float WallShadowDepth = 320;
/// Half the width of a car: beside it, the player is not behind its wall.
constexpr float CarHalfWidth = 170;
/// A wall seen through still shows where it stands.
constexpr float SeenThroughAlpha = 0.3f;
/// The heights over a figure's feet that the camera must see, seated or standing: from the hips to the head.
constexpr std::array<float, 3> BodyHeights{50, 80, 110};

/// The covers of the rain, that is every node below a cover but the covers.
void SetRain(Node& cover, bool on) {
    for (Node* child : cover.Children())
        if (child->Name == RainName) child->SetActive(on);
}

/// The materials that the node draws with, which are its own; none when it draws nothing.
const std::vector<std::shared_ptr<Material>>* DrawnMaterials(Node* drawn) {
    Renderer* renderer = drawn ? drawn->Get<Renderer>() : nullptr;
    return renderer ? &renderer->OwnMaterials() : nullptr;
}

/// A shell or a wall is drawn see-through only while it fades or is faded, so that at rest it hides what is behind it
/// as any wall does.
void SetSeeThrough(Node* drawn, bool seeThrough) {
    if (const auto* materials = DrawnMaterials(drawn))
        for (const auto& material : *materials)
            if (material && BlendUtil::GetBlendMode(*material) != BlendMode::Invalid)
                BlendUtil::SetBlendMode(*material, seeThrough ? BlendMode::Transparent : BlendMode::Opaque);
}

/// Fades what the node draws from one alpha to another; none when it draws nothing.
TweenMultipleAlpha* Fade(Node* drawn, float from, float to) {
    if (!DrawnMaterials(drawn)) return nullptr;
    SetSeeThrough(drawn, true);
    TweenMultipleAlpha* fade = TweenMultipleAlpha::Begin(drawn, CoverFadeSeconds, to);
    fade->Method = TweenMethod::EaseOut;
    fade->From = from;
    fade->SetCurrentValueToStart();
    return fade;
}

/// Fades the cover's shell from one alpha to another; none when it has no shell.
TweenMultipleAlpha* FadeShell(Node& cover, float from, float to) {
    return Fade(cover.Find(ShellName), from, to);
}

/// The passenger whose card is open, whom the camera has closed in on; none while no card is open.
const Node* PassengerOnCard() {
    const auto* card = UIManager::FindScript<PrologueCharacterSelectGroupBase>();
    if (!card || !card->IsOpened() || !InteractionSystem::HasInstance()) return nullptr;
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    const auto* passenger = target ? target->GetTargetComponent<TriggerPrologueSelectCharacter>() : nullptr;
    return passenger ? passenger->GetNode() : nullptr;
}

/// The camera looks along the train from its front: a figure just beyond an end wall is behind it.
bool WallHides(const Node& wall, const Node& body) {
    const Vector3 from = body.Position() - wall.Position();
    return from.x > 0 && from.x < WallShadowDepth && std::abs(from.z) < CarHalfWidth;
}

/// Whether the straight line between the points passes through the box, or touches it.
bool Crosses(const Bounds& box, Vector3 from, Vector3 to) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], along = to[axis] - from[axis];
        if (along == 0) {
            if (start < box.Min[axis] || start > box.Max[axis]) return false;
            continue;
        }
        const float one = (box.Min[axis] - start) / along, other = (box.Max[axis] - start) / along;
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
        if (enter > leave) return false;
    }
    return true;
}

/// Whether the drawn thing stands between the camera and some part of the figure.
bool HidesFromCamera(const Node& drawn, const Node& body) {
    const auto* renderer = drawn.Get<Renderer>();
    if (!renderer || !MainCamera::HasInstance()) return false;
    const Bounds box = renderer->WorldBounds();
    return std::ranges::any_of(BodyHeights, [&](float height) {
        const Vector3 part = body.Position() + Vector3(0, height, 0);
        return Crosses(box, MainCamera::WorldToScreenRay(part).Origin, part);
    });
}

} // namespace

void PrologueTrainManager::OnStart() {
    PlaceCovers();
    for (MeshRenderer* drawn : Scene::FindAll<MeshRenderer>(Inactive::Include)) {
        const std::string& tag = drawn->GetNode()->Tag;
        if (tag == EndWallTag || tag == SeatBackTag) _screens.push_back({drawn->GetNode(), tag == SeatBackTag});
    }
    SetTrainShow(0);
    if (_bokehEffect) _bokehEffect->SetActive(false);
    ActivateRaining(false);
    InitThunderMaterials();
    SetThunderMeshIntensity(0);
}

void PrologueTrainManager::PlaceCovers() {
    Node* cabin = GetNode()->FindDescendant(CabinCoverName);
    Node* aisle = GetNode()->FindDescendant(AisleCoverName);
    if (!cabin || !aisle) return;
    _covers[0] = cabin;
    _covers[1] = aisle;
    for (int index = 2; index < CoverCount; ++index) {
        const Node* original = index % 2 ? aisle : cabin;
        Node* copy = original->Clone(original->Parent());
        copy->SetLocalRotation(original->LocalRotation());
        _covers[index] = copy;
    }
    for (int index = 0; index < CoverCount; ++index)
        _covers[index]->SetLocalPosition({0, 0, CoverPlace(index, _trainLength)});
}

bool PrologueTrainManager::IsCovered(int section) const {
    return section >= 0 && section < CoverCount && _covers[section] && _covers[section]->IsActiveSelf() &&
           !_lifted[section];
}

void PrologueTrainManager::SetTrainShow(int section) {
    if (section < 0 || section >= CoverCount || !_covers[section]) return;
    Ref<Node> cover = _covers[section];
    _lifted[section] = true;
    TweenMultipleAlpha* fade = cover->IsActive() ? FadeShell(*cover, 1, 0) : nullptr;
    if (!fade) return cover->SetActive(false);
    fade->SetOnFinished({this, [cover] {
                             if (cover) cover->SetActive(false);
                         }});
}

void PrologueTrainManager::SetTrainCover(int section) {
    if (section < 0 || section >= CoverCount || !_covers[section]) return;
    Ref<Node> cover = _covers[section];
    _lifted[section] = false;
    cover->SetActive(true);
    SetRain(*cover, _raining);
    // Replaces a lift that is still fading, and the hiding that would end it.
    if (TweenMultipleAlpha* fade = cover->IsActive() ? FadeShell(*cover, 0, 1) : nullptr)
        fade->SetOnFinished({this, [cover] {
                                 if (cover) SetSeeThrough(cover->Find(ShellName), false);
                             }});
}

void PrologueTrainManager::BeginRaining() {
    if (_bokehEffect) _bokehEffect->SetActive(true);
    ActivateRaining(true);
}

void PrologueTrainManager::ActivateRaining(bool on) {
    _raining = on;
    for (const Ref<Node>& cover : _covers)
        if (cover) SetRain(*cover, on);
}

void PrologueTrainManager::InitThunderMaterials() {
    _thunder.Init(_thunderMeshes);
}

void PrologueTrainManager::SetThunderMeshIntensity(float intensity) {
    _thunder.SetIntensity(intensity);
}

bool PrologueTrainManager::IsSeenThrough(const Node& wall) const {
    const auto found = std::ranges::find(_screens, &wall, [](const Screen& screen) { return screen.Drawn.Get(); });
    return found != _screens.end() && found->SeenThrough;
}

void PrologueTrainManager::ClearWallsBeforePlayer() {
    // Whom the player looks at: the passenger on the card while one is open, else the player.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const Node* body = PassengerOnCard();
    if (!body && player && player->GetNode()->IsActive()) body = player->GetNode();
    for (Screen& screen : _screens) {
        Node* drawn = screen.Drawn.Get();
        if (!drawn) continue;
        const bool hides = body && (screen.IsSeatBack ? HidesFromCamera(*drawn, *body) : WallHides(*drawn, *body));
        if (hides == screen.SeenThrough) continue;
        screen.SeenThrough = hides;
        if (!DrawnMaterials(drawn)) continue;
        // From where it is now: the player may turn back while it fades.
        SetSeeThrough(drawn, true);
        TweenMultipleAlpha* fade = TweenMultipleAlpha::Begin(drawn, CoverFadeSeconds, hides ? SeenThroughAlpha : 1);
        fade->Method = TweenMethod::EaseOut;
        const Ref<Node> faded = drawn;
        fade->SetOnFinished({this, [faded, hides] {
                                 if (faded && !hides) SetSeeThrough(faded.Get(), false);
                             }});
    }
}

void PrologueTrainManager::OnUpdate() {
    ClearWallsBeforePlayer();
    if (!_rainDropsInitialized) {
        _rainDropsInitialized = true;
        _rainDrops = _rainDropsMaterial.empty() ? nullptr : Material::Load(_rainDropsMaterial);
        if (_rainDrops) {
            _speed = _rainDrops->GetFloat("_Speed");
            _speed2 = _rainDrops->GetFloat("_Speed2");
        }
    }
    const double now = Time::Real();
    if (_speed > 0) ShaderGlobals().SetFloat("_RainDropsTime", static_cast<float>(std::fmod(now, 1.0 / _speed)));
    if (_speed2 > 0) ShaderGlobals().SetFloat("_RainDropsTime2", static_cast<float>(std::fmod(now, 1.0 / _speed2)));
}

} // namespace Tarvish
