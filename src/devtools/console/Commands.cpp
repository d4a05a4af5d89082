/*
 * Takes the lines typed into the developer console and runs them on the client or sends them to
 * the server as cheats. OnStart fills two tables, the console's own commands and the client
 * cheats, which are reached through "cheat" and "c". A cheat that names a macro is expanded first;
 * each resulting cheat is then offered to the client table, and goes to the server when its name
 * is unknown or its handler returns false. The server's answer arrives later and is printed in the
 * console. Many handlers leave quietly when the player or a scene object they need is absent.
 */
#include "devtools/console/Commands.h"

#include "app/GameManager.h"

#include "actors/ObjectManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/Platform.h"
#include "core/json/Json.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/dumps/ClassToString.h"
#include "devtools/dumps/WatchDocs.h"
#include "devtools/islands/DumpedIslandUtils.h"
#include "devtools/overlays/TestGrid.h"
#include "devtools/overlays/TileLabel.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Scene.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/DamageRecorder.h"
#include "logic/input/InputSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/menu/MenuType.h"
#include "logic/party/PartySystem.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "prologue/PrologueManager.h"
#include "prologue/scenery/TrainTrexController.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "render/cutscene/RandomBoxScene.h"
#include "render/effects/DamageEffectManager.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmWarpRush.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"
#include "ui/screens/hud/player/TopCenterNoticeHud.h"
#include "ui/screens/inventory/effects/IconMoveEffectGroup.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pvp/PvpIslandResultGroup.h"
#include "ui/screens/pvp/PvpIslandSurvivorCountWidget.h"
#include "ui/screens/warprush/WarpRushGroup.h"
#include "ui/screens/warprush/WarpRushRanking.h"
#include "ui/screens/web/TestWebBrowserGroup.h"
#include "world/roads/RoadManager.h"
#include "world/terrain/Util.h"

#include <cmath>

