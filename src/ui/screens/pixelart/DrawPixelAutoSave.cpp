/*
 * Writes and reads an unfinished drawing in the record layout of .NET binary serialization,
 * limited to one fixed object graph. Encode emits the records through Writer in a set order:
 * header, library, root object, array of frame references, then the frames. Decode walks the same
 * order through Reader and gives up at the first difference, so a change to one has to be matched
 * in the other. RawPixels builds a frame's bytes, and FrameBytes gives the size that Decode uses
 * as the limit for a frame. FileOf turns a key into the path that WriteInBackground writes to.
 */
#include "ui/screens/pixelart/DrawPixelAutoSave.h"

#include "engine/base/WorkerPool.h"

#include "engine/io/Files.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <array>

namespace Tarvish::UI {
namespace {

// Record types and type codes of the format.
enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};
enum BinaryType : uint8_t { Primitive = 0, String = 1, Object = 2, PrimitiveArray = 7 };
enum PrimitiveType : uint8_t { Byte = 2, Int32 = 8 };
constexpr uint8_t JaggedArray = 1;
constexpr int32_t RootId = 1, ArrayId = 2, EntityIdId = 3, FirstFrameId = 4, LibraryId = 2;
constexpr std::string_view LibraryName = "Tarvish.UI, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// The order here is also the order of MemberTypes and of the values written after the class
// record; all three must change together.
constexpr std::array<std::string_view, 5> Members{"Pixels", "Width", "Height", "EntityId", "DrawnSource"};
constexpr std::array<uint8_t, 5> MemberTypes{Object, Primitive, Primitive, String, String};
constexpr size_t MostString = 1024;

class Writer {
public:
    void Byte(uint8_t value) { _out.push_back(static_cast<char>(value)); }
    void Int(int32_t value) {
        // Lowest byte first. The cast to unsigned makes the shift well defined for negative
        // values: -1 becomes four bytes of 0xFF.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
    }
    void Text(std::string_view text) {
        // The length goes first, 7 bits a byte with the low ones leading, and the top bit says
        // that more follow: 300 is written as 0xAC 0x02. An empty text still writes one 0 byte.
        for (auto length = static_cast<uint32_t>(text.size());; length >>= 7) {
            Byte(static_cast<uint8_t>((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            if (length <= 0x7f) break;
        }
        _out.append(text);
    }
    void Bytes(const std::vector<uint8_t>& bytes) { _out.append(bytes.begin(), bytes.end()); }
    std::string Take() { return std::move(_out); }

private:
    std::string _out;
};

/// Every read fails once the input runs short; the caller checks `Good` at the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    uint8_t Byte() {
        if (_at >= _bytes.size()) return Fail(), 0;
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    int32_t Int() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(Byte()) << shift;
        return static_cast<int32_t>(value);
    }
    std::string Text() {
        uint32_t length = 0;
        // Five bytes at most, enough for 32 bits, so a run of continuation bits cannot keep the
        // loop going.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t part = Byte();
            length |= static_cast<uint32_t>(part & 0x7f) << shift;
            if (!(part & 0x80)) break;
        }
        // The length is compared with what is left before anything is copied, and a refused text
        // leaves the position where it was.
        if (length > MostString || length > _bytes.size() - std::min(_at, _bytes.size())) return Fail(), "";
        std::string text(_bytes.substr(_at, length));
        _at += length;
        return text;
    }
    std::vector<uint8_t> Bytes(size_t count) {
        if (count > _bytes.size() - std::min(_at, _bytes.size())) return Fail(), std::vector<uint8_t>{};
        const auto* start = reinterpret_cast<const uint8_t*>(_bytes.data() + _at);
        _at += count;
        return {start, start + count};
    }
    // A read past the end returns 0, which is also a valid code here, such as
    // SerializedStreamHeader. Comparing the value alone would accept missing input, so the flag is
    // tested as well, after the read.
    bool Expect(uint8_t value) { return Byte() == value && _good; }
    bool ExpectInt(int32_t value) { return Int() == value && _good; }
    bool ExpectText(std::string_view text) { return Text() == text && _good; }
    bool Good() const { return _good; }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    void Fail() { _good = false; }

