// `JsonValue` to and from text: the only file that sees the JSON library.
#include "core/json/JsonValue.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>
#include <cmath>

namespace Tarvish {

/// Receives the parser's events and builds the tree.
class JsonBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonBuilder> {
public:
    // Stays null until the first event, and is where the outermost value goes.
    JsonValue Root;

    bool Null() { return Add({}); }
    bool Bool(bool value) { return Add(value); }
    // The text is copied whatever the last argument says, because the parser's buffer is not kept
    // after the call.
    bool String(const char* text, rapidjson::SizeType length, bool) { return Add(std::string(text, length)); }
    bool StartArray() { return Open(JsonValue(JsonValue::Array())); }
    bool StartObject() { return Open(JsonValue(JsonValue::Object())); }
    bool EndArray(rapidjson::SizeType) { return Close(); }
    bool EndObject(rapidjson::SizeType) { return Close(); }

    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // The member is added with a null for a value, which the next event replaces through
        // NextSlot. A repeated name is added as a further member, and this lets the table rules
        // notice it later.
        std::get<JsonValue::Object>(_open.back()->_value).emplace_back(std::string(text, length), JsonValue());
        return true;
    }

    // The standard library reads numbers exactly, and tells an integer that is too large from a real.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const std::string_view literal(text, length);
        // Without a point or an exponent it is an integer: "12" becomes an integer, "12.0" and
        // "1e3" become reals. 9223372036854775808 is one too many for 64 bits and stops the parse
        // instead of turning into a rounded real.
        const bool isInteger = literal.find_first_not_of("-0123456789") == literal.npos;
        return isInteger ? AddNumber<std::int64_t>(literal) : AddNumber<double>(literal);
    }

private:
    /// Parsing and reading recurse, and documents also come from other players' devices.
    static constexpr std::size_t MaxDepth = 128;

    template <typename Number>
    bool AddNumber(std::string_view literal) {
        Number value{};
        // The false from a failed conversion ends the parse with the termination error that Parse
        // explains.
        return std::from_chars(literal.data(), literal.data() + literal.size(), value).ec == std::errc() && Add(value);
    }

    JsonValue& NextSlot() {
        // With nothing open the value is the document itself; in an array it is a new element; in
        // an object it is the value of the member that Key has just added.
        if (_open.empty()) return Root;
        if (auto* elements = std::get_if<JsonValue::Array>(&_open.back()->_value)) return elements->emplace_back();
        return std::get<JsonValue::Object>(_open.back()->_value).back().second;
    }

    bool Add(JsonValue value) {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(JsonValue container) {
        // The container is put in its place in the tree first and filled there, so the pointer
        // must be to the slot and not to the argument.
        _open.push_back(&(NextSlot() = std::move(container)));
        // The 128th nested container is still accepted, and the 129th stops the parse.
        return _open.size() <= MaxDepth;
    }

    bool Close() {
        // Nothing has to be moved, as the container already stands in its parent.
        _open.pop_back();
        return true;
    }

    /// The containers being filled, innermost last. Only the innermost grows, so none of them moves.
    std::vector<JsonValue*> _open;
};

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned IndentWidth = 2;