namespace Tarvish::Development {

DEFINE_COMPONENT(Commands);

namespace {

using Logic::PlayGuide::PlayGuideSystem;

// Read once, in OnStart: a map from macro names to lists of cheats. One key can hold several names
// divided by slashes, which ReadMacros takes apart.
constexpr const char* MacroResource = "devtools/cheat_macro_definition";
constexpr const char* HotAirBalloon = "Models/Prop/vehicle/hot_airballoon/hot_airballoon_01.prefab";
constexpr float HotAirBalloonDistance = 500;
// The wait between closing the console and opening a link or a screen, shared by OpenUri and
// OpenWebBrowser.
constexpr float LinkDelay = 0.1f;
constexpr const char* DumpedTerrain = "pe10gr_1";

/// The active actions whose use the server counts, for "fake_atv"; one stands twice, as the server's list has it.
constexpr const char* ActiveActions[] = {"onehand_default_a",
                                         "onehand_default_b",
                                         "onehand_default_c",
                                         "twohand_default_a",
                                         "twohand_default_b",
                                         "twohand_default_c",
                                         "twohand_lance_default_a",
                                         "twohand_lance_default_b",
                                         "twohand_lance_default_c",
                                         "onehand_smash",
                                         "twohand_smash",
                                         "onehand_stab",
                                         "barehand_combination",
                                         "onehand_dash",
                                         "twohand_dash",
                                         "twohand_lance_dash",
                                         "onehand_dodge",
                                         "twohand_guard",
                                         "twohand_lance_guard",
                                         "ranged_sling_default",
                                         "ranged_bow_default_a",
                                         "ranged_bow_default_b",
                                         "ranged_bow_default_c",
                                         "ranged_crossbow_default",
                                         "ranged_sling_hard_throwing",
                                         "ranged_bow_aimedshot",
                                         "ranged_crossbow_aimedshot",
                                         "ranged_sling_quickshot",
                                         "ranged_bow_quickshot",
                                         "ranged_crossbow_quickshot",
                                         "ranged_sling_dodge",
                                         "ranged_bow_dodge",
                                         "ranged_crossbow_dodge",
                                         "barehand_default_a",
                                         "barehand_default_b",
                                         "barehand_default_c",
                                         "barehand_smash",
                                         "barehand_combination",
                                         "barehand_kick_a",
                                         "barehand_kick_b",
                                         "barehand_dodge"};

/// The pets of the "pet" cheat, by its second word; the first is also for any other.
constexpr std::pair<const char*, int> PetTypes[] = {{"", 2003}, {"tri", 2003}, {"gal", 2093}, {"sty", 2094}};

using Pieces = std::span<const std::string>;

// Reads a word that may not have been typed. An index past the end gives an empty string, so
// handlers can compare or parse optional arguments without looking at the size first: for "guide"
// alone, Piece(pieces, 1) is empty and matches none of the named tests.
std::string Piece(Pieces pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : std::string();
}

void CloseConsole() {
    DeveloperConsole::Instance().SetOpen(false);
}

void CompleteGuide(bool all) {
    if (!PlayGuideSystem::HasInstance() && !PlayGuideSystem::Instance()) return;
    if (all)
        PlayGuideSystem::Instance()->CompleteAllEvents();
    else
        PlayGuideSystem::Instance()->CompleteCurrentEvent();
}

PlayerBehavior* LocalPlayer() {
    return PlayerBehavior::LocalPlayer();
}

} // namespace

// The client's cheats

void Commands::ClientCheatDispatcher::RegisterCommand(const std::string& command, DispatchHandler dispatcher) {
    // Registering a name again replaces its handler, so the later registration counts.
    _dispatchers[command] = std::move(dispatcher);
}

// True means that the cheat is finished here. False asks the caller to send it to the server,
// either because the name is unknown or because the handler declined. The handler gets the cheat's
// name as piece 0, so its arguments start at 1: "qm 3" arrives as {"qm", "3"}.
bool Commands::ClientCheatDispatcher::Dispatch(const std::string& cheat) const {
    const std::vector<std::string> pieces = Strings::Split(cheat, ' ');
    if (pieces.empty()) return true;
    const auto found = _dispatchers.find(pieces[0]);
    return found != _dispatchers.end() && found->second(pieces);
}

// What a handler returns decides where the cheat goes next, not whether it succeeded. A handler
// that lacks an argument or has refused one can still return true, which keeps a mistyped client
// cheat from reaching the server.
void Commands::RegisterClientCheats() {
    auto& table = _clientCheatDispatcher;
    table.RegisterCommand("guide", [](Pieces pieces) {
        if (Piece(pieces, 1) == "reload") {
            if (auto guide = PlayGuideSystem::Instance()) guide->ReloadAll();
            return true;
        }
        // The to-do column's own tests: a card fading out, and a card of every character.
        auto& todos = *Logic::PlayGuide::ToDoListSystem::Instance();
        if (Piece(pieces, 1) == "fade") {
            todos.UpdateTweenTest();
            return true;
        }
        if (Piece(pieces, 1) == "cards") {
            todos.AddCollectionByNPCType();
            return true;
        }
        if (Piece(pieces, 1) == "card") {
            todos.AddCollectionByNPCType2();
            return true;
        }
        // Reached with a word that none of the tests above took. "guide all" completes all events,
        // while "guide" alone and "guide" with an unknown word complete the current one.
        CompleteGuide(Piece(pieces, 1) == "all");
        return true;
    });
    // The same as "guide" without a word; "ga" below is the same as "guide all".
    table.RegisterCommand("gui", [](Pieces) {
        CompleteGuide(false);
        return true;
    });
    table.RegisterCommand("ga", [](Pieces) {
        CompleteGuide(true);
        return true;
    });
    table.RegisterCommand("quick", [](Pieces pieces) {
        // QuickMove's result is dropped here and in "qm", so a refused speed still ends on the
        // client and is not sent on as a server cheat.
        if (pieces.size() >= 3 && pieces[1] == "move") QuickMove(pieces[2]);
        return true;
    });
    table.RegisterCommand("qm", [](Pieces pieces) {
        if (pieces.size() >= 2) QuickMove(pieces[1]);
        return true;
    });
    table.RegisterCommand("mm", [this](Pieces pieces) {
        if (pieces.size() >= 3) TeleportOnMap(pieces[1], pieces[2]);
        return true;
    });
    table.RegisterCommand("um", [](Pieces) {
        // Without a menu system the handler declines, and "um" goes on to the server.
        if (!MenuSystem::HasInstance()) return false;
        for (const MenuType type : EnumValues<MenuType>()) MenuSystem::Instance()->EnableMenu(type, true, false);
        return true;
    });
    table.RegisterCommand(CheatClientAttackRange, [](Pieces) {
        // The flag is static in the combat system, so it belongs to no instance of this component.
        // GetAttackRangeState reports the same flag.
        CombatSystem::AttackAlertEnabled = !CombatSystem::AttackAlertEnabled;
        DeveloperConsole::Instance().Print(Concat("Attack alerts: ", CombatSystem::AttackAlertEnabled ? "on" : "off"));
        return true;
    });
    table.RegisterCommand(CheatClientSpawnPet, [this](Pieces pieces) {
        const std::string kind = Piece(pieces, 1);
        // With no second word the kind is empty and matches the first entry. An unknown kind is
        // not found and takes the first entry's number as well, so no word and "cat" both give
        // 2003, while "gal" gives 2093.
        const auto found = std::ranges::find_if(PetTypes, [&](const auto& pet) { return kind == pet.first; });
        const int type = found != std::end(PetTypes) ? found->second : PetTypes[0].second;
        // The handler counts the number up and prints it with the type; it creates nothing in the
        // scene.
        ++_petId;
        DeveloperConsole::Instance().Print(Concat("Pet ", type, " would be number ", _petId));
        return true;
    });
    // Declining is the whole work of the two ghost cheats: their text goes on to the server just
    // as an unregistered name would.
    table.RegisterCommand(CheatClientCreateGhost50, [](Pieces) { return false; });
    table.RegisterCommand(CheatClientCreateGhost100, [](Pieces) { return false; });
    table.RegisterCommand(CheatClientSpawnHotAirBalloon, [this](Pieces) { return SpawnHotAirBalloon(); });
    table.RegisterCommand("pos", [this](Pieces) { return ShowPosition(); });
    // The roads around the player laid out afresh, as after a change of their settings.
    table.RegisterCommand("roads", [](Pieces) {
        RoadManager::ForceUpdateRoads();
        return true;
    });
    table.RegisterCommand("grid", [](Pieces pieces) { return ShowChunkGrid(Piece(pieces, 1)); });
    table.RegisterCommand("dps", [](Pieces pieces) { return MeasureDamage(Piece(pieces, 1)); });
    table.RegisterCommand("aoe", [](Pieces pieces) { return ShowAreaAlert(pieces); });
    table.RegisterCommand("get_quest_state", [this](Pieces pieces) { return GetQuestState(pieces); });
    table.RegisterCommand("dn", [this](Pieces) { return DumpPersonalIsland(); });
    table.RegisterCommand("tdn", [this](Pieces) { return TestDumpedTerrain(); });
}

bool Commands::MeasureDamage(const std::string& what) {
    // "dps start" begins counting the player's hits; "dps" tells what they came to so far.
    static Owner measuring;
    // Both objects are static, so the subscription and the count last from one "dps" to the next.
    // The callback can use the recorder without capturing it for the same reason.
    static DamageRecorder recorder;
    if (what == "start") {
        // Checked before anything is reset, so that without a combat system the earlier count
        // stays as it was.
        if (!CombatSystem::HasInstance()) return false;
        // Drops the subscription of an earlier start. Without this a second "dps start" would
        // leave two callbacks, and each hit would be added twice.
        measuring.LapseCallbacks();
        recorder.Start();
        CombatSystem::Instance()->DamagedProcesser().Damaged.Add(
            &measuring, [](const Messages::Damaged& damaged) { recorder.Add(damaged); });
        DeveloperConsole::Instance().Print("Counting the player's hits");
        return true;
    }
    // Any word other than "start" comes here. Reading the result does not end the subscription, so
    // hits after it are still added.
    DeveloperConsole::Instance().Print(recorder.GetResult());
    return true;
}

bool Commands::ShowAreaAlert(Pieces pieces) {
    // "aoe circle R S", "aoe arc R FROM TO S" or "aoe rect W H ANGLE S": an attack warning about the player that
    // fills over S seconds, to try the warnings' look without a fight.
    const PlayerBehavior* player = LocalPlayer();
    if (!player) return false;
    const std::string shape = Piece(pieces, 1);
    // An argument that is missing or is not a number takes the default, so each shape can be tried
    // with as few words as wanted. "aoe arc 500" has the size 500, runs from -45 to 45 and has 0
    // for its seconds.
    const auto number = [&](std::size_t index, float otherwise) {
        return ParseNumber<float>(Piece(pieces, index)).value_or(otherwise);
    };
    using Kind = AreaOfEffectVisualizer::Kind;
    const Vector3 at = player->CurrentPosition();
    // A shape other than "rect" and "arc" becomes a circle, drawn as an arc from 0 to 0, so plain
    // "aoe" shows one of size 300. The place of the seconds depends on the shape: the fourth word
    // for a circle, as in "aoe circle 300 2", and the sixth for the other two.
    const int id = shape == "rect" ? AreaOfEffectVisualizer::TestShowRect(Kind::Alert, at, number(2, 400),
                                                                          number(3, 200), number(4, 0), number(5, 0))
                   : shape == "arc"
                       ? AreaOfEffectVisualizer::TestShowArc(Kind::Alert, at, number(2, 300), number(3, -45),
                                                             number(4, 45), number(5, 0))
                       : AreaOfEffectVisualizer::TestShowArc(Kind::Alert, at, number(2, 300), 0, 0, number(3, 0));
    DeveloperConsole::Instance().Print(id < 0 ? std::string("==X aoe: nothing to show") : Concat("Area alert ", id));
    // A negative id means that nothing was shown. The cheat then also goes on to the server.
    return id >= 0;
}

// Sets the multiplier of the player's walking speed to a whole number above zero. Text that does
// not read as an integer, zero and negative numbers are refused without a message, and the
// multiplier stays as it was. The result tells whether it was set.
bool Commands::QuickMove(const std::string& multiplier) {
    const auto value = Strings::TryInt(multiplier);
    if (!value || *value <= 0 || !PlayerController::HasInstance()) return false;
    // A host believes a visitor's walk only at a walker's pace, and would put a faster one back again and again.
    if (GameManager::IsVisiting() && *value != 1) {
        DeveloperConsole::Instance().Print("==X qm: on a visit the host's island sets the pace of its visitors");
        return false;
    }
    PlayerController::Instance()->CheatMoveSpeedMultiply = static_cast<float>(*value);
    return true;
}

// Turns the two typed numbers into a world position and that into a tile, then asks before it
// teleports. The move itself is the server's: confirming sends it an "m" cheat with the tile's
// numbers.
bool Commands::TeleportOnMap(const std::string& x, const std::string& y) {
    const auto humaneX = Strings::TryDouble(x), humaneY = Strings::TryDouble(y);
    if (!humaneX || !humaneY) {
        // Said in the console, where the developer typed it.
        DeveloperConsole::Instance().Print(Concat("==X mm: '", x, "' and '", y, "' must both be numbers"));
        // True although nothing was done: false would send the mistyped text to the server as a
        // cheat.
        return true;
    }
    const Vector3 world =
        MapPositionParser::HumaneTileToPosition({static_cast<float>(*humaneX), static_cast<float>(*humaneY)});
    const Vector2 tile = Terrain::Util::WorldPositionToTilePosition(world);
    // The fractions are cut off once, before the question is put, so the tile that the player
    // confirms is the tile that is sent. A tile position of (12.9, 40.2) gives 12 and 40 in both
    // places.
    const int tileX = static_cast<int>(std::trunc(tile.x)), tileY = static_cast<int>(std::trunc(tile.y));
    // The console gives way to the message box, which waits for the player's answer.
    CloseConsole();
    UIManager::GetMessageBox()->Show(
        L10N::T::Format("Do you want to teleport to ({0},{1})", tileX, tileY),
        MessageBox::OnOkCancel{this, [tileX, tileY](bool confirmed) {
                                   if (confirmed)
                                       Connections::Frontend().Send(Messages::Cheat{Concat("m ", tileX, " ", tileY)});
                               }});
    return true;
}

// Returns true whether or not a balloon appears, since the cheat is the client's own. The loading
// goes on after the return, and a failure there is not reported.
bool Commands::SpawnHotAirBalloon() {
    if (!AssetBundleManager::HasInstance()) return true;
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        HotAirBalloon, {this, [](std::shared_ptr<Prefab> prefab) {
                            // The player is looked up when the prefab arrives and not when it is
                            // requested, since the player may have moved or gone while it was
                            // loading.
                            PlayerBehavior* player = LocalPlayer();
                            if (!prefab || !player) return;
                            Vector3 position =
                                Maths::GetRandomSurroundingPos(player->CurrentPosition(), HotAirBalloonDistance);
                            // The height is fixed at 0 whatever the player's own height; x and z
                            // stay as they were picked.
                            position.y = 0;
                            if (Node* balloon = prefab->Instantiate()) balloon->SetPosition(position);
                        }});
    return true;
}

