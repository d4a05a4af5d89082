/*
 * Exercises file writing, name checks, mounted content and stored preferences against real files
 * below Files::DataFolder. Files::Write gives back an error that tests false on success, so
 * ASSERT_FALSE around a write means that it worked. Reads give back an optional, which keeps an
 * empty file apart from one that cannot be read. Content searches the mounted folders, and
 * PreferenceStore keeps its values in a JSON file in the data folder.
 */
#include "engine/io/Files.h"
#include "engine/io/Content.h"
#include "engine/io/PreferenceStore.h"
#include "support/engine/Sandbox.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace Tarvish {
namespace {

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const auto path = Files::DataFolder() / "saves" / "one";
    ASSERT_FALSE(Files::Write(path, "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Eight bytes hold "old" but not the 25 of the new text. Only the soft limit is lowered, as an
    // ordinary process could not raise the hard one again.
    const rlimit nearlyFull{8, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const auto error = Files::Write(path, "far too long for the disk");
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(error);
    EXPECT_EQ(Files::Read(path), "old");
    // The one entry is the old file itself, so no partly written file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(Files, AFileWrittenAPieceAtATimeIsWholeOrNotThereAtAll) {
    const auto path = Files::DataFolder() / "saves" / "two";
    ASSERT_FALSE(Files::Write(path, "old"));
    // The exception thrown by the callback must pass through Write to its caller, after one piece
    // has already been handed over.
    EXPECT_THROW(static_cast<void>(Files::Write(path,
                                                [](const Files::Pieces& give) {
                                                    give("half a new ");
                                                    throw std::runtime_error("the rest cannot be made");
                                                })),
                 std::runtime_error);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

    ASSERT_FALSE(Files::Write(path, [](const Files::Pieces& give) {
        // An empty piece adds nothing and does not end the file.
        for (const auto* piece : {"new ", "", "text"}) give(piece);
    }));
    EXPECT_EQ(Files::Read(path), "new text");
}

TEST(Files, WhatAKilledWriterLeftIsClearedAwayAtALaterStart) {
    const auto folder = Files::DataFolder() / "saves";
    for (const auto* name : {".writing-old", ".writing-new", "old"}) ASSERT_FALSE(Files::Write(folder / name, "x"));
    // Two of the three files are made an hour older, so that name and age can be told apart as
    // reasons for removal.
    for (const auto* name : {".writing-old", "old"})
        last_write_time(folder / name, last_write_time(folder / name) - std::chrono::hours(1));
    // Setting the same folder again stands for a new start, as this call does the clearing.
    Files::SetDataFolder(Files::DataFolder());
    EXPECT_FALSE(exists(folder / ".writing-old"));
    // A recent .writing- file may belong to a writer still at work, and an old file with a plain
    // name is no leftover, so both stay.
    EXPECT_TRUE(exists(folder / ".writing-new") && exists(folder / "old"));
}

TEST(Files, NamesStayBelowTheirRoot) {
    // The second name goes down one step and up two, ending above the root. The third is absolute,
    // and joining it to a root as a path would discard the root.
    for (const std::string_view name : {"../x", "a/../../x", "/etc/passwd", ".."})
        EXPECT_FALSE(Files::Confine("/root", name)) << name;
    // Stepping up is allowed as long as the result stays inside, and it is resolved in the answer.
    EXPECT_EQ(Files::Confine("/root", "a/../b"), "/root/b");
    ASSERT_FALSE(Files::Write(Files::DataFolder() / "secret", "!"));
    EXPECT_FALSE(Content::Read("../data/secret"));
}

TEST(Files, ContentComesFromTheFirstFolderThatHoldsItAsAPlainFile) {
    const auto lower = Files::DataFolder() / "lower", upper = Files::DataFolder() / "upper";
    ASSERT_FALSE(Files::Write(lower / "a" / "shared.txt", "lower"));
    ASSERT_FALSE(Files::Write(lower / "a" / "below.txt", "below"));
    ASSERT_FALSE(Files::Write(lower / "a" / "empty.txt", ""));
    ASSERT_FALSE(Files::Write(upper / "a" / "shared.txt", "upper"));
    // A folder of the same name hides nothing.
    std::filesystem::create_directories(upper / "a" / "below.txt");
    Content::Mount(lower);
    // The folder mounted last is searched first, so upper hides the shared file of lower.
    Content::Mount(upper);
    EXPECT_EQ(Content::Read("a/shared.txt"), "upper");
    EXPECT_EQ(Content::Read("a/below.txt"), "below");
    EXPECT_EQ(Content::Read("a/empty.txt"), "");
    EXPECT_FALSE(Content::Read("a/none.txt"));
    // A folder, or a path that goes on below a plain file, counts as absent and does not throw.
    EXPECT_FALSE(Content::Read("a"));
    EXPECT_FALSE(Content::Read("a/shared.txt/more"));
    Content::Unmount(upper);
    EXPECT_EQ(Content::Read("a/shared.txt"), "lower");
    Content::Unmount(lower);
    EXPECT_FALSE(Content::Read("a/below.txt"));
}

TEST(PreferenceStore, TypedValuesSurviveARestartAndADamagedFileIsSetAside) {
    PreferenceStore::SetInt("count", 3);
    PreferenceStore::SetFloat("volume", 1);
    PreferenceStore::SetString("name", "섬");
    ASSERT_TRUE(PreferenceStore::Save());
    PreferenceStore::Reload();
    EXPECT_EQ(PreferenceStore::GetInt("count"), 3);
    EXPECT_EQ(PreferenceStore::GetFloat("volume"), 1);
    // The whole number 1 was stored as a float, so asking for an int gives the fallback: the type
    // is kept through the file.
    EXPECT_EQ(PreferenceStore::GetInt("volume", -1), -1);
    EXPECT_EQ(PreferenceStore::GetString("name"), "섬");

    // JSON cut off in the middle. Reload must drop the values it held before and move the file to
    // another name, where it can still be looked at.
    ASSERT_FALSE(Files::Write(Files::DataFolder() / "preferences.json", "{\"count\""));
    PreferenceStore::Reload();
    EXPECT_FALSE(PreferenceStore::Has("count"));
    EXPECT_TRUE(Files::Read(Files::DataFolder() / "preferences.json.damaged"));
}

} // namespace
} // namespace Tarvish
