// Shows the wire protocol to other implementations of it; tools/records explains the commands.
#include "engine/base/Guarded.h"
#include "engine/reflect/Type.h"
#include "net/Packet.h"
#include "net/wire/MessagePacking.h"

#include <iostream>

namespace {

using namespace Tarvish;

void List() {
    for (const auto* record : Messages::AllRecords()) {
        std::cout << record->RecordName << ' ' << (record->Code != 0 ? std::to_string(record->Code) : "-");
        for (const auto& field : record->Fields()) std::cout << ' ' << field.Name;
        std::cout << '\n';
    }
}

Bytes ParseHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("An odd number of hexadecimal digits");
    Bytes bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
            throw std::invalid_argument("Not a hexadecimal number");
    }
    return bytes;
}

std::string RoundTrip(const std::string& line) {
    std::string name, hex;
    std::istringstream(line) >> name >> hex;
    const auto* type = Messages::FindRecord(name);
    if (!type) throw std::invalid_argument("There is no record " + name);

    const Bytes input = ParseHex(hex);
    const auto record = type->Create();
    Network::Unpacker unpacker(input);
    Network::MessagePacking::Unpack(unpacker, *type, record.get());

    static Bytes output(Network::Packet::MaxRecordSize);
    Network::Packer packer(output);
    Network::MessagePacking::Pack(packer, {*type, record.get()});

    std::ostringstream text;
    for (const int byte : packer.Written()) text << std::hex << byte / 16 << byte % 16;
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 2 ? argv[1] : "";
    if (command == "list") {
        List();
    } else if (command == "roundtrip") {
        for (std::string line; std::getline(std::cin, line);) {
            std::string answer = "error";
            Guarded([&] { answer = RoundTrip(line); });
            std::cout << answer << std::endl;
        }
    } else {
        std::cerr << "Usage: tools/records list | roundtrip\n";
        return 2;
    }
}