bool Commands::ShowPosition() {
    const PlayerBehavior* player = LocalPlayer();
    if (!player) return true;
    // The player's position is in the client's coordinates, while the tile is worked out from the
    // world's. Leaving this step out would print and label another tile wherever the two differ.
    const Vector3 world = Terrain::Util::ClientPositionToWorldPosition(player->CurrentPosition());
    const Vector2 tile = Terrain::Util::WorldPositionToTilePosition(world);
    DeveloperConsole::Instance().Print(L10N::T::Format("Position ({0:F1}, {1:F1}, {2:F1}), tile ({3:F2}, {4:F2})",
                                                       world.x, world.y, world.z, tile.x, tile.y));
    // The tile's numbers over the tile itself for a while, where the player can see which tile they are.
    if (TileLabel::HasInstance()) {
        // Floor gives the tile that holds the position, below zero as well: 12.7 lies in tile 12
        // and -0.5 in tile -1.
        const Point2 whole(static_cast<int>(std::floor(tile.x)), static_cast<int>(std::floor(tile.y)));
        TileLabel::Instance()->Show(whole, L10N::T::Format("{0}, {1}", whole.x, whole.y), PositionLabelSeconds);
    }
    return true;
}

bool Commands::ShowChunkGrid(const std::string& how) {
    // "grid" shows the chunks' grid until "grid off"; "grid N" for N seconds.
    auto* grid = Scene::Find<TestGrid>(Inactive::Include);
    if (!grid) return true;
    if (how == "off") {
        grid->HideGrid();
    } else {
        // Hidden before it is shown, so that a grid already standing starts anew with the new time
        // and does not keep its old one.
        grid->HideGrid();
        // No word, or one that is not a number, gives 0, which stands for no time limit. "grid 5"
        // shows the grid for 5 seconds, and "grid" leaves it until "grid off".
        grid->ShowGrid(ParseNumber<float>(how).value_or(0));
    }
    DeveloperConsole::Instance().Print(Concat("Chunk grid: ", grid->IsShown() ? "on" : "off"));
    return true;
}

