// One installed font file, read through FreeType.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace Tarvish {

class Typeface {
public:
    /// Points into FreeType's buffer, so it is valid until the typeface renders again. Rows run from the top.
    struct Bitmap {
        int Left = 0;
        int Top = 0;
        int Width = 0;
        int Height = 0;
        int Pitch = 0;
        float Advance = 0;
        const uint8_t* Coverage = nullptr;
    };

    /// By file name, ignoring its extension, case, spaces and dashes. Null when it is not installed.
    static std::shared_ptr<Typeface> Find(const std::string& name);
    static std::vector<std::string> InstalledNames();

    explicit Typeface(FT_FaceRec_* face) : _face(face) {}
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    std::optional<Bitmap> Render(char32_t character, int size);

private:
    FT_FaceRec_* _face;
    int _size = 0;
};

} // namespace Tarvish
