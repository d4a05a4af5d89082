#include "prologue/scenery/PrologueTrainManager.h"

#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/shading/PropertyValues.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PrologueTrainManager, _trainLength, _bokehEffect, _thunderMeshes, _rainDropsMaterial);

namespace {

constexpr auto CabinCoverName = "train_cover_long";
constexpr auto AisleCoverName = "train_cover_short";
constexpr auto RainName = "Rain";

/// The covers of the rain, that is every node below a cover but the covers.
void SetRain(Node& cover, bool on) {
    for (Node* child : cover.Children())
        if (child->Name == RainName) child->SetActive(on);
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
    return section >= 0 && section < CoverCount && _covers[section] && _covers[section]->IsActiveSelf();
}

void PrologueTrainManager::SetTrainShow(int section) {
    if (section < 0 || section >= CoverCount || !_covers[section]) return;
    _covers[section]->SetActive(false);
}

void PrologueTrainManager::SetTrainCover(int section) {
    if (section < 0 || section >= CoverCount || !_covers[section]) return;
    _covers[section]->SetActive(true);
    SetRain(*_covers[section], _raining);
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