bool Commands::GetQuestState(Pieces pieces) {
    if (pieces.size() < 2) return true;
    // The words after the name go out together in one request: "get_quest_state a b" asks for both
    // a and b. The reply comes later, and each quest in it is printed on a line of its own.
    Connections::Frontend()
        .Send(Messages::GetQuestState{.QuestIds = {pieces.begin() + 1, pieces.end()}})
        .On<Messages::QuestState>(this, [](const Messages::QuestState& reply) {
            for (const auto& [quest, state] : reply.States)
                DeveloperConsole::Instance().Print(Concat(quest, ": ", EnumName(state)));
        });
    return true;
}

// Asks the server for the dump of the island by the player's entity id and prints a summary of the
// reply: the terrain, the number of structures and the number of items.
bool Commands::DumpPersonalIsland() {
    const PlayerBehavior* player = LocalPlayer();
    if (!player) return true;
    Connections::Frontend()
        .Send(Messages::RequestDumpedPersonalIsland{.PlayerEntityId = player->EntityId})
        .On<Messages::DumpedPersonalIsland>(this, [](const Messages::DumpedPersonalIsland& reply) {
            const std::string text = Json::Write(reply, true);
            // The text just written is parsed again, to show whether the message survives being
            // stored as JSON. The test is whether it can be read at all; the values are not
            // compared with those of the reply.
            const bool readsBack = Json::Read<Messages::DumpedPersonalIsland>(text).has_value();
            DeveloperConsole::Instance().Print(Concat("Dumped island ", reply.TerrainId, ": ", reply.Artifacts.size(),
                                                      " structures, ", reply.InventoryItems.size(), " items",
                                                      readsBack ? "" : " (does not read back)"));
        });
    return true;
}

bool Commands::TestDumpedTerrain() {
    DumpedIslandUtils::CheckTerrain(DumpedTerrain, {this, [](const std::string& outcome) {
                                                        DeveloperConsole::Instance().Print(Concat("tdn: ", outcome));
                                                    }});
    return true;
}

bool Commands::RequestNearestPoi(Pieces pieces) {
    using Shared::System::PointOfInterest;
    // Takes exactly one word after the name. With none or more than one it prints the usage, one
    // line for each type except Invalid, and sends nothing.
    if (pieces.size() != 2) {
        std::string usage = "Usage: req_poi <poi_type>\n";
        for (const PointOfInterest type : EnumValues<PointOfInterest>()) {
            if (type != PointOfInterest::Invalid)
                usage += Concat(" ", static_cast<int>(type), ": ", EnumName(type), "\n");
        }
        DeveloperConsole::Instance().Print(std::string(Trimmed(usage)));
        return true;
    }
    // Port is the type when no name matches. The names are compared without regard to case, so
    // "port" and "PORT" both find it too.
    PointOfInterest type = PointOfInterest::Port;
    for (const PointOfInterest each : EnumValues<PointOfInterest>()) {
        if (Strings::EqualsIgnoreCase(EnumName(each), pieces[1])) type = each;
    }
    const PlayerBehavior* player = LocalPlayer();
    Connections::Frontend().Send(
        Messages::RequestNearestPOI{.Type = type, .Tile = player ? player->CurrentTile() : Point2{}}, true);
    return true;
}

