// An island host on the local network that a visitor cannot trust. It runs a real local server out of sight, and stands
// in front of it at the host's usual ports, where it answers knocks, passes the gateway's requests and the game's
// frames on, and does one thing wrong: the misdeed that the visitor has chosen last.
//
//     OtherGame host({std::string(HostileHost::Command)}, folder / "data");   // in the host's own namespace
//     HostileHost::Choose(folder, "silent_gateway");
//
// It runs until it is killed, which OtherGame does at its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish::Testing::HostileHost {

/// The first argument of the journeys' program that makes it a hostile host.
inline constexpr std::string_view Command = "hostile_host";

/// The name under which it answers knocks, unless its misdeed is its name.
inline constexpr std::string_view Name = "Robin";

/// Misdeeds, by the step of a visit at which they strike. "none" does nothing wrong.
inline const std::vector<std::string_view> Misdeeds = {
    "none",
    // the finder
    "marked_name",
    // the gateway
    "silent_gateway", "trickle", "gzip_bomb", "refusal", "incompatible", "dispatch", "other_addresses",
    // the game server
    "silent_server", "unreadable_welcome", "wrong_types",
    // names that lead out of their folders: the island is still served under them, or not
    "dotted_names", "dotted_unserved",
    // the island: these strike once the visitor has landed, or at its chunks
    "marked_words", "absurd_record", "dotted_weather", "appear_flood", "picture_bomb", "emblem_bomb", "giant_house",
    "huge_frame", "chunk_stall", "chunk_bomb",
    // the island, once the visitor stands on it: the host answers nothing more, on any connection, yet closes none
    "silent_island"};

/// What "dotted_names" and "dotted_unserved" call the island, its terrain, its weather and what it keeps for the
/// visitor: names that, taken for files, would lead out of their folders and onto the visitor's own saves.
inline constexpr std::string_view DottedName = "../../../offline/free_offline/../../offline";

/// How many characters, and as many creatures, pets and structures, "appear_flood" makes appear at once.
inline constexpr int FloodedAppearances = 20'000;
/// What kind each creature, pet and structure of the flood is: a tuftling, the first kind of pet and a fence.
inline constexpr uint16_t FloodedAnimal = 2003, FloodedPet = 3001, FloodedStructure = 6010;
/// The flood's structures stand in rows from this tile.
inline constexpr int FloodedFrom = 16, FloodedRow = 200;

/// The message board that "picture_bomb" puts up, of this kind, with a picture of this many pixels each way.
inline constexpr std::string_view PictureBombBoard = "bomb_board";
inline constexpr uint16_t PictureBombBoardType = 6051;
inline constexpr uint32_t PictureBombSide = 16'384;

/// The tribe's estate marker that "emblem_bomb" puts up beside the visitor's landing place, in an estate of the tribe.
/// Its emblem, when the visitor asks the gateway for it, claims this many pixels each way yet packs to a few dozen
/// kilobytes: a gigabyte of colours unpacked. The host says this line as it answers with it.
inline constexpr std::string_view EmblemBombMarker = "bomb_marker";
inline constexpr std::string_view EmblemBombClan = "bomb_clan";
inline constexpr uint16_t EmblemBombMarkerType = 6220;
inline constexpr uint32_t EmblemBombSide = 16'384;
inline constexpr std::string_view EmblemBombServed = "serving the emblem bomb";

/// The house of tens of thousands of tiles that "giant_house" puts up beside the visitor, and then an ordinary one.
inline constexpr std::string_view GiantHouse = "giant_house", OrdinaryHouse = "ordinary_house";
inline constexpr uint16_t HouseType = 6001;

/// What the host prints as it first does its misdeed on a visit, followed by the misdeed and the time of the machine's
/// steady clock in seconds, so that a visitor can tell how long it took to give up.
inline constexpr std::string_view Striking = "striking ";

/// Makes the host do that from its next request on. `folder` is the parent of the host's data folder.
void Choose(const std::filesystem::path& folder, std::string_view misdeed);

/// Serves, with `arguments` as the journeys' program has them: the command, then "--data-dir" and the data folder.
int Run(std::vector<std::string_view> arguments);

} // namespace Tarvish::Testing::HostileHost
