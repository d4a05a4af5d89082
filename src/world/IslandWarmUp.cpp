/*
 * Hangs one sample of each ground variant, water surface and listed sprite under its own node, and
 * keeps that node at the camera's last target position while the terrain loads. Control then
 * passes through three flags: the terrain's ready report sets _landed, the next update that finds
 * a camera hooks its after-render event and sets _watching, and that event sets _drawn. The update
 * after that destroys the node together with its samples.
 */
#include "world/IslandWarmUp.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "render/camera/MainCamera.h"
#include "world/sprites/Sprite.h"
#include "world/sprites/SpriteManager.h"
#include "world/sprites/SpriteView.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/chunk/GroundBlend.h"
#include "world/water/Lake.h"
#include "world/water/Ocean.h"
#include "world/water/River.h"
#include "world/water/WaterChunk.h"

#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(IslandWarmUp, _ground, _lavaTileSets, _sprites);

void IslandWarmUp::OnStart() {
    // Without graphics the after-render hook would never set _drawn, and the node would stay for
    // good.
    if (!Graphics::IsAvailable()) return GetNode()->Destroy();
    AddGrounds(false);
    if (std::ranges::count(_lavaTileSets, TerrainMeta::TileSet) > 0) AddGrounds(true);
    AddWater(Ocean::FindOcean(), WaterMask::StillQuads);
    AddWater(Lake::FindLake(), WaterMask::StillQuads);
    AddWater(River::FindRiver(), WaterMask::RiverQuads);
    AddSprites();
    TerrainBase::Instance()->OnReady({this, [this] { _landed = true; }});
}

void IslandWarmUp::OnUpdate() {
    if (_drawn) return GetNode()->Destroy();
    if (!MainCamera::HasInstance()) return;
    GetNode()->SetPosition(MainCamera::Instance()->LastCameraTargetPos());
    // A card that covers the screen may keep the island from being drawn for a while after the land is in.
    if (_landed && !std::exchange(_watching, true)) {
        MainCamera::Instance()->GetCamera().AfterRender.Add(this, [this] {
            // Only marks the frame; the node is destroyed in the next OnUpdate, outside the
            // camera's own event.
            if (Graphics::IsAvailable()) _drawn = true;
        });
    }
}

void IslandWarmUp::AddGrounds(bool withLava) {
    const auto mesh = std::make_shared<Mesh>();
    GroundBlend::BuildMesh(*mesh, 1, false);
    GroundBlend(*ChunkData::GetBorderChunk()).ApplyTo(*mesh);
    // One sample for each number of tile types, so an island with lava gets twice MaxTileTypes of
    // them. They share a mesh, but the keywords differ from sample to sample and so go on each
    // one's own material.
    for (int count = 1; count <= GroundBlend::MaxTileTypes; ++count) {
        auto* sample = Node::Create("Ground", GetNode())->Add<MeshRenderer>();
        sample->SetMesh(mesh);
        sample->SetSharedMaterial(_ground);
        sample->OwnMaterial()->SetKeyword("TILE" + std::to_string(count), true);
        sample->OwnMaterial()->SetKeyword("LAVA_ON", withLava);
    }
}

void IslandWarmUp::AddWater(const WaterSurface* surface, int quads) {
    // A null surface adds no sample, so OnStart can pass on whatever the finders return.
    if (!surface) return;
    auto* sample = Node::Create("Water", GetNode())->Add<WaterChunk>();
    sample->Init(quads, surface->SharedMaterial());
    sample->Show(WaterMask::Create(quads, [](int, Point2) { return WaterMask::Vertex{{}, true}; }),
                 GetNode()->Position());
}

void IslandWarmUp::AddSprites() {
    SpriteManager& manager = *SpriteManager::Instance();
    for (const std::string& name : _sprites) {
        Sprite* sample = manager.CreateSprite(GetNode(), false);
        sample->GetNode()->GetOrAdd<SpriteView>()->AlwaysThinsOut = true;
        sample->SetSpriteByName(manager.GetSpriteObjectType(name), name);
        // The sprite's collection may still be loading when its name is set, so the sprite checks
        // again when collections come in.
        manager.SpriteCollectionLoaded.Add(sample, &Sprite::CheckLoaded);
    }
}

} // namespace Tarvish