// Running cheats

void Commands::Cheat(const std::string& cheat) {
    // The whole text has to equal a macro's name, so a name with an argument behind it is treated
    // as a plain cheat. The cheats of a macro go straight to DispatchCheat and not back through
    // here: a macro named inside another is not expanded, and macros cannot call each other in a
    // loop.
    const auto macro = _macroCheats.find(cheat);
    if (macro == _macroCheats.end()) return DispatchCheat(cheat);
    for (const std::string& each : macro->second) DispatchCheat(each);
}

void Commands::DispatchCheat(const std::string& cheat) {
    // Echoed before it is run, so each cheat of a macro shows in the console ahead of what it
    // prints.
    DeveloperConsole::Instance().Print("Called with value " + cheat);
    if (_clientCheatDispatcher.Dispatch(cheat)) return;
    // The server gets the text unchanged and unsplit. It may answer with an Info or an Error, and
    // these handlers print it; they run after this method has returned, so the answers to a
    // macro's cheats can come after all of its echoes.
    Connections::Frontend()
        .Send(Messages::Cheat{cheat})
        .On<Messages::Info>(this, [this](const Messages::Info& info) { InfoReceived(info.Text); })
        .On<Messages::Error>(this, [this](const Messages::Error& error) { ErrorReceived(error.TypeName, error.Text); });
}

bool Commands::GetAttackRangeState() {
    return CombatSystem::AttackAlertEnabled;
}

void Commands::OpenCheatDocument() {
    if (CheatDocumentUrl.empty())
        return DeveloperConsole::Instance().Print("==X help: no address of the cheat documentation is configured");
    Platform::Instance().ShowWeb("Cheats", CheatDocumentUrl);
}

void Commands::InfoReceived(const std::string& text) {
    DeveloperConsole::Instance().Print("==> " + text);
}

void Commands::ErrorReceived(const std::string& typeName, const std::string& text) {
    DeveloperConsole::Instance().Print(Concat("==X ", typeName, ": ", text));
}

// Makes a line whose words are divided by NUL characters readable as ordinary text, replacing each
// NUL by one space: "pet", NUL, "gal" becomes "pet gal", which Dispatch can then split. Spaces
// already in the line are left alone.
std::string Commands::ParseStringArgument(const std::string& line) {
    std::string value = line;
    std::ranges::replace(value, '\0', ' ');
    return value;
}

std::vector<std::string> Commands::ParseStringArguments(const std::string& line) {
    std::vector<std::string> pieces;
    // The length is given because the set of separators begins with a NUL: taken as a plain C
    // string it would end there and be empty. The words are copied into strings, since the views
    // point into the caller's line.
    for (const std::string_view word : Words(line, std::string_view("\0 ,", 3))) pieces.emplace_back(word);
    return pieces;
}

// Gives each name in a key its own copy of the key's cheats, so "a/b" can be called as "a" or as
// "b". The definitions are taken in order, and a name that comes up again keeps the last list.
std::map<std::string, std::vector<std::string>, std::less<>>
Commands::ReadMacros(const std::vector<std::pair<std::string, std::vector<std::string>>>& definitions) {
    std::map<std::string, std::vector<std::string>, std::less<>> macros;
    for (const auto& [key, cheats] : definitions) {
        for (const std::string_view name : Words(key, "/")) macros[std::string(name)] = cheats;
    }
    return macros;
}

// Starting

void Commands::OnStart() {
    RegisterClientCheats();
    using Definitions = OrderedMap<std::string, std::vector<std::string>>;
    // If the definitions cannot be read, the macro table is left as it is and the cheats work
    // without it.
    if (const auto definitions = Json::ReadFromFile<Definitions>(MacroResource))
        _macroCheats = ReadMacros({definitions->begin(), definitions->end()});
    // Comes after the macros are read, so that they are already in place when the first typed
    // cheat can arrive.
    RegisterConsoleCommands();
}

