/*
 * Runs typed lines and cheats through the developer console and compares what it prints. Execute
 * finds the command for a line's first word; the cheat commands pass on to Commands, which opens
 * up macros and prints each cheat it is called with. The console is a single instance shared by
 * the tests, so its lines are cleared after each one. Tests that need Commands create its node,
 * run frames so that it can start, and then clear the lines printed meanwhile.
 */
#include "devtools/console/Commands.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Development::Commands;
using Development::DeveloperConsole;
using testing::ElementsAre;

// The fixture is itself an Owner, so tests can pass this as the owner of the handlers they
// register.
class Console : public testing::Test, public Owner {
protected:
    // Lines left behind would show up in the next test, which compares the complete list.
    ~Console() override { DeveloperConsole::Instance().Clear(); }

    /// The lines printed since the start.
    static std::vector<std::string> Lines() {
        const auto& lines = DeveloperConsole::Instance().Lines();
        return {lines.begin(), lines.end()};
    }
};

TEST_F(Console, ACommandGetsTheRestOfTheLineAndAnUnknownOneIsSaidToBe) {
    std::vector<std::string> heard;
    DeveloperConsole::Instance().Register("say", {this, [&](const std::string& text) { heard.push_back(text); }});
    // The blanks around the line are dropped and those within it stay in the echo, "> say  hello
    // there". The handler gets the text from its first letter on, without the second blank. An
    // unknown command is not echoed: just the complaint is printed.
    EXPECT_TRUE(DeveloperConsole::Instance().Execute("  say  hello there "));
    EXPECT_FALSE(DeveloperConsole::Instance().Execute("shout hello"));
    EXPECT_THAT(heard, ElementsAre("hello there"));
    EXPECT_THAT(Lines(), ElementsAre("> say  hello there", "Unknown command: shout"));
}

// A markup line stays one as older lines are dropped, and a plain one stays plain.
TEST_F(Console, KeepsWhichLinesAreMarkupAsOldOnesGo) {
    DeveloperConsole& console = DeveloperConsole::Instance();
    for (std::size_t index = 0; index <= DeveloperConsole::KeptLines; ++index) {
        if (index % 3 == 0)
            console.PrintMarkup(Concat("marked ", index));
        else
            console.Print(Concat("plain ", index));
    }
    ASSERT_EQ(console.Lines().size(), DeveloperConsole::KeptLines);
    for (std::size_t index = 0; index < console.Lines().size(); ++index)
        EXPECT_EQ(console.IsMarkup(index), console.Lines()[index].starts_with("marked")) << console.Lines()[index];
}

TEST_F(Console, ArgumentsSplitAtBlanksCommasAndNuls) {
    // The length is given because a string built from the literal alone would end at the NUL. A
    // run of separators counts as one, so the comma and two blanks leave no empty piece.
    EXPECT_THAT(Commands::ParseStringArguments(std::string("run,  3\0fast", 12)), ElementsAre("run", "3", "fast"));
    // Read as a single argument the text is not split; its NUL becomes a blank.
    EXPECT_EQ(Commands::ParseStringArgument(std::string("a\0b", 3)), "a b");
}

TEST_F(Console, AMacroKeyNamesEveryMacroBetweenItsSlashesAndALaterKeyWins) {
    // The first key names "mat" and "m", the second "m" and "food"; the nothing between the two
    // slashes names no macro. The later "m" replaces the earlier list instead of adding to it,
    // which leaves three macros.
    const auto macros = Commands::ReadMacros({{"mat/m", {"it log 1", "it stone 1"}}, {"m//food", {"it berry 1"}}});
    EXPECT_THAT(macros.at("mat"), ElementsAre("it log 1", "it stone 1"));
    EXPECT_THAT(macros.at("m"), ElementsAre("it berry 1"));
    EXPECT_THAT(macros.at("food"), ElementsAre("it berry 1"));
    EXPECT_EQ(macros.size(), 3u);
}

TEST_F(Console, ClientCheatsAreFoundByTheirFirstPieceExactly) {
    Commands::ClientCheatDispatcher table;
    std::vector<std::vector<std::string>> handled;
    // A handler gets all the pieces, the command's own name included. They come as a span, a view
    // of strings held elsewhere, so they are copied to be compared later.
    table.RegisterCommand("guide", [&](std::span<const std::string> pieces) {
        handled.emplace_back(pieces.begin(), pieces.end());
        return true;
    });
    // A handler's false is passed on by Dispatch, so a command that is found but declines looks
    // the same to the caller as one that is not found.
    table.RegisterCommand("cg50", [](std::span<const std::string>) { return false; });
    EXPECT_TRUE(table.Dispatch("guide all"));
    EXPECT_FALSE(table.Dispatch("Guide all"));
    // A leading blank leaves the first piece empty, so the server gets it.
    EXPECT_FALSE(table.Dispatch(" guide"));
    EXPECT_FALSE(table.Dispatch("cg50"));
    EXPECT_THAT(handled, ElementsAre(ElementsAre("guide", "all")));
}

/// Without a connection the server's cheats go nowhere, but each one of a macro is printed, in order.
TEST_F(Console, AMacroRunsEachOfItsCheatsOnceWithoutExpandingThemAgain) {
    // The definitions are written before the node is made, so that they are in place when Commands
    // starts.
    WriteContent("devtools/cheat_macro_definition.json",
                 R"({"kit": ["it log 1", "kit", "pos"], "kit2/other": ["weather"]})");
    Node::Create("Commands")->Add<Commands>();
    RunFrames(2);
    DeveloperConsole::Instance().Clear();
    // The macro "kit" holds the cheat "kit". Opening it up again would never end, so the inner one
    // is run as a plain cheat and printed once.
    Commands::Instance()->Cheat("kit");
    Commands::Instance()->Cheat("other");
    EXPECT_THAT(Lines(), ElementsAre("Called with value it log 1", "Called with value kit", "Called with value pos",
                                     "Called with value weather"));
}

TEST_F(Console, TheConsoleRunsCheatsAndPrintsThem) {
    Node::Create("Commands")->Add<Commands>();
    RunFrames(2);
    DeveloperConsole::Instance().Clear();
    // "c" is cut off and the rest is the cheat, whereas "req" stays part of what is passed on, as
    // the printed lines show.
    DeveloperConsole::Instance().Execute("c cg100");
    DeveloperConsole::Instance().Execute("req GetClock");
    EXPECT_THAT(Lines(), ElementsAre("> c cg100", "Called with value cg100", "> req GetClock",
                                     "Called with value req GetClock"));
}

TEST_F(Console, AMadeUpKillArrivesAsTheServersRecord) {
    Node::Create("Commands")->Add<Commands>();
    RunFrames(2);
    std::vector<std::string> victims;
    // The handler has to be in place before the command runs, and the made-up message reaches it
    // through Process, like one from the server.
    Connections::Frontend().On<Messages::S02PVPKill>(
        this, [&](const Messages::S02PVPKill& kill, const auto&) { victims.push_back(kill.VictimName); });
    EXPECT_TRUE(DeveloperConsole::Instance().Execute("kill_msg"));
    Connections::Frontend().Process();
    EXPECT_THAT(victims, ElementsAre("TestVictim"));
    // The PvP island's made-up ends and counts and the warp rush's banners are there to be asked for, with or without
    // a match to show them in.
    for (const char* command : {"pvp_result", "pvp_alert", "pvp_normal", "rush_alarms"})
        EXPECT_TRUE(DeveloperConsole::Instance().Execute(command)) << command;
}

} // namespace
} // namespace Tarvish::Testing
