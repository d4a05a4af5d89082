// How much a player can make the local server hold. Anyone on the local network may join, and what they send is kept,
// saved and passed on, so each of these is far above honest play and still far below what would hurt the host.
#pragma once

#include <cstddef>

namespace Tarvish::Offline::Limits {

/// Sizes are those of MeasureRecord: about the bytes on the wire.
inline constexpr size_t KiB = 1024;
inline constexpr size_t Request = 16 * KiB;
/// A drawing, a score, a stored value or a long list of ids: as much as a client can send at all.
inline constexpr size_t LargeRequest = 256 * KiB;

inline constexpr size_t IdLength = 64;
inline constexpr size_t Visitors = 40;
/// JSON values in the character that a visitor posts; a full bag has half as many.
inline constexpr size_t CharacterValues = 64 * 1024;

inline constexpr size_t ItemSize = 16 * KiB;
inline constexpr size_t BagItems = 500;
inline constexpr size_t BagSize = 1024 * KiB;
inline constexpr size_t EquipmentSlots = 32;
inline constexpr size_t MusicSlots = 100;
inline constexpr size_t MusicSize = 768 * KiB;
inline constexpr size_t StorageKeys = 128;
inline constexpr size_t StorageSize = 512 * KiB;

inline constexpr size_t Structures = 5000;
inline constexpr int StructureSide = 32;
inline constexpr int Stories = 10;
/// One structure, its add-ons or its mannequin; then all of them together.
inline constexpr size_t StructureRecordSize = 320 * KiB;
inline constexpr size_t AllStructuresSize = 16 * 1024 * KiB;
inline constexpr size_t GrazedPets = 200;

} // namespace Tarvish::Offline::Limits