void Commands::RegisterConsoleCommands() {
    DeveloperConsole& console = DeveloperConsole::Instance();
    // Three helpers fit the methods to the one form of handler the console takes: "text" passes
    // the line as a single string, "list" passes its words, and "none" ignores it. The handlers
    // capture the method pointer by value, because the helpers' own arguments are gone by the time
    // a command is typed.
    const auto text = [&](const std::string& name, void (Commands::*run)(const std::string&)) {
        console.Register(name,
                         {this, [this, run](const std::string& line) { (this->*run)(ParseStringArgument(line)); }});
    };
    const auto list = [&](const std::string& name, void (Commands::*run)(Pieces)) {
        console.Register(name, {this, [this, run](const std::string& line) {
                                    // The command gets a view into this local vector, so it can
                                    // use the words during the call but has to copy any that it
                                    // keeps for a later callback.
                                    const auto pieces = ParseStringArguments(line);
                                    (this->*run)(pieces);
                                }});
    };
    const auto none = [&](const std::string& name, void (Commands::*run)()) {
        console.Register(name, {this, [this, run](const std::string&) { (this->*run)(); }});
    };
    text("cheat", &Commands::Cheat);
    text("c", &Commands::Cheat);
    text("req", &Commands::Request);
    list("mo", &Commands::Motion);
    text("eff", &Commands::Effect);
    list("play_aeffect", &Commands::PlayAttackedEffect);
    none("close", &Commands::ForceClose);
    none("radio_close", &Commands::ForceClose_Zevorazoro);
    console.Register("so", {this, [](const std::string&) {}});
    none("p2", &Commands::ProloguePhase2);
    none("p3", &Commands::ProloguePhase3);
    console.Register("prbc", {this, [](const std::string&) {}});
    none("p4", &Commands::ProloguePhase4);
    none("p5", &Commands::PrologueSkip);
    // The whole line has to read as a number. Otherwise the command says so and leaves the
    // effect's time unchanged.
    console.Register("cc", {this, [this](const std::string& line) {
                                const auto value = Strings::TryDouble(line);
                                if (!value) return DeveloperConsole::Instance().Print("==X cc: give a number");
                                ColorCorrection(static_cast<float>(*value));
                            }});
    none("fake_atv", &Commands::FakeActiveActions);
    text("guide_begin_flow", &Commands::BeginFlow);
    // Put into the client table and not the console's, so it is typed behind "c" or "cheat", as in
    // "c req_poi port".
    _clientCheatDispatcher.RegisterCommand("req_poi", [this](Pieces pieces) { return RequestNearestPoi(pieces); });
    none("ceq", &Commands::CheckEventQuests);
    none("war", &Commands::ShowWarpRushAllRankings);
    text("u", &Commands::OpenUri);
    text("uri", &Commands::OpenUri);
    none("hu", &Commands::HelpUri);
    none("help_uri", &Commands::HelpUri);
    text("cutscene", &Commands::PlayCutScene);
    // "fsp" asks the faction system to set a faction's period; the faction system takes no such request.
    _clientCheatDispatcher.RegisterCommand("fsp", [](Pieces) { return true; });
    none("web", &Commands::OpenWebBrowser);
    console.Register("watch", {this, [this](const std::string& path) { Watch(ParseStringArgument(path)); }});
    console.Register("dump", {this, [](const std::string& path) { Dump(ParseStringArgument(path)); }});
    console.Register("make_players", {this, [](const std::string& line) {
                                          const auto pieces = ParseStringArguments(line);
                                          if (!PlayerBehavior::LocalPlayer()) return;
                                          // The words count from 0 here, unlike in the client
                                          // cheats, because the console hands over the line
                                          // without the command's name. "make_players 20" passes
                                          // 20 and the default 800; without words it passes 10 and
                                          // 800.
                                          PlayerManager::MakePlayers(
                                              Strings::TryInt(Piece(pieces, 0)).value_or(10),
                                              Strings::ToFloat(Piece(pieces, 1).empty() ? "800" : Piece(pieces, 1)));
                                      }});
    // "party 1 0": a made-up party that invites the player; "party 1 1": one the player is in; "party": none.
    console.Register("party", {this, [](const std::string& line) {
                                   const auto pieces = ParseStringArguments(line);
                                   // A word that is missing or is not a number counts as 0, and
                                   // any other number as set: "party" gives false and false,
                                   // "party 1" true and false.
                                   const auto flag = [&](int index) {
                                       return Strings::TryInt(Piece(pieces, index)).value_or(0) != 0;
                                   };
                                   PartySystem::Instance()->TestParty(flag(0), flag(1));
                               }});
    none("help", &Commands::OpenCheatDocument);
    console.Register("kill_msg", {this, [](const std::string&) { AlarmGroup::KillMsgTest(); }});
    // The warp rush's banners, all queued at once; they stay silent on any other island and before the first day.
    console.Register("rush_alarms", {this, [](const std::string&) {
                                         // The banners are looked for among inactive objects too,
                                         // so the test does not depend on one being on the screen.
                                         if (auto* alarms = Scene::Find<AlarmWarpRush>(Inactive::Include))
                                             alarms->Test();
                                     }});
    // The PvP island's end and its survivor counter, away from any match.
    console.Register("pvp_result", {this, [](const std::string&) {
                                        if (auto* result = UIManager::FindScript<PvpIslandResultGroup>())
                                            result->TestResult();
                                    }});
    // The PvP island's countdown to the brawl, a little over five minutes from now, away from any match.
    console.Register("pvp_notice", {this, [](const std::string&) {
                                        if (auto* notice = Scene::Find<TopCenterNoticeHud>(Inactive::Include))
                                            notice->ShowTest();
                                    }});
    // An item of the bag flies from the screen's centre into the bag; "icon_fly put" flies one from the bag's corner
    // into the centre, as materials do.
    console.Register("icon_fly", {this, [](const std::string& line) {
                                      auto* layer = UIManager::FindScript<IconMoveEffectGroup>();
                                      IconMoveEffectWidget* widget = layer ? layer->Widget() : nullptr;
                                      if (!widget) return;
                                      // The whole line is compared, so anything other than "put"
                                      // alone plays the flight into the bag.
                                      if (ParseStringArgument(line) == "put")
                                          widget->TestPlay(IconMoveEffectWidget::EffectType::PutIn,
                                                           layer->PutinStartPos(), Vector3(0));
                                      else
                                          widget->TestPlay(IconMoveEffectWidget::EffectType::Loot, Vector3(0),
                                                           layer->LootingEndPos());
                                  }});
    // The widget is looked up when the command is typed and not when it is registered, so the
    // commands can be set up before the widget exists. The test to run is captured as a method
    // pointer, which lets the two commands share this code.
    const auto counter = [this](const char* name, void (PvpIslandSurvivorCountWidget::*test)()) {
        DeveloperConsole::Instance().Register(
            name, {this, [test](const std::string&) {
                       if (auto* widget = Scene::Find<PvpIslandSurvivorCountWidget>(Inactive::Include))
                           (widget->*test)();
                   }});
    };
    counter("pvp_alert", &PvpIslandSurvivorCountWidget::TestAlertCounter);
    counter("pvp_normal", &PvpIslandSurvivorCountWidget::TestNormalCounter);
}

