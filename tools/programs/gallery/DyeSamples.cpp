// The dye screen at a dyeing bench: a work suit and a berry dye chosen, and the suit in its new colour; and the
// bleaching mode with its note.
#include "Samples.h"

#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "net/messages/structures/Artifacts.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/screens/dye/DyeGroup.h"

namespace Tarvish::Gallery {

namespace {

// Builds an inventory entry by filling a server item record and passing it through ItemData::Set,
// the way ShowDye stocks the bag. The strings and the tags are taken by value and moved into the
// record, so callers can pass literals. Level, size and durability are the same for each item.
std::shared_ptr<ItemData> Item(std::string id, std::string prototype, std::string name, std::string icon,
                               std::vector<std::string> colors, std::vector<Messages::Tag> tags, int modifiable) {
    Messages::Item record;
    record.Id = std::move(id);
    record.Prototype = std::move(prototype);
    record.Name = L10N::T::_(name);
    record.Icon = std::move(icon);
    record.Level = 5;
    record.Size = 1;
    record.ModifiableCount = modifiable;
    record.Durability = Gauge::Constant(100, 0, 90);
    // Colours fill the red, green and blue slots in order, and a slot without one keeps the
    // record's default. The suit passes three and fills them all, the berry dye passes one and
    // sets only ColorR, and the ash passes none. A fourth colour would be ignored.
    if (!colors.empty()) record.ColorR = colors[0];
    if (colors.size() > 1) record.ColorG = colors[1];
    if (colors.size() > 2) record.ColorB = colors[2];
    record.Tags = std::move(tags);
    auto item = std::make_shared<ItemData>();
    item->Set(record);
    return item;
}

// Sets the scene in the order the screen needs it: tables, bench, bag, then the screen itself, and
// last the two selections. The mode decides both how the screen opens and which item is picked in
// the second list.
void ShowDye(Node& screen, DyeGroup::Mode mode) {
    Yaml::Util::Loader::Load();
    GameManager::ClusterMode = ClusterMode::Online;
    Messages::AppearArtifact bench{
        .EntityId = "gallery-dye-bench", .EntityType = 6034, .IsAlive = true, .Tile = {6, 6}};
    bench.Display = Yaml::BlueprintDict::GetDefaultDisplay("dye_02");
    // The id goes in after the default display is assigned, because that assignment replaces the
    // whole Display and would wipe an id set earlier.
    bench.Display.EntityId = bench.EntityId;
    bench.States.EntityId = bench.EntityId;
    bench.States.BuildingState = Shared::Building::BuildingState::Completed;
    // The bench has to be with the manager before the screen opens, since Open is given what Find
    // returns for this same id.
    ArtifactManager::Instance()->AddArtifact(bench);
    // A reference, so the assignment below replaces whatever the player's bag held.
    auto& bag = InventorySystem::Instance()->PlayerInventory().Items;
    bag = {Item("gallery-suit", "clothes_engineer", "기술자 작업복", "icon_item_clothes_engineer",
                {"3F5A7A", "E8E2D0", "2E2A26"}, {{"armor", 5}, {"cloth", 5}}, 3),
           Item("gallery-dye", "dye_berry", "열매 염료", "icon_item_dye_berry", {"B83A4B"}, {{"dye_medicine", 1}}, 0),
           Item("gallery-ash", "bleach_ash", "잿물", "icon_item_bleach_ash", {}, {{"decolorizer", 1}}, 0)};
    auto& dye = *screen.Get<DyeGroup>();
    dye.Open(ArtifactManager::Instance()->Find(bench.EntityId), mode);
    // Four steps of 0.05 make 0.2 seconds for the opened screen to run before items are selected
    // in its lists by id.
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.05);
    dye.TargetList().SelectItem("gallery-suit", true, false);
    // Dyeing takes the berry dye and bleaching takes the ash; both ids must match those put in the
    // bag above.
    dye.DyeList().SelectItem(mode == DyeGroup::Mode::Dyeing ? "gallery-dye" : "gallery-ash", true, false);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

const bool registered =
    AddEntrySample(
        "ui/screens/dye/DyeGroup", [](Node& screen) { ShowDye(screen, DyeGroup::Mode::Dyeing); }, "dyeing") &&
    AddEntrySample(
        "ui/screens/dye/DyeGroup", [](Node& screen) { ShowDye(screen, DyeGroup::Mode::Bleaching); }, "bleaching");

} // namespace

} // namespace Tarvish::Gallery
