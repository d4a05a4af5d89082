/*
 * Reads a compiled gettext catalogue into a hash map that owns its strings, so the bytes may go
 * once Parse returns. MoReader checks bounds by throwing, and Parse turns the throw into an empty
 * result, so a catalogue cut short is refused whole instead of loaded in part. Find answers from
 * the map alone.
 */
#include "core/text/Catalog.h"

#include <cstdint>
#include <stdexcept>

namespace Tarvish {

namespace {

constexpr std::uint32_t Magic = 0x950412DE;
constexpr std::size_t CountOffset = 8;
constexpr std::size_t IdTableOffset = 12;
constexpr std::size_t TranslationTableOffset = 16;
constexpr std::size_t TableEntrySize = 8;

/// Reads a catalogue of either byte order; reaching past its end throws `std::out_of_range`.
struct MoReader {
    std::string_view Bytes;
    bool IsBigEndian = false;

    std::size_t Word(std::size_t offset) const {
        std::uint32_t word = 0;
        for (std::size_t byte = 0; byte < 4; ++byte) {
            // The most significant byte goes first: offsets 0 to 3 in a big-endian file, 3 to 0 in
            // a little-endian one.
            word = word << 8 | static_cast<unsigned char>(Bytes.at(offset + (IsBigEndian ? byte : 3 - byte)));
        }
        return word;
    }

    /// Entry `index` of the table whose position stands at `tableOffset`, without any plural forms.
    std::string_view Text(std::size_t tableOffset, std::size_t index) const {
        const std::size_t entry = Word(tableOffset) + index * TableEntrySize;
        const std::string_view text = Bytes.substr(Word(entry + 4), Word(entry));
        // `substr` quietly shortens a length that runs past the end, so the result is held against
        // the length in the table.
        if (text.size() != Word(entry)) throw std::out_of_range("The catalogue is cut short");
        return text.substr(0, text.find('\0'));
    }
};

} // namespace

std::optional<Catalog> Catalog::Parse(std::string_view bytes) {
    try {
        MoReader reader{bytes};
        // A first word that does not match in little-endian order is tried once more in the other.
        reader.IsBigEndian = reader.Word(0) != Magic;
        if (reader.Word(0) != Magic) return std::nullopt;

        Catalog catalog;
        for (std::size_t index = 0; index < reader.Word(CountOffset); ++index) {
            const std::string_view msgid = reader.Text(IdTableOffset, index);
            const std::string_view translation = reader.Text(TranslationTableOffset, index);
            // The empty id is the catalogue's own header.
            if (!msgid.empty() && !translation.empty()) catalog._translations.emplace(msgid, translation);
        }
        return catalog;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// The pointer lasts only until the catalogue is destroyed or replaced.
const std::string* Catalog::Find(std::string_view msgid) const {
    const auto found = _translations.find(msgid);
    return found != _translations.end() ? &found->second : nullptr;
}

} // namespace Tarvish