// Console commands

void Commands::Watch(const std::string& path) {
    PlayerBehavior* player = LocalPlayer();
    if (!player) return DeveloperConsole::Instance().Print("==X watch: there is no player to watch");
    // One WatchDocs on this component's node is made at the first "watch" and used again by the
    // later ones, so what it holds carries over between them.
    auto* watch = GetNode()->Get<WatchDocs>();
    if (!watch) watch = GetNode()->Add<WatchDocs>();
    // Set again on each call, because the local player may be another object than at the last one.
    watch->SetSuspect(player);
    if (!path.empty()) watch->Watch(path);
    // The parts are worked out anew before they are read below. With an empty path nothing is
    // added, so "watch" alone prints the present values of what is already watched.
    watch->Calc();
    for (const WatchDocs::ResultSet& part : watch->WatchingParts()) {
        if (part.key.empty()) continue;
        DeveloperConsole::Instance().Print(part.isValid ? Concat(part.key, " = ", part.value)
                                                        : Concat(part.key, ": cannot read ", part.failkey));
    }
}

void Commands::Dump(const std::string& path) {
    const PlayerBehavior* player = LocalPlayer();
    if (!player) return DeveloperConsole::Instance().Print("==X dump: there is no player to look at");
    const ValueView root = ValueView::Of(*player);
    // An empty path stands for the whole player. Any other is followed from the player inward, and
    // one that cannot be read ends the command with a message.
    const auto value = path.empty() ? std::optional(root) : WatchDocs::GetValue(path, root);
    if (!value) return DeveloperConsole::Instance().Print(Concat("==X dump: cannot read ", path));
    // The description of an object can span several lines; each is printed as a console line of
    // its own.
    for (const std::string& line : Strings::Split(ClassToString::Get(*value), '\n'))
        DeveloperConsole::Instance().Print(line);
}

void Commands::Request(const std::string& methodAndData) {
    // Goes through Cheat as if "c req" had been typed, so a macro or a client cheat of that name
    // would take it before the server does.
    Cheat("req " + methodAndData);
}

void Commands::Motion(Pieces value) {
    if (value.empty()) return;
    // The last word is taken as the time if it reads as a number, and then a motion's name has to
    // stand before it. "mo 2" does nothing, "mo wave" plays with time 0 and "mo wave 2" with time
    // 2. Words in between are ignored.
    const auto seconds = Strings::TryDouble(value.back());
    if (seconds && value.size() == 1) return;
    PlayerBehavior* player = LocalPlayer();
    if (!player || !PlayerController::HasInstance()) return;
    PlayerController::MotionUpdater().Motion(
        value[0], {.Time = static_cast<float>(seconds.value_or(0)), .PlaybackRate = 1, .ForceTransition = true});
}

void Commands::Effect(const std::string& value) {
    if (const PlayerBehavior* player = LocalPlayer()) ObjectManager::PlayParticle(player->EntityId, value, "", false);
}

void Commands::PlayAttackedEffect(Pieces args) {
    const PlayerBehavior* player = LocalPlayer();
    if (!player || !DamageEffectManager::HasInstance()) return;
    // The two numbers are cast to their enumerations as they stand, so they have to be values that
    // those define. One that is missing or unreadable counts as 0.
    const int attack = Strings::TryInt(Piece(args, 0)).value_or(0);
    const int result = Strings::TryInt(Piece(args, 1)).value_or(0);
    DamageEffectManager::Instance()->PlayEffectSet(static_cast<Shared::Battle::AttackType>(attack),
                                                   static_cast<DamageEffectManager::Result>(result),
                                                   player->CurrentPosition(), true);
}

void Commands::ForceClose() {
    Connections::Frontend().Close();
}

void Commands::ForceClose_Zevorazoro() {
    Connections::Zevorazoro().Close();
}

namespace {

/// Where the jumps put the player in this train: the cafeteria car, and the front of the rear car.
constexpr Vector3 CafeteriaCar{1520, 0, 0};
constexpr Vector3 RaptorCar{2600, 0, 0};

/// Until a passenger is chosen the player has no figure on the train, only a hidden one that no section of the car
/// hears: a jump before the choice makes the first passenger the player, standing where the jump leads.
void ChooseAPassengerIfNoneIs(Vector3 place) {
    // Does nothing once the choice can no longer be made, so the jumps may call it every time. A
    // player who already exists is not moved here, which is why they also teleport.
    if (!PrologueManager::HasInstance() || !TriggerPrologueSelectCharacter::MayBeChosen()) return;
    auto* passenger = Scene::Find<TriggerPrologueSelectCharacter>();
    if (!passenger || !passenger->Actor()) return;
    PrologueManager::Instance()->BeginPlayer(*passenger->Actor(), place);
    // Comes last, since the actor is reached through this trigger. With its node destroyed, the
    // passenger who has become the player is not left standing there to be chosen.
    passenger->GetNode()->Destroy();
}

void TeleportInTrain(Vector3 place) {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->Teleport(place, PlayerController::TeleportType::Unknown, true);
}

/// The second phase without its tunnel, with the axe in hand.
bool ArmedAfterTheTunnel(Vector3 place) {
    // The false result tells the callers that there is no prologue to jump in, and they then leave
    // the player where he is.
    if (!PrologueManager::HasInstance()) return false;
    // Has to come before the phase and the axe, so that there is a player to take part in the one
    // and receive the other.
    ChooseAPassengerIfNoneIs(place);
    PrologueManager::Instance()->DoPhase2(true);
    // Lifted after the phase has begun, so that a lock on movement from the start of the prologue
    // does not hold the player after the jump.
    InputSystem::Instance()->SetMoveLock(false);
    PrologueManager::Instance()->DoGetAxe();
    return true;
}

} // namespace

