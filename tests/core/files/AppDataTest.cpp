/*
 * Checks reading, writing, listing and deleting by names relative to the data folder, inside a
 * sandbox. The first test builds a small tree and empties it again; the second tries names that
 * climb out and confirms that the outside file kept its text.
 */
#include "core/files/AppData.h"
#include "engine/io/Files.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace AppData;

TEST(AppData, WritesListsAndDeletesBelowTheDataFolder) {
    for (const char* name : {"a/b\\c.dat", "a/d.dat", "a/e.txt"}) ASSERT_TRUE(WriteAllBytes(name, "long text"));
    // Writing again must cut the old content: without that, the longer text would leave
    // "shorttext".
    ASSERT_TRUE(WriteAllBytes("a/d.dat", "short"));
    const auto found = GetFiles("a", "*.dat");
    ASSERT_THAT(found, testing::ElementsAre(Files::DataFolder() / "a/d.dat"));
    EXPECT_EQ(ReadAllBytes(found[0].native()), "short");
    EXPECT_EQ(GetFiles("a", "*.dat", SearchOption::AllDirectories).size(), 2u);
    EXPECT_EQ(GetDirectories("a").size(), 1u);

    EXPECT_FALSE(WriteAllBytes("a/b", "a folder is in the way"));
    EXPECT_EQ(ReadAllBytes("a/b/c.dat"), "long text");
    // The true flag empties a folder that is already there, so a/d.dat is gone afterwards.
    EXPECT_FALSE(CreateDirectory("a", true).empty());
    EXPECT_FALSE(ReadAllBytes("a/d.dat"));
}

TEST(AppData, NoNameLeadsOutOfTheDataFolderOrWipesIt) {
    const std::filesystem::path outside = Testing::Sandbox::Current().Folder / "outside";
    ASSERT_FALSE(Files::Write(outside, "secret"));
    ASSERT_TRUE(WriteAllBytes("save", "mine"));
    for (const std::string& name : {std::string("../outside"), std::string("a\\..\\..\\outside"), outside.native(),
                                    (Files::DataFolder() / "../outside").native()}) {
        EXPECT_FALSE(ReadAllBytes(name) || WriteAllBytes(name, "") || DeleteFile(name) || DeleteFolder(name)) << name;
        EXPECT_THAT(GetFiles(name), testing::IsEmpty());
    }
    // "." and "a/.." both resolve to the data folder itself, so deleting them would take "save"
    // along.
    for (const char* name : {"", ".", "a/.."}) EXPECT_FALSE(DeleteFolder(name)) << name;
    EXPECT_EQ(Files::Read(outside), "secret");
    EXPECT_EQ(ReadAllBytes("save"), "mine");
}

} // namespace
} // namespace Tarvish
