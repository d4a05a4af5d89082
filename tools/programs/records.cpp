// Shows the wire protocol to other implementations of it; tools/records explains the commands.
#include "engine/base/Guarded.h"
#include "engine/reflect/Type.h"
#include "net/Packet.h"
#include "net/wire/MessagePacking.h"
#include "net/wire/WireForm.h"

#include <iostream>

namespace {

using namespace Tarvish;

// Prints one line per record: its name, its code and then its field names in the order Fields()
// gives them, all parted by single spaces. Forms starts its lines the same way.
void List() {
    for (const auto* record : Messages::AllRecords()) {
        // A code of 0 is shown as "-", so the second column is present on every line.
        std::cout << record->RecordName << ' ' << (record->Code != 0 ? std::to_string(record->Code) : "-");
        for (const auto& field : record->Fields()) std::cout << ' ' << field.Name;
        std::cout << '\n';
    }
}

std::string_view Unqualified(std::string_view name) {
    // The longer prefix has to be tried first: "Tarvish::" also matches "Tarvish::Messages::X" and
    // would leave "Messages::X" instead of "X".
    for (const std::string_view prefix : {"Tarvish::Messages::", "Tarvish::"})
        if (name.starts_with(prefix)) return name.substr(prefix.size());
    return name;
}

/// A field's wire form in the notation of the protocol's own description: int32, str, [T], {K: V}, T?, ...
std::string FormText(const Network::WireForm& form) {
    using Shape = Network::WireForm::Shape;
    switch (form.Kind) {
    case Shape::Bool: return "bool";
    case Shape::Int32: return "int32";
    case Shape::Int64: return "int64";
    case Shape::UInt8: return "uint8";
    case Shape::UInt16: return "uint16";
    case Shape::UInt32: return "uint32";
    case Shape::UInt64: return "uint64";
    case Shape::Float: return "float32";
    case Shape::Double: return "float64";
    case Shape::Enum:
        // The range is written inclusively, so an enum X whose Lowest is 0 and Highest is 3 reads
        // "enum X(0..3)".
        return std::string("enum ") + std::string(Unqualified(form.Type->Name)) + "(" + std::to_string(form.Lowest) +
               ".." + std::to_string(form.Highest) + ")";
    case Shape::Flags:
        return std::string("flags ") + std::string(Unqualified(form.Type->Name)) + "(" + std::to_string(form.Highest) +
               ")";
    case Shape::String: return "str";
    case Shape::Text: return "text";
    case Shape::Binary: return "bin";
    case Shape::Bits: return "BitArray";
    case Shape::Point: return "Point2";
    case Shape::BytePoint: return "BytePoint2";
    case Shape::Position: return "WorldPosition";
    case Shape::Gauge: return "Gauge";
    case Shape::Any: {
        std::string text = "any(";
        for (const auto* choice : form.AsAnyOf().Choices) {
            // Only the first choice finds the open bracket at the end of the text, so two choices
            // A and B with codes 1 and 2 give "any(A:1,B:2)".
            if (text.back() != '(') text += ",";
            text += std::string(choice->RecordName) + ":" + std::to_string(choice->Code);
        }
        return text + ")";
    }
    // The wrapping shapes recurse into their parts, so an optional list of int32 becomes
    // "[int32]?".
    case Shape::Optional: return FormText(*form.Element) + "?";
    case Shape::List: return "[" + FormText(*form.Element) + "]";
    case Shape::Map: return "{" + FormText(*form.Key) + ": " + FormText(*form.Element) + "}";
    case Shape::Fields:
        // A record is given by name alone, and its members are not expanded here; Forms prints
        // those on the record's own line.
        if (form.Record) return std::string(form.Record->RecordName);
        if (form.Type->Kind == Reflect::Kind::Tuple) {
            std::string text = "Pair<";
            for (const auto& member : form.Members) text += (text.back() == '<' ? "" : ",") + FormText(*member.Form);
            return text + ">";
        }
        return std::string(Unqualified(form.Type->Name));
    }
    return "?";
}

void Forms() {
    for (const auto* record : Messages::AllRecords()) {
        std::cout << record->RecordName << ' ' << (record->Code != 0 ? std::to_string(record->Code) : "-");
        // Tabs part the members because a form can hold spaces itself, as "{str: int32}" does.
        for (const auto& member : Network::WireForm::Of(*record).Members)
            std::cout << '\t' << member.Name << ' ' << FormText(*member.Form);
        std::cout << '\n';
    }
}

// Turns each pair of digits into one byte, so "0aff" gives 10 and 255; an empty text gives no
// bytes.
Bytes ParseHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("An odd number of hexadecimal digits");
    Bytes bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* digits = hex.data() + 2 * i;
        // Parsing stops at the first character that is no hexadecimal digit, so "1g" ends one
        // character early and is refused.
        if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2)
            throw std::invalid_argument("Not a hexadecimal number");
    }
    return bytes;
}

// Reads a record's name and hexadecimal bytes from the line, unpacks them into a new record and
// packs that again, so the caller can compare the result with what it sent.
std::string RoundTrip(const std::string& line) {
    std::string name, hex;
    // A line with a name alone leaves hex empty, and the record is then unpacked from zero bytes.
    std::istringstream(line) >> name >> hex;
    const auto* type = Messages::FindRecord(name);
    if (!type) throw std::invalid_argument("There is no record " + name);

    const Bytes input = ParseHex(hex);
    const auto record = type->Create();
    Network::Unpacker unpacker(input);
    Network::MessagePacking::Unpack(unpacker, *type, record.get());

    // The buffer is kept between calls, and each call overwrites it; the answer is copied out as
    // text before returning.
    static Bytes output(Network::Packet::MaxRecordSize);
    Network::Packer packer(output);
    Network::MessagePacking::Pack(packer, {*type, record.get()});

    std::ostringstream text;
    // Taking each byte as an int prints a number rather than a character, and writing both halves
    // keeps leading zeros: 10 becomes "0a".
    for (const int byte : packer.Written()) text << std::hex << byte / 16 << byte % 16;
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 2 ? argv[1] : "";
    if (command == "list") {
        List();
    } else if (command == "forms") {
        Forms();
    } else if (command == "roundtrip") {
        for (std::string line; std::getline(std::cin, line);) {
            // This stays the answer when RoundTrip throws, since the assignment below happens only
            // once it has returned.
            std::string answer = "error";
            Guarded([&] { answer = RoundTrip(line); });
            // The flush lets a program at the other end of a pipe read each answer before it sends
            // the next line.
            std::cout << answer << std::endl;
        }
    } else {
        std::cerr << "Usage: tools/records list | forms | roundtrip\n";
        return 2;
    }
}
