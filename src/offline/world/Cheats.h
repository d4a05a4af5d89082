// Makes the complete records of items and structures, which online only the game server would.
#pragma once

#include "net/messages/structures/Artifacts.h"

#include <span>

namespace Tarvish::Yaml {
struct ArtifactPrototype;
struct Prototype;
} // namespace Tarvish::Yaml

namespace Tarvish::Offline::Cheats {

/// None for an unknown prototype.
std::optional<Messages::Item> MakeItem(std::string prototypeId, int level);

/// An item made here keeps its prototype's name and description in the language that the game had then; this gives it
/// those of the language that it has now. An item of an unknown prototype keeps its own.
/// The same for the name of the pet that a pair of reins holds, which no one here can rename; reins kept before they
/// held their pet are given it.
void RetellTexts(Messages::Item& item);

/// A pair of reins holds its tamed pet, which takes the id of the reins: the kind, look and level that the bag, the
/// item's panel and the pasture show. None for a prototype that binds no pet.
std::optional<Messages::Pet> PetOfReins(const Messages::Item& reins);

/// Gives each dye channel the colour that the seed picks from the prototype's palette.
void ApplyDefaultColors(Messages::Item& item, const Yaml::Prototype& prototype, int seed);

/// A fire to cook on burns as a lit one does online, in flames that light the night about it. A fire built or saved
/// before it was given its flames gains them here, as it is built and as its island loads; the display keeps every
/// member it had, so an older game still reads the save.
void Kindle(Messages::ArtifactDisplay& display, const Yaml::ArtifactPrototype& prototype);

struct MadeArtifact {
    Messages::AppearArtifact Artifact;
    /// The doorway that a walled house starts with.
    std::optional<Messages::AddOns> AddOns;
};

/// Reads "prop TYPE option:value ..." or "immortal prop TYPE ...". None for a type without a blueprint. Throws
/// std::invalid_argument for malformed words, and for a structure that is too large or not within `islandTiles`.
std::optional<MadeArtifact> MakeAppearArtifact(std::span<const std::string_view> words, Point2 islandTiles);

} // namespace Tarvish::Offline::Cheats