    std::string_view _bytes;
    size_t _at = 0;
    bool _good = true;
};

bool IsPlain(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_' || character == '-';
}

} // namespace

// Sums 4 bytes a pixel over levels that halve down to 1 x 1, a side never falling below 1. For 4 x
// 2 that is 32 + 8 + 4 = 44 bytes.
size_t DrawPixelAutoSave::FrameBytes(int width, int height) {
    size_t total = 0;
    for (int w = width, h = height;; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        total += static_cast<size_t>(w) * h * 4;
        if (w == 1 && h == 1) break;
    }
    return total;
}

std::vector<uint8_t> DrawPixelAutoSave::RawPixels(const Image& picture) {
    std::vector<uint8_t> bytes;
    bytes.reserve(DrawPixelAutoSave::FrameBytes(picture.Width(), picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.Row(y);
        bytes.insert(bytes.end(), row, row + 4 * picture.Width());
    }
    // The smaller levels carry nothing the full one does not; they are kept by nearest pixel.
    for (int w = picture.Width(), h = picture.Height(), step = 1; w > 1 || h > 1;) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        step *= 2;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* pixel =
                    picture.Row(std::min(y * step, picture.Height() - 1)) + 4 * std::min(x * step, picture.Width() - 1);
                bytes.insert(bytes.end(), pixel, pixel + 4);
            }
        }
    }
    return bytes;
}

// "a/b" becomes "a%2Fb" and ".." becomes "%2E%2E", so no key can name another folder. "%" is
// itself escaped, as "%25", so different keys give different names.
std::filesystem::path DrawPixelAutoSave::FileOf(std::string_view key) {
    // A key comes from a server; whatever is not a letter, digit, "_" or "-" is written as "%XX".
    std::string name;
    for (char character : key) {
        if (IsPlain(character)) {
            name.push_back(character);
            continue;
        }
        constexpr char Digits[] = "0123456789ABCDEF";
        // Without the cast, a byte above 0x7F could be negative where char is signed and index
        // outside the digits.
        const auto byte = static_cast<uint8_t>(character);
        name += {'%', Digits[byte >> 4], Digits[byte & 0xf]};
    }
    // A lone "%" cannot come from another key, because an escape always has two digits after it.
    if (name.empty()) name = "%";
    return Files::DataFolder() / "DrawPixel" / name;
}

std::future<bool> DrawPixelAutoSave::WriteInBackground() const {
    // Path and bytes are made before the task starts and belong to it, so this record may change
    // or go away while the write runs.
    return WorkerPool::Shared().Run([file = FileOf(EntityId), bytes = Encode()] { return !Files::Write(file, bytes); });
}

std::string DrawPixelAutoSave::Encode() const {
    Writer out;
    out.Byte(SerializedStreamHeader);
    out.Int(RootId);
    out.Int(-1);
    out.Int(1);
    out.Int(0);
    out.Byte(BinaryLibrary);
    out.Int(LibraryId);
    out.Text(LibraryName);

    out.Byte(ClassWithMembersAndTypes);
    out.Int(RootId);
    out.Text(ClassName);
    out.Int(static_cast<int32_t>(Members.size()));
    for (std::string_view member : Members) out.Text(member);
    for (uint8_t type : MemberTypes) out.Byte(type);
    out.Byte(Int32); // Width
    out.Byte(Int32); // Height
    out.Int(LibraryId);

    // The member values start here, in the order of Members. Pixels is only a reference, as the
    // array itself follows after the root object.
    out.Byte(MemberReference);
    out.Int(ArrayId);
    out.Int(Width);
    out.Int(Height);
    out.Byte(BinaryObjectString);
    out.Int(EntityIdId);
    out.Text(EntityId);
    out.Byte(ObjectNull); // DrawnSource

    out.Byte(BinaryArray);
    out.Int(ArrayId);
    out.Byte(JaggedArray);
    out.Int(1);
    out.Int(static_cast<int32_t>(Pixels.size()));
    out.Byte(PrimitiveArray);
    out.Byte(Byte);
    // All the references come before the first frame. Three frames have the ids 4, 5 and 6, and
    // the loop below must number them alike.
    for (size_t index = 0; index < Pixels.size(); ++index) {
        out.Byte(MemberReference);
        out.Int(FirstFrameId + static_cast<int32_t>(index));
    }
    for (size_t index = 0; index < Pixels.size(); ++index) {
        out.Byte(ArraySinglePrimitive);
        out.Int(FirstFrameId + static_cast<int32_t>(index));
        out.Int(static_cast<int32_t>(Pixels[index].size()));
        out.Byte(Byte);
        out.Bytes(Pixels[index]);
    }
    out.Byte(MessageEnd);
    return out.Take();
}

