/*
 * Draws a plot's crop as a sprite and keeps its picture, size, growth gauge and smoke in line with
 * the server's records. Display records choose the sprite; state records set the growth span, the
 * timer and the smoke. The update only looks again at the crop's stage. A new stage makes the
 * sprite lay itself out again, and the sprite's callback then shrinks it.
 */
#include "actors/structures/parts/Farm.h"

#include "core/scene/LayerHelper.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "render/particles/ParticleManager.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "world/sprites/Sprite.h"
#include "world/sprites/SpriteManager.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/chunk/TerrainChunk_Mobile.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Tarvish {
namespace {

using Logic::Timer::InterruptCondition;
using Logic::Timer::Timer;

constexpr const char* GrowSubject = "grow";
constexpr float TileSize = 200;
constexpr float FullyFertilized = 1.0f;

} // namespace

void Farm::PreInit(const std::string&, Point2, Shared::Etc::Rotation, Point2 size) {
    InitCropSprite(size);
}

void Farm::PostInit(const std::string&, Point2, Shared::Etc::Rotation, Point2) {
    // A record may leave the size to the blueprint, which the structure knows only now.
    _size = Size();
    CentreCropSprite();
}

void Farm::InitCropSprite(Point2 size) {
    _size = size;
    // Without a sprite manager the field goes on without a crop sprite, which is why the display
    // and placing steps test for one.
    if (!SpriteManager::HasInstance()) return;
    _cropSprite = SpriteManager::Instance()->CreateSprite(Artifact->GetNode(), false);
    if (!_cropSprite) return;
    // A tall crop stands in front of the ground behind its plot: a click on what it draws is one on the field, as a
    // player means it. The sprite sizes the box to what it shows.
    Node* crop = _cropSprite->GetNode();
    crop->Layer = LayerHelper::PropLayer();
    crop->Add<BoxCollider>();
    _cropSprite->TransformUpdated.Add(this, &Farm::CropTransformUpdated);
    CentreCropSprite();
}

float Farm::GrowthScale(double from, double until, double now) {
    // An empty or reversed span counts as ripe, which also keeps the division below from a zero
    // divisor.
    if (until <= from || now >= until) return 1;
    const double grown = std::clamp((now - from) / (until - from), 0.0, 1.0);
    constexpr auto stages = static_cast<double>(std::size(StageScales));
    // For a span from 100 to 400 at 250, the grown share is 0.5; times 3 stages that is 1.5, so
    // stage 1 and a scale of 0.6. The cap keeps the index inside the table should rounding reach
    // 3.
    const auto stage = std::min(static_cast<std::size_t>(grown * stages), std::size(StageScales) - 1);
    return StageScales[stage];
}

void Farm::CropTransformUpdated() {
    CentreCropSprite();
    // The sprite has just laid out its own size for the tile; the crop's stage shrinks it from there.
    Node* crop = _cropSprite->GetNode();
    const Vector3 scale = crop->LocalScale();
    // This multiplies what the layout has just set. Run twice on one layout, a scale of 0.6 would
    // shrink the crop to 0.36.
    crop->SetLocalScale({scale.x * _cropScale, scale.y * _cropScale, scale.z});
}

void Farm::Update() {
    // A crop passes from stage to stage with the clock alone, between two records, so the stage is
    // looked at here too.
    UpdateCropScale();
}

void Farm::UpdateCropScale() {
    const float scale =
        _growing ? GrowthScale(_growing->first, _growing->second, Connections::Frontend().GetPredictedServerTime())
                 : 1.0f;
    // Scales are fixed table values or 1, so an exact comparison works, and the sprite is laid out
    // again only when the stage changes.
    if (scale == _cropScale) return;
    // Stored before the sprite is told, since its transform callback reads this value.
    _cropScale = scale;
    if (_cropSprite) _cropSprite->UpdateTransform();
}

void Farm::CentreCropSprite() {
    if (!_cropSprite) return;
    // Half the size in tiles at 200 a tile: a plot of 3 by 2 puts the crop at 300, 0, 200.
    _cropSprite->GetNode()->SetLocalPosition(
        {static_cast<float>(_size.x) * TileSize * 0.5f, 0, static_cast<float>(_size.y) * TileSize * 0.5f});
}

void Farm::ArtifactPlaced() {
    UpdateSpriteTransformParams();
}

void Farm::UpdateSpriteTransformParams() {
    if (!_cropSprite) return;
    if (TerrainBase::HasInstance()) {
        const Point2 tile = WorldTile();
        // With no chunk there, or one of another type, the cast gives null and the sprite keeps
        // its parameters; its transform is still updated below.
        if (auto* chunk = dynamic_cast<TerrainChunk_Mobile*>(TerrainBase::Instance()->GetChunkFromTile(tile)))
            chunk->SetSpriteTransformParams(*_cropSprite, chunk->FromWorldTile(tile), 0);
    }
    _cropSprite->UpdateTransform();
}

