#include "support/net/Wire.h"

#include "net/Packet.h"
#include "net/wire/WireError.h"

namespace Tarvish::Testing {

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    for (const uint8_t byte : bytes) hex += {Digits[byte / 16], Digits[byte % 16]};
    return hex;
}

Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = hex.find_first_not_of(' '); i != hex.npos; i = hex.find_first_not_of(' ', i + 2))
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

Bytes Packed(Messages::RecordView record, bool hint) {
    // Room for a record that grew because its integers became floats.
    static Bytes buffer(8 * Network::Packet::MaxRecordSize);
    Network::Packer packer(buffer);
    Network::MessagePacking::Pack(packer, record, hint);
    return {packer.Written().begin(), packer.Written().end()};
}

std::string RoundTrip(std::string_view recordName, std::string_view hex) try {
    const Messages::RecordType& type = *Messages::FindRecord(recordName);
    const auto record = type.Create();
    const Bytes bytes = FromHex(hex);
    Network::Unpacker unpacker(bytes);
    Network::MessagePacking::Unpack(unpacker, type, record.get());
    return ToHex(Packed({type, record.get()}));
} catch (const Network::WireError& error) {
    return error.what();
}

} // namespace Tarvish::Testing