void Commands::ProloguePhase2() {
    if (!PrologueManager::HasInstance()) return;
    ChooseAPassengerIfNoneIs(CafeteriaCar);
    // Needed besides the line above, which places the player just when it makes one from a
    // passenger. One chosen earlier is still wherever he was.
    TeleportInTrain(CafeteriaCar);
    // Empties the hands, so that an axe from an earlier "p3" or "p4" is not carried back to the
    // time before the tunnel.
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer())
        player->SetWeaponData(Messages::WeaponDisplayInfo{.WeaponFramework = "barehand"});
    PrologueManager::Instance()->DoPhase2(false);
}

void Commands::ProloguePhase3() {
    if (ArmedAfterTheTunnel(RaptorCar)) TeleportInTrain(RaptorCar);
}

void Commands::ProloguePhase4() {
    // Looked up once at the start, because it decides both where a newly made player stands and
    // whether the scene can follow. Without the controller the place is the front of the rear car.
    const bool trex = TrainTrexController::HasInstance();
    const Vector3 place = trex ? TrainTrexController::Instance()->PlayerTeleportPosition() : RaptorCar;
    // The arming call has to stand first. With the two conditions swapped, a train without the
    // controller would end here before the second phase and the axe; as it is, both are done and
    // just the teleport and the scene are left out.
    if (!ArmedAfterTheTunnel(place) || !trex) return;
    TeleportInTrain(place);
    // The controller is looked up again when the delay is over, since it may have gone in the
    // meantime.
    PrologueManager::Instance()->DelayedCall(
        [] {
            if (TrainTrexController::HasInstance()) TrainTrexController::Instance()->PlayTrexCutScene();
        },
        1);
}

void Commands::PrologueSkip() {
    if (PrologueManager::HasInstance()) PrologueManager::Instance()->SkipPrologue();
}

void Commands::ColorCorrection(float value) {
    if (CustomColorCorrectionEffect::HasInstance()) CustomColorCorrectionEffect::Instance()->Time = value;
}

void Commands::FakeActiveActions() {
    // Each action is run as if typed, beginning with "fatv onehand_default_a", so each is echoed
    // and looked up in the macros and the client table before it goes to the server.
    // "barehand_combination" stands twice in the list and is sent twice.
    for (const char* action : ActiveActions) Cheat(Concat("fatv ", action));
}

void Commands::BeginFlow(const std::string& flowName) {
    if (PlayGuideSystem::Instance()) PlayGuideSystem::Instance()->BeginFlow(flowName, true);
}

void Commands::CheckEventQuests() {
    // Event quests are the server's: it starts them itself, and the client has nothing of its own to check.
    DeveloperConsole::Instance().Print("Event quests are checked by the server; nothing to check here");
}

void Commands::ShowWarpRushAllRankings() {
    auto* screen = UIManager::FindScript<WarpRushGroup>();
    if (!screen) return;
    // Inactive children are searched as well, so the ranking is found while it is hidden in its
    // screen.
    if (auto* ranking = screen->GetNode()->GetInChildren<WarpRushRanking>(Inactive::Include))
        ranking->ShowAllRevisions();
}

void Commands::OpenUri(const std::string& uri) {
    CloseConsole();
    QUtility::DelayedCall(
        this,
        [uri] { UriParser::OpenUri(UIManager::Instance().Get(), std::string(Strings::RemoveFromBegin(uri, "ui://"))); },
        LinkDelay);
}

void Commands::HelpUri() {
    CloseConsole();
    // Without a UI manager the list is empty, and the selector opens with nothing to choose.
    std::vector<std::string> links =
        UIManager::Instance().Get() ? UIManager::Instance().Get()->CollectUri() : std::vector<std::string>{};
    auto* selector = UIManager::Popup()->Tooltip<StringSelector>();
    if (!selector) return;
    // The callback keeps its own copy of the links, as the choice is made after this method has
    // returned. The selector gives back an index, which fits that copy because both have the same
    // order.
    selector->Set(links,
                  {this,
                   [links](int index) {
                       // A link with "{" in it still has a placeholder where a value belongs, so
                       // it is listed for reading but not opened. An index outside the list opens
                       // nothing either.
                       if (index < 0 || index >= std::ssize(links) || Strings::Contains(links[index], "{")) return;
                       UriParser::OpenUri(UIManager::Instance().Get(), links[index]);
                   }},
                  false);
    selector->Show();
}

void Commands::PlayCutScene(const std::string& type) {
    CloseConsole();
    // A missing word, text that is not a number and "0" all go on to the box scene. Any other
    // number closes the console and plays nothing.
    if (Strings::TryInt(type).value_or(0) != 0) return;
    Cutscene::RandomBoxScene::Load({this, [] {}}, Cutscene::RandomBoxScene::BoxType::X10);
}

void Commands::OpenWebBrowser() {
    CloseConsole();
    // As a link does: the console's window has gone by the time the screen opens.
    QUtility::DelayedCall(this, [] { UIManager::Open<TestWebBrowserGroup>(); }, LinkDelay);
}

} // namespace Tarvish::Development
