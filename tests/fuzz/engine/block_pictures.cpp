// Block-compressed pictures, as a bundle that a host's gateway points to may bring them: a KTX file, read from its
// bytes and from a file, either reads whole, with every level kept holding the blocks its size needs, or as none. The
// first byte picks the level to read from.
#include "engine/render/BlockPicture.h"
#include "fuzz/Fuzzer.h"
#include "support/engine/Sandbox.h"

#include <fstream>
#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "block_pictures";

namespace {

// Run on the picture from either route, with `how` put before the message, so that a failure tells
// which reading broke the rule.
void Check(const BlockPicture& picture, std::string_view how) {
    const auto fail = [&](std::string_view what) {
        throw std::logic_error(std::string(how) + ": " + std::string(what));
    };
    if (picture.Width() < 1 || picture.Height() < 1 || picture.Width() > Image::MaxSide ||
        picture.Height() > Image::MaxSide)
        fail("a picture beyond the sides it may have");
    // This also makes the loop below run at least once: a picture that keeps no level fails here.
    if (picture.FirstLevel() < 0 || picture.FirstLevel() >= picture.LevelCount()) fail("a first level it lacks");
    const size_t blockBytes = picture.BlockFormat() == BlockPicture::Format::Dxt1 ? 8 : 16;
    size_t bytes = 0;
    for (int level = picture.FirstLevel(); level < picture.LevelCount(); ++level) {
        const Image::Size size = picture.LevelSize(level);
        // Blocks cover 4 by 4 pixels and a partly covered one is stored whole, so sides round up:
        // a level of 5 by 3 takes 2 by 1 blocks, 16 bytes as Dxt1 and 32 otherwise.
        const size_t blocks = static_cast<size_t>((size.Width + 3) / 4) * static_cast<size_t>((size.Height + 3) / 4);
        if (picture.Level(level).size() != blocks * blockBytes) fail("a level with other than its blocks");
        bytes += blocks * blockBytes;
        const Image decoded = picture.Decoded(level);
        if (decoded.Width() != size.Width || decoded.Height() != size.Height) fail("a level decoded to another size");
    }
    if (picture.BytesFrom(picture.FirstLevel()) != bytes) fail("the levels' bytes miscounted");
}

} // namespace

void Fuzz(std::span<const uint8_t> input) {
    if (input.empty()) return;
    // From 0 to 15, so a byte of 18 asks for level 2. The file may hold fewer levels than that; a
    // picture that still reads must name a first level it has.
    const int firstLevel = input[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
    const auto size = BlockPicture::ReadSize(bytes);
    const auto picture = BlockPicture::Read(bytes, firstLevel);
    if (picture) {
        Check(*picture, "from its bytes");
        // The header alone may give a size for a file that is then refused, so the two are
        // compared only once a picture was read. They must agree whichever level was asked for.
        if (!size || size->Width != picture->Width() || size->Height != picture->Height())
            throw std::logic_error("The header's size differs from the picture's");
    }

    const std::filesystem::path file = Sandbox::Current().Folder / "picture.ktx";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // ReadFile opens it. Truncating drops the tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    const auto fromFile = BlockPicture::ReadFile(file, firstLevel);
    if (bool(fromFile) != bool(picture)) throw std::logic_error("The file reads otherwise than its bytes");
    // Both readings succeeded or both failed by now, so past this line `picture` holds a value
    // too.
    if (!fromFile) return;
    Check(*fromFile, "from its file");
    for (int level = fromFile->FirstLevel(); level < fromFile->LevelCount(); ++level)
        if (fromFile->Level(level) != picture->Level(level))
            throw std::logic_error("A level reads otherwise from its file");
}

} // namespace Tarvish::Testing
