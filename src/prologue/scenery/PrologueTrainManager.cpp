#include "prologue/scenery/PrologueTrainManager.h"

#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/scene/Node.h"
#include "render/materials/BlendUtil.h"
#include "ui/toolkit/tweens/TweenMultipleAlpha.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueTrainManager, _trainLength, _bokehEffect, _thunderMeshes, _rainDropsMaterial);

namespace {

constexpr auto CabinCoverName = "train_cover_long";
constexpr auto AisleCoverName = "train_cover_short";
constexpr auto RainName = "Rain";
constexpr auto ShellName = "Shell";
constexpr float CoverFadeSeconds = 0.2f;

/// The covers of the rain, that is every node below a cover but the covers.
void SetRain(Node& cover, bool on) {
    for (Node* child : cover.Children())
        if (child->Name == RainName) child->SetActive(on);
}

/// The materials of the cover's shell, which are its own, and none when the cover has no shell.
const std::vector<std::shared_ptr<Material>>* ShellMaterials(Node& cover) {
    Node* shell = cover.Find(ShellName);
    Renderer* renderer = shell ? shell->Get<Renderer>() : nullptr;
    return renderer ? &renderer->OwnMaterials() : nullptr;
}

/// A shell is drawn see-through only while it fades, so that at rest it hides what is behind it as any wall does.
void SetSeeThrough(Node& cover, bool seeThrough) {
    if (const auto* materials = ShellMaterials(cover))
        for (const auto& material : *materials)
            if (material && BlendUtil::GetBlendMode(*material) != BlendMode::Invalid)
                BlendUtil::SetBlendMode(*material, seeThrough ? BlendMode::Transparent : BlendMode::Opaque);
}

/// Fades the cover's shell from one alpha to another; none when it has no shell.
TweenMultipleAlpha* FadeShell(Node& cover, float from, float to) {
    if (!ShellMaterials(cover)) return nullptr;
    SetSeeThrough(cover, true);
    TweenMultipleAlpha* fade = TweenMultipleAlpha::Begin(cover.Find(ShellName), CoverFadeSeconds, to);
    fade->Method = TweenMethod::EaseOut;
    fade->From = from;
    fade->SetCurrentValueToStart();
    return fade;
}

} // namespace

void PrologueTrainManager::OnStart() {
    PlaceCovers();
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
                                 if (cover) SetSeeThrough(*cover, false);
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
    _thunderMaterials.clear();
    for (const Link<Renderer>& renderer : _thunderMeshes) {
        if (!renderer) continue;
        for (const auto& material : renderer->OwnMaterials())
            if (material && Strings::ToLower(material->Name).find("thunder") != std::string::npos)
                _thunderMaterials.push_back(material);
    }
}

void PrologueTrainManager::SetThunderMeshIntensity(float intensity) {
    for (const auto& material : _thunderMaterials) material->SetFloat("_Intensity", intensity);
}

void PrologueTrainManager::OnUpdate() {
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