std::optional<DrawPixelAutoSave> DrawPixelAutoSave::Decode(std::string_view bytes) {
    Reader in(bytes);
    const bool header = in.Expect(SerializedStreamHeader) && in.ExpectInt(RootId) && in.ExpectInt(-1) &&
                        in.ExpectInt(1) && in.ExpectInt(0) && in.Expect(BinaryLibrary) && in.ExpectInt(LibraryId);
    if (!header) return std::nullopt;
    // The name is not compared, but a text that cannot be read still fails the next check, because
    // the flag stays down.
    in.Text(); // whichever library wrote it
    if (!in.Expect(ClassWithMembersAndTypes) || !in.ExpectInt(RootId) || !in.ExpectText(ClassName) ||
        !in.ExpectInt(static_cast<int32_t>(Members.size())))
        return std::nullopt;
    for (std::string_view member : Members)
        if (!in.ExpectText(member)) return std::nullopt;
    for (uint8_t type : MemberTypes)
        if (!in.Expect(type)) return std::nullopt;
    if (!in.Expect(Int32) || !in.Expect(Int32) || !in.ExpectInt(LibraryId)) return std::nullopt;

    DrawPixelAutoSave save;
    if (!in.Expect(MemberReference) || !in.ExpectInt(ArrayId)) return std::nullopt;
    save.Width = in.Int();
    save.Height = in.Int();
    // Checked before FrameBytes uses the sides: at most 1024 x 1024, a frame is limited to
    // 5,592,404 bytes with its smaller levels.
    if (!in.Good() || save.Width < 1 || save.Height < 1 || save.Width > MostSide || save.Height > MostSide)
        return std::nullopt;
    if (!in.Expect(BinaryObjectString) || !in.ExpectInt(EntityIdId)) return std::nullopt;
    save.EntityId = in.Text();
    if (!in.Expect(ObjectNull)) return std::nullopt;

    if (!in.Expect(BinaryArray) || !in.ExpectInt(ArrayId) || !in.Expect(JaggedArray) || !in.ExpectInt(1))
        return std::nullopt;
    const int32_t count = in.Int();
    if (!in.Good() || count < 0 || static_cast<size_t>(count) > MostFrames) return std::nullopt;
    if (!in.Expect(PrimitiveArray) || !in.Expect(Byte)) return std::nullopt;
    for (int32_t index = 0; index < count; ++index)
        if (!in.Expect(MemberReference) || !in.ExpectInt(FirstFrameId + index)) return std::nullopt;
    const size_t most = FrameBytes(save.Width, save.Height);
    for (int32_t index = 0; index < count; ++index) {
        if (!in.Expect(ArraySinglePrimitive) || !in.ExpectInt(FirstFrameId + index)) return std::nullopt;
        const int32_t length = in.Int();
        // This is an upper limit only: a shorter frame is accepted, so users of Pixels should not
        // take FrameBytes as the length of each entry.
        if (!in.Good() || length < 0 || static_cast<size_t>(length) > most || !in.Expect(Byte)) return std::nullopt;
        save.Pixels.push_back(in.Bytes(static_cast<size_t>(length)));
    }
    // The end record has to be the very last byte; anything after it makes the whole file read as
    // none.
    if (!in.Expect(MessageEnd) || !in.Good() || !in.AtEnd()) return std::nullopt;
    return save;
}

} // namespace Tarvish::UI
