// The character screen for a player part way through level 12, the detail of a power with its reward ladder, and the
// detailed abilities.
#include "SampleCharacter.h"
#include "Samples.h"

#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Equipment.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/progression/Statistics.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/character/CharacterInfoWidget.h"
#include "ui/screens/character/CharacterWidgetBase.h"
#include "ui/screens/character/power/RepresentTypePopup.h"
#include "ui/screens/equipment/EquipWidgetBase.h"

namespace Tarvish::Gallery {

namespace {

using namespace Shared::Ability;

// Builds a statistics message and gives it to the frontend's handler, so the screens read it from
// where a server's message would land. Each sample here calls it before its widgets are filled,
// and the level and powers agree between them.
void HandStatistics() {
    Yaml::Util::Loader::Load();
    constexpr int Level = 12;
    const auto [from, to] = StatisticsSystem::GetExpRange(Level);
    // Two thirds of the way through the level: a range of 900 to 1500 would give 900 + 600 * 2 / 3
    // = 1300. The multiplication has to come first, as 2 / 3 on its own is 0 in integers.
    Messages::Statistics statistics{.Level = Level, .Exp = from + (to - from) * 2 / 3};
    statistics.RepresentPowers = {{RepresentType::CombatPower, 24.6f},
                                  {RepresentType::CraftingPower, 96.2f},
                                  {RepresentType::CollectingPower, 41}};
    const Basic basics[] = {Basic::Strength,  Basic::Charisma, Basic::Dexterity,    Basic::Agility,
                            Basic::Endurance, Basic::Will,     Basic::Intelligence, Basic::Perception};
    // Spreads the values without repeats: 8, 13, 9, 14, 10, 15, 11, 16 in the order of the array.
    // The bound of 8 has to follow the array's length.
    for (int index = 0; index < 8; ++index) statistics.BasicAbilities[basics[index]] = 8 + (index * 5) % 9;
    for (const Derived ability : {Derived::Weaponcraft, Derived::Armorcraft, Derived::Cook, Derived::Furnishing,
                                  Derived::Construction, Derived::Handicraft, Derived::LifeMax, Derived::Attack,
                                  Derived::Defense, Derived::Gathering, Derived::Mining, Derived::Farming})
        statistics.DerivedsAbilities[ability] = 40 + static_cast<float>(static_cast<int>(ability) % 70);
    // Replaces the value the loop has just given, so it must stay after it. The others come from
    // the enum's own number, for example 75 giving 40 + 5 = 45.
    statistics.DerivedsAbilities[Derived::Weaponcraft] = 84;
    Connections::Frontend().Handle(statistics);
}

/// Opened as the game opens it for a player with an empty bag: the equipment slots stand empty.
void ShowCharacter(Node& screen) {
    // One id serves for the player and every part of the inventory message, so that the inventory
    // counts as the player's own.
    constexpr const char* Player = "gallery_player";
    GameManager::PlayerId = Player;
    auto& frontend = Connections::Frontend();
    frontend.Handle(Messages::Inventory{.EntityId = Player,
                                        .InventoryItems = {.EntityId = Player},
                                        .InventoryInfos = {.EntityId = Player, .MaxSize = 200}});
    Messages::Equipments worn{.CurrentType = Shared::Item::EquipSlotType::Slot1};
    // Indexing alone creates the entry, with nothing worn in it, so the current type names a
    // preset that exists.
    worn.Presets[Shared::Item::EquipSlotType::Slot1];
    frontend.Handle(worn);
    auto& character = *screen.Get<CharacterInfoGroup>();
    character.Open();
    ShowSampleCharacter(character);
    // Selected last, once the worn presets are handed over and the screen is open.
    character.Equip()->SelectEquipPreset(Shared::Item::EquipSlotType::Slot1);
}

} // namespace

// Stands outside the unnamed namespace so that other samples can call it through its header. It
// does not open the screen; ShowCharacter does that first.
void ShowSampleCharacter(CharacterInfoGroup& screen) {
    HandStatistics();
    screen.Info()->Character()->Show(PortraitBuilder::MakeRandomArgument(false, 7), "Robin", 7);
}

namespace {

// The lambda is called on the spot at program start. It ignores what each AddSample returns, so
// one result does not hold back the next registration.
const bool registered = [] {
    AddSample("ui/screens/character/CharacterInfoGroup", ShowCharacter, "info");
    // The node goes unused: handing over the statistics is all this sample does.
    AddSample("ui/screens/character/CharacterStatusGroup", [](Node&) { HandStatistics(); });
    AddSample("Popup/RepresentTypePopup", [](Node& node) {
        HandStatistics();
        auto& popup = *node.Get<UI::Popup::RepresentTypePopup>();
        // The type is set before the popup shows, and picks the crafting power that HandStatistics
        // put at 96.2.
        popup.Set(RepresentType::CraftingPower);
        popup.Show();
    });
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
