/*
 * Instantiates a player from the male or female reference and loads its clips, changes costume and
 * colours by a single index, and places a camera at a distance worked out from the height it must
 * show. Dress works on a player that already exists, such as the one MakePlayer returns, while the
 * camera needs no player at all.
 */
#include "support/client/Players.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/PlatformResources.h"
#include "core/colors/ColorTableLoader.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/model/Model.h"

namespace Tarvish::Testing {

PlayerBehavior& MakePlayer(bool isMale, Vector3 position) {
    AssetBundleManager::Instance()->Initialize();
    const auto resources = PlatformResources::Instance();
    auto& player =
        *(isMale ? resources->MaleReference : resources->FemaleReference).Instantiate()->Get<PlayerBehavior>();
    player.SetCurrentPosition(position);
    const auto clips = isMale ? "Models/PC/Male/_anim/m_reference_clips" : "Models/PC/Female/_anim/f_reference_clips";
    for (const auto& clip : Model::Load(clips)->Clips) player.Anim()->AddClip(clip);
    player.PlayMotionForcely(PlayerBehavior::DefaultMotion, 1, true);
    return player;
}

void Dress(PlayerBehavior& player, int variation) {
    using Table = PlayerCostumeTable;
    const Table& table = *Table::Instance();
    // Wraps around the end of the list, which must not be empty. With 10 entries, variation 3 and
    // stride 5 pick entry 15 % 10 = 5.
    const auto pick = [variation](const auto& list, int stride = 1) { return list[variation * stride % list.size()]; };

    const int job = variation % static_cast<int>(Table::NormalBodyModels.size());
    const auto body = table.GetPlayerDefaultBodyModelAssetBundlePath(player.IsMale(), job, Table::ClothState::Normal);
    player.ChangeCostume(CostumeType::Body, body);
    player.ChangeCostume(CostumeType::Hair,
                         pick(table.GetDataArray(Table::Category::Hair, player.IsMale())).AssetBundlePathBase);
    player.ChangeCostume(CostumeType::Beard, pick(table.MaleBeards).AssetBundlePathBase);

    // Each channel strides by its number plus one, so the three dyes drift apart: variation 2 asks
    // for entries 2, 4 and 6 before wrapping.
    const auto dye = [&](int channel) { return pick(ColorTableLoader::GetAllClothColor(body, channel), channel + 1); };
    player.ChangeCostumeColor(CostumeType::Body, {dye(0), dye(1), dye(2)});
    player.ChangeCostumeColor(CostumeType::Skin,
                              ItemColor(pick(ColorTableLoader::GetAll(ColorTableLoader::SkinFile), 5)));
    player.ChangeCostumeColor(CostumeType::Hair,
                              ItemColor(pick(ColorTableLoader::GetAll(ColorTableLoader::HairFile), 4)));
}

Camera& MakeCamera(Vector3 target, float span, float pitch, float yaw) {
    auto& camera = *Node::Create("Camera")->Add<Camera>();
    camera.FieldOfView = 5;
    // Half the span over the tangent of half the view angle: at 5 degrees, a span of 870 puts the
    // camera about 9963 units away.
    const float distance = span / 2 / std::tan(glm::radians(camera.FieldOfView / 2));
    camera.Near = distance / 2;
    camera.Far = distance * 2;
    camera.Background = Color::FromRgb(0x7ea068);
    camera.GetNode()->SetRotation(FromEuler({pitch, yaw, 0}));
    // Backs off along the view direction, so the rotation has to be set before this.
    camera.GetNode()->SetPosition(target - camera.GetNode()->Forward() * distance);
    return camera;
}

} // namespace Tarvish::Testing
