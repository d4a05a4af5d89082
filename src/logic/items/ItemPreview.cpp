// How an item shows in a model viewer: a pet by its animal, a dye on its workbench, a packed structure as built, and
// clothes, hats and tools on the player's own figure.
#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/model/costume/CharacterCostume.h"
#include "actors/player/PlayerBehavior.h"
#include "core/colors/ColorExtensions.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "data/structures/Blueprints.h"
#include "engine/scene/Node.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/structures/Capsules.h"
#include "ui/framework/preview/UIModelViewer.h"

namespace Tarvish::ItemUtil {
namespace {

constexpr float CameraAngle = 35;
constexpr float FigureRotation = 140;
/// A structure is seen from a corner of its front, as in every other structure's preview.
constexpr float StructureRotation = -45;
constexpr const char* DyeBench = "dye_02";
constexpr Point2 DyeBenchSize{2, 1};

} // namespace

// Runs the same decisions as SetPreview with no viewer, so the two cannot disagree. This holds
// only while every branch there checks the viewer before using it.
bool HasPreview(const ItemData* item) {
    return SetPreview(item, nullptr);
}

// The first kind that fits wins: pet, dye, capsule, then anything with a model. `loaded` is only
// handed on to the viewer, so it is not called from here when the result is false or no viewer is
// given.
bool SetPreview(const ItemData* item, UIModelViewer* viewer, Callback<void(Node*)> loaded) {
    if (!item) return false;

    // Zero means that the item is no pet. Any other type counts as having a preview, even if the
    // pet table does not know it; the path is then empty.
    if (const int petType = GetPetEntityType(item)) {
        const Yaml::Pet* pet = Yaml::Pets::Get(petType);
        if (viewer) {
            const std::string path = pet ? Yaml::AnimalYaml::GetPrefabPath(pet->VehicleEntityType) : "";
            const bool saddled = pet && pet->IsRidable;
            // The saddle and the idle animation are set up before the caller's own callback runs,
            // so the caller receives a model that is already posed.
            const Callback<void(Node*)> pose{viewer, [loaded, saddled](Node* model) {
                                                 if (saddled) UIModelViewer::SetupSaddle(model);
                                                 UIModelViewer::DefaultAnimalPlay(model, "idle", "stand");
                                                 if (loaded) loaded(model);
                                             }};
            viewer->SetPlainModel(path, {.CameraAngle = CameraAngle, .Rotation = FigureRotation, .Loaded = pose});
        }
        return true;
    }
    if (item->HasTag("dye_medicine")) {
        if (!viewer) return true;
        // The dye stands in the vats of the dyeing bench, which takes its colour.
        Messages::ArtifactDisplay display = Yaml::BlueprintDict::GetDefaultDisplay(DyeBench);
        // Only this local copy of the bench's default display is coloured, with the first of the
        // item's colours.
        display.Color = ToHex(item->Colors().GetColor(0));
        viewer->SetArtifactModel(
            {.Display = &display, .Size = DyeBenchSize},
            {.CameraAngle = CameraAngle, .Rotation = StructureRotation, .Loaded = std::move(loaded)});
        return true;
    }
    if (item->Capsule) {
        if (!viewer) return true;
        const auto& capsule = *item->Capsule;
        // A capsule that recorded no parts falls back on the default look of its blueprint.
        const Messages::ArtifactDisplay display = capsule.Display.Parts.empty()
                                                      ? Yaml::BlueprintDict::GetDefaultDisplay(capsule.BlueprintId)
                                                      : capsule.Display;
        const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(capsule.BlueprintId);
        // The size kept in the capsule goes first, then the blueprint's. With neither, the
        // structure takes 1 by 1, and without a blueprint it is not treated as modular.
        const Point2 size = capsule.OccupySize.value_or(blueprint ? blueprint->Size : Point2(1, 1));
        // A packed house is drawn from its pieces, as it stood: taken for one model, it asked for none that exists.
        viewer->SetArtifactModel(
            {.Display = &display, .Size = size, .IsModular = blueprint && blueprint->IsModular},
            {.CameraAngle = CameraAngle, .Rotation = StructureRotation, .Loaded = std::move(loaded)});
        return true;
    }

    // Without a local player the female model is chosen, on a figure with a default display.
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    const bool isMale = me && me->IsMale();
    const std::optional<std::string> model = GetModel(item, isMale);
    // GetModel gives an empty string for bare hands and nothing for no model; neither leaves
    // anything to show. The viewer is checked only afterwards, so that HasPreview gets this answer
    // too.
    if (!model || model->empty()) return false;
    if (!viewer) return true;

    // A copy, so trying an item on leaves the player's real display alone. Whatever the item does
    // not replace stays as the player wears it.
    Messages::PlayerDisplay display = me ? me->Display : Messages::PlayerDisplay{};
    WeaponFramework framework = WeaponFramework::BAREHAND;
    if (const std::string* weapon = item->GetStringAttribute("weapon_framework")) {
        // A framework name that the enum does not know poses the figure bare-handed, though the
        // display still carries the name as written.
        framework = EnumFromName<WeaponFramework>(*weapon).value_or(WeaponFramework::BAREHAND);
        display.WeaponInfo.WeaponFramework = *weapon;
        display.Equip = *model;
        display.EquipColor = item->Colors().ToHexes();
    } else {
        // Clothes are shown with empty hands: the tool that the player holds is taken out of the
        // copied display.
        display.WeaponInfo.WeaponFramework = EnumName(WeaponFramework::BAREHAND);
        display.Equip.reset();
        switch (CharacterCostume::GetCostumeType(*model)) {
        case CostumeType::Body:
            display.Body = *model;
            display.BodyColor = item->Colors().ToHexes();
            break;
        case CostumeType::Head:
            display.Head = *model;
            display.HeadColor = item->Colors().ToHexes();
            break;
        // Hair and beard take only the model; the item's colours are not applied to them.
        case CostumeType::Hair: display.Hair = *model; break;
        case CostumeType::Beard: display.Beard = *model; break;
        default: break;
        }
    }
    // The stance can be set only once the figure exists. The caller's callback runs after that,
    // and also when the figure is null.
    Callback<void(Node*)> shown{viewer, [framework, loaded](Node* figure) {
                                    if (auto* player = figure ? figure->Get<PlayerBehavior>() : nullptr)
                                        player->ChangeWeaponType(framework);
                                    if (loaded) loaded(figure);
                                }};
    viewer->SetPlayerModel(isMale, display,
                           {.CameraAngle = CameraAngle, .Rotation = FigureRotation, .Loaded = std::move(shown)});
    return true;
}

} // namespace Tarvish::ItemUtil