template <typename Writer>
void WriteText(Writer& writer, std::string_view text) {
    // The length is passed along, so a zero character inside a text does not cut it short.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

template <typename Writer>
void WriteValue(Writer& writer, const JsonValue& value) {
    switch (value.GetKind()) {
    case JsonValue::Kind::Null: writer.Null(); break;
    case JsonValue::Kind::Boolean: writer.Bool(value.AsBool()); break;
    case JsonValue::Kind::Integer: writer.Int64(value.AsInt64()); break;
    // JSON has no infinity or NaN; a null keeps the rest of the document readable.
    case JsonValue::Kind::Float:
        std::isfinite(value.AsDouble()) ? writer.Double(value.AsDouble()) : writer.Null();
        break;
    case JsonValue::Kind::String: WriteText(writer, value.AsString()); break;
    case JsonValue::Kind::Array:
        writer.StartArray();
        for (const JsonValue& element : value.Elements()) WriteValue(writer, element);
        writer.EndArray();
        break;
    case JsonValue::Kind::Object:
        writer.StartObject();
        for (const auto& [name, member] : value.Members()) {
            // The name goes out as an ordinary string; the writer knows from its place in the
            // object that a colon follows.
            WriteText(writer, name);
            WriteValue(writer, member);
        }
        writer.EndObject();
        break;
    }
}

/// Appends to a string, which the text is then moved out of rather than copied.
struct StringOutput {
    using Ch = char;
    std::string& Text;
    void Put(char character) { Text.push_back(character); }
    void Flush() {}
};

/// Gathers the text into blocks and hands each on as it fills, and the rest when flushed.
struct BlockOutput {
    using Ch = char;
    // Blocks are cut by bytes, so a character of several bytes may be split between two of them,
    // and a receiver must join blocks before it decodes them.
    static constexpr size_t BlockBytes = 64 * 1024;
    const std::function<void(std::string_view)>& Give;
    std::string Block;
    void Put(char character) {
        Block.push_back(character);
        if (Block.size() >= BlockBytes) Flush();
    }
    void Flush() {
        // The receiver sees the block itself, which is cleared right after, so it has to copy what
        // it wants to keep. The test for empty lets Flush be called again at the end without
        // handing on an empty block.
        if (!Block.empty()) Give(Block);
        Block.clear();
    }
};

// Joins the library's writers to `JsonSink`, so that code walking the values needs no knowledge of
// the library. It is a template because those writers have no virtual methods: calling a pretty
// writer through its base would lose the indentation.
template <typename Writer>
class WriterSink final : public JsonSink {
public:
    explicit WriterSink(Writer& writer) : _writer(writer) {}
    void Write(const JsonValue& value) override { WriteValue(_writer, value); }
    void StartObject() override { _writer.StartObject(); }
    void Key(std::string_view name) override { WriteText(_writer, name); }
    void EndObject() override { _writer.EndObject(); }
    void StartArray() override { _writer.StartArray(); }
    void EndArray() override { _writer.EndArray(); }

private:
    Writer& _writer;
};

} // namespace

template <typename Output>
void WriteInto(Output& output, const std::function<void(JsonSink&)>& write, bool indented) {
    // The two writers are separate types, so each branch builds its own sink and runs `write`
    // once.
    if (indented) {
        rapidjson::PrettyWriter<Output> writer(output);
        writer.SetIndent(' ', IndentWidth);
        WriterSink sink(writer);
        write(sink);
    } else {
        rapidjson::Writer<Output> writer(output);
        WriterSink sink(writer);
        write(sink);
    }
}

std::string WriteStreamed(const std::function<void(JsonSink&)>& write, bool indented) {
    std::string text;
    StringOutput output{text};
    WriteInto(output, write, indented);
    return text;
}

void WriteStreamed(const std::function<void(JsonSink&)>& write, bool indented,
                   const std::function<void(std::string_view)>& give) {
    BlockOutput output{give};
    // Reserved in full, so that adding characters does not make the block grow again and again.
    output.Block.reserve(BlockOutput::BlockBytes);
    WriteInto(output, write, indented);
    // Hands on what is left: a text of 150 KiB comes as two blocks of 64 KiB and a last one of 22
    // KiB.
    output.Flush();
}

JsonValue JsonValue::Parse(std::string_view text) {
    // The parser would refuse the mark as an invalid value. Offsets in error messages therefore
    // count from after it.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    // The stream is given the length, so the text need not end in a zero.
    rapidjson::MemoryStream stream(text.data(), text.size());
    JsonBuilder builder;
    // Numbers have to come as text to reach `RawNumber`. Without that flag they would go to the
    // base handler, which accepts them and does nothing, and they would be missing from the tree.
    constexpr unsigned Flags = rapidjson::kParseCommentsFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<Flags>(stream, builder);
    if (result.IsError()) {
        // Termination means that the builder returned false, which it does for a number that does
        // not convert and for nesting beyond `MaxDepth`, so the message names both.
        const char* reason = result.Code() == rapidjson::kParseErrorTermination
                                 ? "A number is out of range, or the nesting is too deep."
                                 : rapidjson::GetParseError_En(result.Code());
        throw JsonError("At offset " + std::to_string(result.Offset()) + ": " + reason);
    }
    return std::move(builder.Root);
}

std::string JsonValue::ToString(bool indented) const {
    rapidjson::StringBuffer buffer;
    if (indented) {
        rapidjson::PrettyWriter writer(buffer);
        WriteValue(writer.SetIndent(' ', IndentWidth), *this);
    } else {
        rapidjson::Writer writer(buffer);
        WriteValue(writer, *this);
    }
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace Tarvish
