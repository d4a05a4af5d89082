// The slot information popup: the rope's fibre place as the tables give it, and a place that takes tags and materials
// and names a source of every kind.
#include "Samples.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/items/ItemSlot.h"
#include "ui/screens/crafting/slots/SlotInfoPopup.h"

namespace Tarvish::Gallery {

namespace {

using Source = Shared::Item::SourceDescription;

// Set returns the popup, which lets Show follow in the same chain. The single step of 0.3 then
// moves on whatever the popup does over time before the sample returns.
void Show(Node& node, const ItemSlot& slot) {
    node.Get<SlotInfoPopup>()->Set(slot)->Show();
    Frame::Step(0.3f);
}

void RopeFibre(Node& node) {
    Yaml::Util::Loader::Load();
    // The tables are loaded first, then the catalogue is built, and only then is a recipe looked
    // up. The result is dereferenced at once, so "rope" has to be in the tables with at least one
    // slot.
    RecipeSystem::Instance()->BuildCatalogue();
    const Crafting::Recipe& rope = *RecipeSystem::GetRecipe("rope");
    Show(node, rope.Slots.front());
}

// Builds the slot by hand, as no single slot of a recipe is relied on to show every case. Only its
// name is borrowed from a recipe.
void EveryKind(Node& node) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance()->BuildCatalogue();
    ItemSlot slot;
    slot.Name = RecipeSystem::GetRecipe("plank")->Name;
    slot.RequiredLevel = 12;
    // Both filters get the level 12 that RequiredLevel states, so the three agree.
    slot.AllowedTags = OrTagFilter(std::vector<std::string>{"wood", "rope"}, 12);
    slot.AllowedMaterials = OrTagFilter(std::vector<std::string>{"fiber"}, 12);
    // Craft appears twice, with one recipe and with two. The Invalid entry carries a text that
    // would be noticed at once if it were drawn.
    slot.SlotSourceInfos = {
        {.type = Source::Craft, .recipe_id = "plank"},
        {.type = Source::Craft, .recipe_id = "rope", .recipe_id2 = "plank"},
        {.type = Source::Collect, .collectible_id = "tree", .generator_id = "log"},
        {.type = Source::CollectAndCraft, .collectible_id = "grass", .generator_id = "reed", .recipe_id = "rope"},
        {.type = Source::Invalid, .recipe_id = "never shown"},
    };
    Show(node, slot);
}

// Leaves the tags and the sources at their defaults, so the popup is seen with a material filter
// alone.
void MaterialsOnly(Node& node) {
    Yaml::Util::Loader::Load();
    RecipeSystem::Instance()->BuildCatalogue();
    ItemSlot slot;
    slot.Name = RecipeSystem::GetRecipe("rope")->Slots.front().Name;
    slot.RequiredLevel = 3;
    slot.AllowedMaterials = OrTagFilter(std::vector<std::string>{"fiber"}, 3);
    Show(node, slot);
}

// The three samples share one popup and are told apart by the variant; the first has none.
const bool registered = AddSample("Popup/SlotInfoPopup", RopeFibre) &&
                        AddSample("Popup/SlotInfoPopup", EveryKind, "every_kind") &&
                        AddSample("Popup/SlotInfoPopup", MaterialsOnly, "materials_only");

} // namespace

} // namespace Tarvish::Gallery
