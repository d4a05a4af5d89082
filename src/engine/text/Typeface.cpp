/*
 * Turns an installed font's name into coverage bitmaps of single characters through FreeType. The
 * font folders are scanned once into a map from a simplified name to a file, and Find looks names
 * up there and opens the file, sharing one face among all who hold it at the same time. Render
 * then picks the glyph, sets the pixel size when it changes and lets FreeType draw into the face's
 * own slot, whose buffer the returned bitmap points at.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace Tarvish {
namespace {

namespace fs = std::filesystem;

/// Never closed: fonts held by other statics may outlive any owner we could give it.
FT_Library Library() {
    // If the start throws, the static stays unset and the next call tries again.
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType could not be started");
        return opened;
    }();
    return library;
}

// Both the files found and the names asked for pass through here, so "Noto Sans-Bold" and
// "notosansbold" meet at one key.
std::string KeyOf(const std::string& name) {
    std::string key;
    for (unsigned char letter : name) {
        if (letter != ' ' && letter != '-') key += static_cast<char>(std::tolower(letter));
    }
    return key;
}

std::map<std::string, fs::path> ScanFontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
    std::map<std::string, fs::path> files;
    for (const fs::path& folder : folders) {
        // With an error code a missing folder doesn't throw: the loop is skipped and the next
        // folder follows.
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::end(entry); entry.increment(error)) {
            const fs::path extension = entry->path().extension();
            if (extension == ".ttf" || extension == ".otf" || extension == ".ttc")
                files.emplace(KeyOf(entry->path().stem()), entry->path());
        }
    }
    return files;
}

const std::map<std::string, fs::path>& InstalledFiles() {
    // Scanned at the first call only, so a font installed later isn't found until the next start.
    static const auto files = ScanFontFolders();
    return files;
}

} // namespace

std::shared_ptr<Typeface> Typeface::Find(const std::string& name) {
    // Weak, so that this map keeps no face open: it closes with its last holder, and a later Find
    // opens it anew.
    static std::map<std::string, std::weak_ptr<Typeface>> open;
    const auto file = InstalledFiles().find(KeyOf(name));
    if (file == InstalledFiles().end()) return nullptr;
    std::shared_ptr<Typeface> typeface = open[file->first].lock();
    // Face 0 is the first in a .ttc collection. A file that FreeType can't open gives null and is
    // tried again at the next call.
    if (FT_Face face = nullptr; !typeface && FT_New_Face(Library(), file->second.c_str(), 0, &face) == 0)
        open[file->first] = typeface = std::make_shared<Typeface>(face);
    return typeface;
}

std::vector<std::string> Typeface::InstalledNames() {
    std::vector<std::string> names;
    for (const auto& [key, file] : InstalledFiles()) names.push_back(file.stem());
    return names;
}

Typeface::~Typeface() {
    FT_Done_Face(_face);
}

std::optional<Typeface::Bitmap> Typeface::Render(char32_t character, int size) {
    const FT_UInt index = FT_Get_Char_Index(_face, character);
    // Index 0 is FreeType's answer for a character that the face lacks.
    if (index == 0 || (size != _size && FT_Set_Pixel_Sizes(_face, 0, size) != 0)) return std::nullopt;
    _size = size;
    // Light hinting snaps only vertically, so a text keeps its proportions at every size.
    if (FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return std::nullopt;
    const FT_GlyphSlotRec& glyph = *_face->glyph;
    constexpr float AdvanceUnitsPerPixel = 65536;
    constexpr float NarrowestSpace = 0.28f; // Korean typefaces have spaces too narrow for Latin words.
    // The linear advance is in 16.16 fixed point: 786432 / 65536 is 12 pixels.
    float advance = static_cast<float>(glyph.linearHoriAdvance) / AdvanceUnitsPerPixel;
    // At size 20 a space of 5 pixels is widened to 5.6, which rounds to 6 below.
    if (character == U' ') advance = std::max(advance, NarrowestSpace * static_cast<float>(size));
    return Bitmap{.Left = glyph.bitmap_left,
                  .Top = glyph.bitmap_top,
                  .Width = static_cast<int>(glyph.bitmap.width),
                  .Height = static_cast<int>(glyph.bitmap.rows),
                  .Pitch = glyph.bitmap.pitch,
                  .Advance = std::round(advance), // Glyphs sit on whole pixels; fractions would space them unevenly.
                  .Coverage = glyph.bitmap.buffer};
}

} // namespace Tarvish
