/*
 * Checks that a WorldCopy, brought up to date by the ids of structures, writes the same bytes as
 * the WorldContext it follows. A sample island is copied whole and both are saved and compared;
 * then the island changes, the copy is told only the changed ids, and the files are compared
 * again. The copy has to catch up before each save, or it writes an older state. A separate check
 * compares the reflected field names of the two types, which finds a field missing from one of
 * them even where the sample island leaves it empty.
 */
#include "offline/saves/WorldCopy.h"
#include "engine/io/Files.h"
#include "engine/reflect/TypeOf.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Offline {
namespace {

namespace fs = std::filesystem;
using Messages::LocalizedText;

// An item with many of its fields filled, so that one lost in copying shows in the file. Only the
// id differs between calls.
Messages::Item Worn(const std::string& id) {
    return {.Id = id,
            .Name = LocalizedText("Straw hat"),
            .Icon = "icon_hat",
            .SubIcon = "icon_sub",
            .Prototype = "hat_straw",
            .Level = 3,
            .Size = 1,
            .Durability = Gauge::Constant(100, 0, 42.5f),
            .ColorR = "#ff0000",
            .FounderId = "founder-1",
            .Tags = {{.Id = "warm", .Level = 2}}};
}

/// Structures of every kind of field that the save writes: the plain, the left empty, the optional ones set, tables
/// of parts and add-ons, a farm's growing, a gate left open, a changed name, a mannequin dressed.
WorldContext Island(const fs::path& path) {
    WorldContext island{.PlayerSlot = 2, .TerrainId = "creative", .Path = path};
    island.Artifacts["plain"] = {.EntityId = "plain", .EntityType = 6010, .Tile = {3, 4}};
    island.Artifacts["house"] = {
        .EntityId = "house",
        .EntityType = 7001,
        .IsAlive = true,
        .Tile = {10, 12},
        .Size = {4, 4},
        .Height = 3,
        .Floor = 2,
        .Stories = 3,
        .HasRoof = true,
        .Rotation = Shared::Etc::Rotation{2},
        .Display = {.EntityId = "house",
                    .Color = "#203040",
                    .Parts = {{"roof", "roof_red"}, {"door", "door_oak"}},
                    .Textures = {{"wall", "brick"}},
                    .Decorations = {{"window", {"flower", "pot"}}},
                    .AddOns = {{1, {"lamp", "lamp_brass"}}},
                    .Crop = std::string("wheat"),
                    .Yaw = 12.5f,
                    .Music = std::pair<std::string, double>("waltz", 0.25),
                    .Animations = std::vector<std::pair<std::string, double>>{{"smoke", 1.5}}},
        .Tags = {.EntityId = "house", ._Tags = {{.Id = "cosy", .Level = 1}}},
        .States = {.EntityId = "house",
                   .Durability = Gauge::Constant(500, 0, 321),
                   .GateOpened = true,
                   .Farming = Messages::Farming{.PlantName = LocalizedText("Wheat"), .PlantedAt = 1000.5},
                   .Level = 2,
                   .MaxHealth = 750.25f,
                   .ChangedName = LocalizedText("Our house")},
        .FounderEntityId = "founder-1"};
    // Its name is a text entry with arguments, where the house has a plain text, so both forms of
    // a changed name are copied. Its gauge is zero throughout, which must not be taken for a
    // missing one.
    island.Artifacts["dummy"] = {.EntityId = "dummy",
                                 .EntityType = 6200,
                                 .Tile = {20, 2},
                                 .States = {.Durability = Gauge::Constant(0, 0, 0),
                                            .ChangedName = LocalizedText::Entry("mannequin.name", {"Moss", 3})}};
    // The numbers 1 and 4 leave a gap, so a copy that renumbered the add-ons would be noticed.
    island.ArtifactAddOns["house"] = {._AddOns = {{1, Worn("lamp-1")}, {4, Worn("lamp-2")}}};
    island.ArtifactMannequins["dummy"] = {.EntityId = "dummy", .Head = Worn("hat-1"), .Body = std::nullopt};
    // A mannequin's clothes outlive their structure.
    island.ArtifactMannequins["taken down"] = {.EntityId = "taken down", .Body = Worn("coat-1")};
    island.AddedNatural = {{{.X = 5, .Y = 6}, 300}};
    island.RemovedNatural = {{7, 8}};
    island.GrazedPetList = {{.EntityId = "pet-1", .EntityType = 9001, .Name = LocalizedText("Moss")}};
    island.GrazedReins = {Worn("pet-1")};
    // Holds a zero in the middle, so the bytes have to be copied by their count and not as text
    // that ends at a zero.
    island.Garden = Bytes{1, 2, 3, 0, 255};
    return island;
}

// Lists what a first, full copy has to be told. Mannequins without a structure are added, as the
// structures alone would miss "taken down"; "dummy" is in both tables but is listed once. The
// sample island gives four ids.
std::vector<std::string> IdsOf(const WorldContext& island) {
    std::vector<std::string> ids;
    for (const auto& [id, structure] : island.Artifacts) ids.push_back(id);
    for (const auto& [id, mannequin] : island.ArtifactMannequins)
        if (!island.Artifacts.contains(id)) ids.push_back(id);
    return ids;
}

TEST(WorldCopy, WritesTheFileThatTheIslandItCopiesWouldWrite) {
    const fs::path folder = Files::DataFolder() / "copies";
    WorldContext island = Island(folder / "island.world");
    WorldCopy copy;
    copy.CatchUpWith(island, IdsOf(island));
    // Set after each CatchUpWith, so that the copy is saved beside the island's file whatever path
    // it held. With one path for both, the comparison would read the same file twice.
    copy.Path = folder / "copy.world";
    const auto bothSaved = [&] {
        EXPECT_FALSE(island.Save());
        EXPECT_FALSE(copy.Save());
        const auto written = Files::Read(island.Path), copied = Files::Read(copy.Path);
        // Two missing or empty files would also be equal, so the text first proves that something
        // was written.
        EXPECT_TRUE(written && written->find("Our house") != std::string::npos);
        EXPECT_EQ(copied, written);
    };
    bothSaved();
    EXPECT_EQ(copy.Artifacts.Get("house")->Display.Parts.at("door"), "door_oak");

    // Caught up with what changed: one taken down, one changed, one put up, and the rest of the island.
    island.Artifacts.erase("plain");
    // The house stays while its add-ons go, so naming its id must also clear what the copy held
    // for it in the other tables.
    island.ArtifactAddOns.erase("house");
    island.Artifacts["house"].States.GateOpened = false;
    island.Artifacts["house"].Display.Parts["door"] = "door_pine";
    island.Artifacts["new"] = {.EntityId = "new", .EntityType = 6011, .Tile = {1, 1}};
    // Neither the pets nor the garden belong to an id in the list below; the copy has to take them
    // over at every catch-up.
    island.GrazedPetList.clear();
    island.Garden.reset();
    // "plain" is named though it is gone, which is how the copy learns to drop it. "dummy" is
    // unchanged and not named, so it has to remain from the first copy.
    const std::vector<std::string> changed = {"plain", "house", "new"};
    copy.CatchUpWith(island, changed);
    copy.Path = folder / "copy.world";
    bothSaved();
    EXPECT_FALSE(copy.Artifacts.Get("plain"));
    // House, dummy and new; "taken down" has only clothes and does not count as a structure.
    EXPECT_EQ(copy.Artifacts.Size(), 3u);
}

TEST(WorldCopy, HasTheIslandsFieldsUnderTheSameNames) {
    std::vector<std::string_view> island, copy;
    for (const auto& field : Reflect::TypeOf<WorldContext>().Fields()) island.push_back(field.Key);
    for (const auto& field : Reflect::TypeOf<WorldCopy>().Fields()) copy.push_back(field.Key);
    // The lists are compared in order, so a field that is moved in one type fails here just as one
    // that is added or renamed.
    EXPECT_EQ(copy, island);
}

} // namespace
} // namespace Tarvish::Offline
