/*
 * Turns lists of tile records into packed bytes and back. Each record hands its fields to a reader
 * or a writer through DescribeFields, so one field list fixes the layout in both directions. The
 * public functions add only the record size, and for landmarks a check of the length.
 */
#include "data/terrain/TileRecords.h"

#include <bit>
#include <cstring>

namespace Tarvish {
namespace {

// Both directions copy a number's bytes as they lie in memory, which is little-endian only on such
// a host.
static_assert(std::endian::native == std::endian::little);

/// A record's bytes are its described fields in order, unpadded.
struct FieldReader {
    std::span<const uint8_t> Rest;

    // Rest must still hold the bytes of the fields: ReadRecords sees to it by making one record
    // for each whole recordSize.
    void Add(const char*, auto&... fields) {
        ((std::memcpy(&fields, Rest.data(), sizeof fields), Rest = Rest.subspan(sizeof fields)), ...);
    }
};

struct FieldWriter {
    std::vector<uint8_t> Bytes;

    void Add(const char*, const auto&... fields) { (Append(fields), ...); }
    void Append(auto field) {
        for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof field>>(field)) Bytes.push_back(byte);
    }
};

template <class Record>
std::vector<Record> ReadRecords(std::span<const uint8_t> bytes, size_t recordSize) {
    // Fourteen bytes at six a record make two records, and the last two bytes stay unread.
    std::vector<Record> records(bytes.size() / recordSize);
    FieldReader reader{bytes};
    for (Record& record : records) record.DescribeFields(reader);
    return records;
}

template <class Record>
std::vector<uint8_t> WriteRecords(std::span<const Record> records) {
    FieldWriter writer;
    for (Record record : records) record.DescribeFields(writer);
    return std::move(writer.Bytes);
}

} // namespace

std::vector<NaturalInfo> NaturalInfo::FromBytes(std::span<const uint8_t> bytes) {
    return ReadRecords<NaturalInfo>(bytes, RawNaturalDataSize);
}

std::vector<uint8_t> NaturalInfo::ToBytes(std::span<const NaturalInfo> naturals) {
    return WriteRecords(naturals);
}

std::string NaturalInfo::ToString() const {
    return "Natural: " + std::to_string(EntityType) + " (" + std::to_string(X) + "," + std::to_string(Y) + ")";
}

std::optional<std::vector<LandmarkInfo>> LandmarkInfo::FromBytes(std::span<const uint8_t> bytes) {
    // No bytes at all pass and give an empty list, while 20 bytes leave 4 over and give none.
    if (bytes.size() % RawLandmarkDataSize != 0) return std::nullopt;
    return ReadRecords<LandmarkInfo>(bytes, RawLandmarkDataSize);
}

std::vector<uint8_t> LandmarkInfo::ToBytes(std::span<const LandmarkInfo> landmarks) {
    return WriteRecords(landmarks);
}

} // namespace Tarvish