bool Farm::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    if (!_cropSprite) return false;
    // A display without a crop counts as one with an empty name, and hides the sprite.
    _cropSpriteName = display.Crop.value_or("");
    if (_cropSpriteName.empty()) {
        _cropSprite->Hide();
        return false;
    }
    SpriteManager& sprites = *SpriteManager::Instance();
    if (const SpriteCollectionInfo* info = sprites.GetSpriteCollectionInfo(_cropSpriteName, true)) {
        _cropSprite->SetSpriteByName(info->Kind, _cropSpriteName, true);
        // The sprite waits for its collection by itself; it builds at once once the collection has loaded.
        sprites.SpriteCollectionLoaded.Add(this, [this] {
            SpriteManager::Instance()->SpriteCollectionLoaded.RemoveAll(this);
            if (Artifact && _cropSprite) _cropSprite->CheckLoaded();
        });
        CentreCropSprite();
    }
    return false;
}

bool Farm::OnUpdateState(double) {
    // The timer step comes first because it sets the growing span from which the scale is worked
    // out.
    UpdateGrowTimer();
    UpdateCropScale();
    UpdateFertilizedEnough();
    return false;
}

void Farm::UpdateGrowTimer() {
    const auto& farming = Artifact->ArtifactState.Farming;
    // The span is emptied up front, so that a record without a growing crop leaves it empty and
    // the crop is drawn whole. The old span is kept aside for its start.
    const auto wasGrowing = std::exchange(_growing, std::nullopt);
    if (farming) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        // A planting time of zero or less means that the record does not tell it.
        const double start = farming->PlantedAt > 0 ? farming->PlantedAt : now;
        // The second test matters when the planting time lies ahead of the clock: it keeps the
        // duration below above zero.
        if (farming->GrowsUntil > now && farming->GrowsUntil > start) {
            // A start the record leaves out is taken from when the plot was first seen growing, so that each later
            // record does not set the crop back to a sprout.
            _growing = {wasGrowing && wasGrowing->second == farming->GrowsUntil && farming->PlantedAt <= 0
                            ? wasGrowing->first
                            : start,
                        farming->GrowsUntil};
            // The timer takes the whole span and the share already passed, not the time left:
            // planted at 100, ripe at 400 and seen at 250, it gets 300 and 0.5.
            const double duration = farming->GrowsUntil - start;
            const auto ratio = static_cast<float>((now - start) / duration);
            // A running timer is given the new figures instead of being replaced, so no second
            // gauge is played for the same crop.
            if (_growTimer && !_growTimer->IsStop) {
                _growTimer->SetDuration(EntityId(), GrowSubject, static_cast<float>(duration), ratio,
                                        InterruptCondition::All);
                return;
            }
            _growTimer = std::make_shared<Timer>(EntityId(), GrowSubject, static_cast<float>(duration), ratio,
                                                 InterruptCondition::All);
            if (auto* gauge = Timer::Play<TimerProgressGauge>(_growTimer)) {
                // Size times 100 is half the plot at 200 a tile, which puts the gauge over its
                // middle.
                gauge->SetTarget(Artifact->GetNode(),
                                 {static_cast<float>(Size().x) * 100, GaugeHeight, static_cast<float>(Size().y) * 100});
            }
            return;
        }
    }
    // Reached when the record has no farming data or its crop is no longer growing; a gauge left
    // from before ends here.
    if (_growTimer && !_growTimer->IsStop) _growTimer->Stop(true);
}

void Farm::UpdateFertilizedEnough() {
    const auto& farming = Artifact->ArtifactState.Farming;
    SetFertilizedEnough(farming && farming->FertilizedRatio >= FullyFertilized);
}

void Farm::SetFertilizedEnough(bool fertilized) {
    // Only a change goes further, so repeated state records do not touch the smoke.
    if (fertilized == _fertilizedEnough) return;
    _fertilizedEnough = fertilized;
    if (fertilized)
        EmitFertilizerPaticle();
    else
        StopFertilizerParticle();
}

void Farm::EmitFertilizerPaticle() {
    // An id of zero stands for no smoke, so one field never has two running.
    if (_fertilizerParticleId != 0) return;
    // The smoke lasts as long as the plot stays fertilised, so no full pool may take it back.
    _fertilizerParticleId = ParticleManager::DoEmit({.Path = FertilizerParticlePath,
                                                     .Position = Artifact->Center(),
                                                     .ComeForwardToCamera = false,
                                                     .GroundDecal = false,
                                                     .Reusable = true,
                                                     .Limit = false});
}

void Farm::StopFertilizerParticle() {
    if (_fertilizerParticleId == 0) return;
    ParticleManager::Stop(_fertilizerParticleId, true);
    _fertilizerParticleId = 0;
}

std::optional<std::string> Farm::GetName() const {
    const auto& farming = Artifact->ArtifactState.Farming;
    if (!farming || farming->PlantName.empty()) return std::nullopt;
    return static_cast<const std::string&>(farming->PlantName);
}

void Farm::OnRemoved() {
    // A plot may be removed while still fertilised, and then no later state record would end its
    // smoke.
    StopFertilizerParticle();
}

Tarvish::Color Farm::GetColor() const {
    const auto& farming = Artifact->ArtifactState.Farming;
    // Equality is enough: water of 5 against 5 darkens the plot, 3 against 5 leaves it white, as
    // does a missing farming record.
    return farming && farming->Water.x >= farming->Water.y ? WateredColor : Colors::White;
}

} // namespace Tarvish
