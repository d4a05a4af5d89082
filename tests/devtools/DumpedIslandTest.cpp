/*
 * Checks how a dumped island's archive is unpacked and judged. Archive builds a real zip file with
 * libzip and returns its bytes; Unpack turns such bytes into named files, or into nothing when it
 * refuses them; CheckFiles takes that result and says in words what is wrong. The last two are
 * chained in the tests, so CheckFiles has to accept the empty result as well.
 */
#include "devtools/islands/DumpedIslandUtils.h"

#include "support/engine/Sandbox.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zip.h>

namespace Tarvish::Testing {
namespace {

using namespace Development;

/// A zip archive of these entries, in this order.
std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::filesystem::path file = Sandbox::Current().Folder / "dumped.zip";
    std::filesystem::remove(file);
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, body] : entries) {
        // The final 0 tells libzip not to free the buffer. It does not copy it either: the bytes
        // are read when the archive is closed, so the entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, body.data(), body.size(), 0);
        // Once added, a source belongs to the archive; it is freed here just when adding fails.
        // Freeing it in both cases would release it twice.
        if (zip_file_add(archive, name.c_str(), source, 0) < 0) zip_source_free(source);
    }
    // Closing is what writes the file, so it has to come before the reading.
    zip_close(archive);
    std::ifstream read(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>()};
}

TEST(DumpedIslands, AnArchiveGivesItsFilesByNameInItsOrder) {
    const auto files = DumpedIslandUtils::Unpack(Archive({{"whole.biomes", "ab"}, {"1,1", "yz"}}));
    ASSERT_TRUE(files);
    ASSERT_EQ(files->size(), 2u);
    // Sorted by name, "1,1" would come first, so this shows that the archive's order is kept.
    EXPECT_EQ(files->begin()->first, "whole.biomes");
    EXPECT_EQ(files->at("1,1"), Bytes({'y', 'z'}));
}

TEST(DumpedIslands, WhatIsNoArchiveOrLacksTheTerrainIsSaidSo) {
    EXPECT_FALSE(DumpedIslandUtils::Unpack("not a zip"));
    EXPECT_EQ(DumpedIslandUtils::CheckFiles(std::nullopt), "the archive could not be fetched or unpacked");
    EXPECT_EQ(DumpedIslandUtils::CheckFiles(DumpedIslandUtils::Unpack(Archive({{"1,1", "x"}}))),
              "the archive has no whole.biomes");
    // The terrain is looked for before the chunks are read: without it the complaint is about
    // whole.biomes, and with it the bad chunk is named.
    EXPECT_EQ(DumpedIslandUtils::CheckFiles(DumpedIslandUtils::Unpack(Archive({{"whole.biomes", "x"}, {"1,1", "x"}}))),
              "the chunk 1,1 does not read");
}

/// An entry that states a small size but holds more than an entry may is refused, not cut or trusted.
TEST(DumpedIslands, AnEntryLargerThanTheBoundIsRefused) {
    // One byte above the bound is the smallest size to be refused. The repeated letter compresses
    // to very little, so the size of the archive itself gives no hint of it.
    const std::string large(DumpedIslandUtils::MaxEntryBytes + 1, 'a');
    EXPECT_FALSE(DumpedIslandUtils::Unpack(Archive({{"whole.biomes", large}})));
}

} // namespace
} // namespace Tarvish::Testing
