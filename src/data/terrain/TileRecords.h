// The records of what stands on an island's tiles, and their little-endian byte forms.
#pragma once

#include "core/maths/Point2.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Tarvish {

/// A world tile.
struct CoordInfo {
    uint16_t X = 0;
    uint16_t Y = 0;

    FIELDS(X, Y)

    Point2 Tile() const { return {X, Y}; }
    bool operator==(const CoordInfo&) const = default;
};

/// A tree, rock or other natural object. A garden is these records back to back.
struct NaturalInfo : CoordInfo {
    static constexpr size_t RawNaturalDataSize = 6;

    uint16_t EntityType = 0;

    FIELDS_WITH_BASE(CoordInfo, EntityType)

    /// A remainder shorter than a record is ignored.
    static std::vector<NaturalInfo> FromBytes(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> ToBytes(std::span<const NaturalInfo> naturals);

    std::string ToString() const;
    bool operator==(const NaturalInfo&) const = default;
};

/// A model of the island's landmark library.
struct LandmarkInfo : CoordInfo {
    static constexpr size_t RawLandmarkDataSize = 16;

    uint16_t Id = 0;
    /// In steps of two degrees.
    uint8_t Rotate = 0;
    /// From the centre of the tile.
    int16_t OffsetX = 0, OffsetY = 0, OffsetZ = 0;
    /// Only carried: a model keeps its own scale.
    uint8_t ScaleX = 0, ScaleY = 0, ScaleZ = 0;

    FIELDS_WITH_BASE(CoordInfo, Id, Rotate, OffsetX, OffsetY, OffsetZ, ScaleX, ScaleY, ScaleZ)

    /// None unless the bytes are a whole number of records.
    static std::optional<std::vector<LandmarkInfo>> FromBytes(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> ToBytes(std::span<const LandmarkInfo> landmarks);

    Vector3 Offset() const { return {OffsetX, OffsetY, OffsetZ}; }
    Quaternion Rotation() const { return AngleAxis(Rotate * 2.0f, Axis::Up); }
    bool operator==(const LandmarkInfo&) const = default;
};

namespace DataHelper {

constexpr bool IsNaturalObject(int entityType) {
    return entityType >= 10000 && entityType <= 20999;
}

} // namespace DataHelper
} // namespace Tarvish
