// A saved island: which template it is, and everything that has been changed on it.
#pragma once

#include "data/terrain/TileRecords.h"
#include "net/messages/items/Items.h"
#include "net/messages/pets/Pets.h"
#include "net/messages/structures/Artifacts.h"

#include <filesystem>

namespace Tarvish::Offline {

struct WorldContext {
    static constexpr const char* Extension = ".world";

    int PlayerSlot = 0;
    std::optional<std::string> TerrainId;
    /// All three by the structure's entity id.
    OrderedMap<std::string, Messages::AppearArtifact> Artifacts;
    OrderedMap<std::string, Messages::AddOns> ArtifactAddOns;
    OrderedMap<std::string, Messages::Mannequin> ArtifactMannequins;
    std::vector<NaturalInfo> AddedNatural;
    std::vector<Point2> RemovedNatural;
    std::vector<Messages::Pet> GrazedPetList;
    /// The reins of each grazing pet, by the pet's id (that of the reins), to give back when it is taken off.
    std::vector<Messages::Item> GrazedReins;
    /// When present, it takes the place of the template's garden.
    std::optional<Bytes> Garden;
    /// Recorded from the online game: ordinary saves leave it as it is.
    bool Persistent = false;
    SNAKE_FIELDS(PlayerSlot, TerrainId, Artifacts, Keyed("artifact_addOns", ArtifactAddOns), ArtifactMannequins,
                 AddedNatural, RemovedNatural, GrazedPetList, GrazedReins, Garden, Persistent)

    std::filesystem::path Path;

    /// The folder of a cluster key, within the data folder.
    static std::string GetBasePath(const std::string& key);
    static std::filesystem::path MakePath(int slot, const std::string& key);
    /// None, after logging, for a file that is missing or damaged.
    static std::optional<WorldContext> Load(const std::filesystem::path& path);
    /// Starts reading a save on the worker pool, for the Load of it that is to come: a built-up island takes a good
    /// part of the start to read. A Load of a file that has been written since reads it again.
    static void ReadAhead(const std::filesystem::path& path);
    /// Lets go of the saves read ahead that nobody has loaded.
    static void DropReadAheads();

    void Initialize(std::filesystem::path path) { Path = std::move(path); }
    /// Why it could not be written, after logging; empty when it was.
    std::error_code Save(bool persistent = false);
};

} // namespace Tarvish::Offline
