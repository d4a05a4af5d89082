/*
 * Checks how values are written as text and found by path through reflection. Of wraps a sample in
 * a view of its type and address; ClassToString writes such a view out, and WatchDocs follows a
 * path from it to another view, which is written the same way. The two share a rule about hidden
 * members. The last test covers the list of watched paths itself.
 */
#include "devtools/dumps/ClassToString.h"
#include "devtools/dumps/WatchDocs.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>
#include <map>

namespace Tarvish::Testing {
namespace {

using namespace Development;
using testing::ElementsAre;

// The member _secret is as public as the others and is listed in FIELDS too, so it is its name
// that keeps it out of the dump and out of reach of paths.
struct Sample {
    std::string Name = "a";
    int Level = 3;
    std::vector<std::string> Tags{"p", "q"};
    std::vector<std::vector<int>> Grid{{1, 2}};
    std::map<std::string, int> Counts{{"log", 4}};
    std::string _secret = "hidden";
    FIELDS(Name, Level, Tags, Grid, Counts, _secret)
};

// The view holds the sample's address, not a copy, so the sample must outlive it. A temporary
// passed here would leave a dangling pointer once the statement ends.
ValueView Of(const Sample& sample) {
    return {.Type = &Reflect::TypeOf<Sample>(), .Data = &sample};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // What follows the last line break is added even when it is empty: "a\n" gives "a" and "", and
    // empty text gives one empty line.
    lines.push_back(text.substr(start));
    return lines;
}

TEST(Dumps, ARecordListsItsPublicMembersOneALine) {
    const Sample sample;
    const auto lines = Lines(ClassToString::Get(Of(sample)));
    // The range below reaches to begin() + 9, so fewer lines must stop the test here. The first
    // line is skipped without being checked; a nested list is set four blanks deeper than the list
    // it is in.
    ASSERT_GE(lines.size(), 9u);
    EXPECT_THAT(std::vector(lines.begin() + 1, lines.begin() + 9),
                ElementsAre("Name: 'a'", "Level: 3", "Tags: ", "  - 'p'", "  - 'q'", "Grid: ", "  - ", "      - 1"));
    EXPECT_EQ(ClassToString::Get(Of(sample)).find("hidden"), std::string::npos);
    EXPECT_NE(ClassToString::Get(Of(sample), true).find("_secret: 'hidden'"), std::string::npos);
    EXPECT_EQ(ClassToString::Get({}), "null");
}

TEST(Dumps, PathsReadPublicMembersItemsAndLiterals) {
    const Sample sample;
    // Text is written in quotes, as for Name, but the quoted literal comes out bare. The ".Length"
    // after it is not followed, or the answer would be 1.
    const std::pair<const char*, const char*> reads[] = {
        {"Name", "'a'"}, {"Tags[1]", "'q'"}, {"Counts['log']", "4"}, {"1.5", "1.5"}, {"'x'.Length", "x"}};
    for (const auto& [path, text] : reads) {
        const auto value = WatchDocs::GetValue(path, Of(sample));
        ASSERT_TRUE(value) << path;
        EXPECT_EQ(ClassToString::Get(*value), text) << path;
    }
    ValueView value;
    std::string failing;
    EXPECT_FALSE(WatchDocs::TryGetValue("_secret", Of(sample), value, failing));
    EXPECT_EQ(failing, "_secret");
    // A path calls nothing.
    EXPECT_FALSE(WatchDocs::TryGetValue("Level(3)", Of(sample), value, failing));
    EXPECT_EQ(failing, "Level");
    EXPECT_FALSE(WatchDocs::TryGetValue("Tags[5]", Of(sample), value, failing));
    // A path that ends in a dot fails on the empty piece after it, which is why failing is empty.
    // The value keeps the last thing reached, the name.
    EXPECT_FALSE(WatchDocs::TryGetValue("Name.", Of(sample), value, failing));
    EXPECT_EQ(ClassToString::Get(value), "'a'");
    EXPECT_EQ(failing, "");
}

TEST(Dumps, TheWatchListEndsWithOneEmptyLine) {
    auto& watch = *Node::Create("Watch")->Add<WatchDocs>();
    watch.Reset();
    // The two empty keys in the middle vanish, and a single one stands after "b", where none was
    // added.
    for (const char* key : {"a", "", "", "b"}) watch.Watch(key);
    std::vector<std::string> keys;
    for (const auto& part : watch.WatchingParts()) keys.push_back(part.key);
    EXPECT_THAT(keys, ElementsAre("a", "b", ""));
}

} // namespace
} // namespace Tarvish::Testing
