/*
 * These tests drive the prologue's guide and its to-do list through their shared instances. Guide
 * events are chosen by name and priority, and their effect is read from the to-do list, while
 * command texts are parsed and passed to registered handlers. Errors are logged rather than
 * thrown, so tests collect them with TakeErrors and look for the expected text. The list tests use
 * a to-do that counts its calls, and run single frames to see whether it is still processed.
 */
#include "logic/input/InputSystem.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/ToDoBase.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using testing::HasSubstr;
using ToDoPtr = PrologueToDoListSystem::ToDoPtr;

// An event whose sole effect is to list one to-do, so whether the event ran can be read from
// whether its key is listed.
PrologueGuide::Event AddsToDo(std::string name, int priority, std::string key) {
    return {.Name = std::move(name),
            .Priority = priority,
            .AddToDo = std::vector<PrologueGuide::AddTodoItem>{{.Id = std::move(key), .LocalKey = "#none"}}};
}

bool Listed(std::string_view key) {
    return PrologueToDoListSystem::Instance()->FindToDo(key) != nullptr;
}

/// Counts its steps.
struct CountingToDo : Logic::PlayGuide::ManualToDo {
    int Steps = 0;
    int Removals = 0;
    void Process() override { ++Steps; }
    void OnRemoveItem() override { ++Removals; }
};

// High runs with priority 5, which holds Low back with its 1. The third event shares the name High
// but has another key, so a listed "dup" would show that the wrong one was taken.
TEST(PrologueGuide, AnEventBelowTheCurrentPriorityWaitsUntilTheMessageEnds) {
    auto& guide = *PrologueGuideSystem::Instance();
    guide.SetGuideFile(
        {.Events = {AddsToDo("High", 5, "high"), AddsToDo("Low", 1, "low"), AddsToDo("High", 0, "dup")}});

    guide.SetNextGuide("High");
    guide.SetNextGuide("Low");
    EXPECT_TRUE(Listed("high"));
    EXPECT_FALSE(Listed("low"));
    EXPECT_FALSE(Listed("dup")) << "the first event of a name counts";

    // Ending the message gives up the priority of 5, so the same request for Low that failed
    // before now goes through.
    guide.OnPreEndGuide();
    guide.SetNextGuide("Low");
    EXPECT_TRUE(Listed("low"));

    guide.SetNextGuide("Missing");
    EXPECT_THAT(TakeErrors(), HasSubstr("Missing이 지정되어있지 않습니다."));
}

// Whether a handler takes parameters is part of what it is registered as. "Plain(x:1)" finds no
// handler with parameters and a bare "Wait" none without, so both are reported as invalid events.
TEST(PrologueGuide, CommandsWithAndWithoutParametersAreFoundApart) {
    auto& guide = *PrologueGuideSystem::Instance();
    float delay = -1;
    int plain = 0;
    guide.RegisterEventCommand("Wait", [&](const PrologueGuideSystem::Parameters& parameters) {
        delay = Logic::PlayGuide::CustomCommand::Number(parameters, "delayedTime");
    });
    guide.RegisterEventCommand("Plain", [&] { ++plain; });

    const std::vector<std::string> commands{"Wait(delayedTime:2.5)", "Plain", "Plain(x:1)", "Wait", "()"};
    // All five go in one call. The errors of the third to fifth show that a bad command does not
    // stop those after it.
    guide.DispatchCustomCmds(commands);
    EXPECT_FLOAT_EQ(delay, 2.5f);
    EXPECT_EQ(plain, 1);
    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, HasSubstr("Invalid Event : Plain"));
    EXPECT_THAT(errors, HasSubstr("Invalid Event : Wait"));
    EXPECT_THAT(errors, HasSubstr("Invalid Custom Command: ()"));

    // The delay was 2.5 before this, so the 0 shows that the handler did run and that the bad
    // number did not stop it.
    guide.DispatchCustomCmds(std::vector<std::string>{"Wait(delayedTime:x)"});
    EXPECT_EQ(delay, 0) << "a value that is not a number reads as 0";
}

TEST(PrologueGuide, TheMoveGuidesChooseWhatMayWalkThePlayer) {
    auto& guide = *PrologueGuideSystem::Instance();
    guide.Init();
    // Drops whatever was logged up to here, so the check at the end speaks for the commands alone.
    TakeErrors();
    InputSystem& input = *InputSystem::Instance();
    // Read anew at each call, the joystick's switch first and the virtual stick's second.
    const auto switches = [&input] { return std::pair(input.AllowJoystickMove, input.AllowVirtualStickMove); };

    guide.DispatchCustomCmds(std::vector<std::string>{"PrepareVirtualStickMoveGuide"});
    EXPECT_EQ(switches(), std::pair(false, true)) << "the stick's lesson is taught with the stick alone";
    guide.DispatchCustomCmds(std::vector<std::string>{"EndMoveGuides"});
    EXPECT_EQ(switches(), std::pair(true, true));
    // Both are shut by hand first. Otherwise the pair would be true already and the next command
    // could do nothing unnoticed.
    input.AllowJoystickMove = input.AllowVirtualStickMove = false;
    guide.DispatchCustomCmds(std::vector<std::string>{"PreparePCMoveGuide"});
    EXPECT_EQ(switches(), std::pair(true, true));
    EXPECT_EQ(TakeErrors(), "");
}

TEST(PrologueGuide, CommandTextsSplitIntoANameAndPairs) {
    // Commas and blanks both cut the text, giving "panningTime", ":", "0.5", "fovRatio:2" and
    // "odd". Just one of these pieces has a name and a value around its colon.
    const auto parsed =
        Logic::PlayGuide::CustomCommand::ExtractParameters("Focus( panningTime : 0.5, fovRatio:2, odd )");
    EXPECT_EQ(parsed.Name, "Focus");
    // Blanks split too, so a pair with blanks around its colon is dropped.
    EXPECT_EQ(parsed.Parameters, (std::map<std::string, std::string>{{"fovRatio", "2"}}));
}

TEST(PrologueToDoList, KeysAreUniqueAndProgressNeverCompletes) {
    auto& list = *PrologueToDoListSystem::Instance();
    // For each notice, the size of the list after the change and whether it was about an addition.
    std::vector<std::pair<std::size_t, bool>> updates;
    list.ListUpdated.Add(&list, [&](const PrologueToDoListSystem::ToDoList& todos, bool added) {
        updates.emplace_back(todos.size(), added);
    });
    const auto make = [](std::string key, int target) {
        auto todo = std::make_shared<CountingToDo>();
        todo->Key = std::move(key);
        todo->TargetProgress = target;
        return todo;
    };
    // The test keeps its own share of this to-do, so it can still read the counters after the list
    // has let go of it.
    const auto eat = make("eat", 1);
    list.AddToDoItem(eat);
    list.AddToDoItem(make("eat", 3));
    EXPECT_THAT(TakeErrors(), HasSubstr("Duplicate key: eat"));
    EXPECT_EQ(list.FindToDo("eat"), eat);
    // The refused duplicate sends a notice too, as an addition, although the size stays 1. A
    // listener cannot take a notice as proof that the list has changed.
    EXPECT_EQ(updates, (std::vector<std::pair<std::size_t, bool>>{{1, true}, {1, true}}));

    // The target is 1, so this reaches it in full. Completion is a separate step, made by
    // SetCompleted below.
    list.SetProgress("eat", 1);
    RunFrames(1);
    EXPECT_FALSE(eat->IsCompleted);
    EXPECT_EQ(eat->Steps, 1) << "still processed at its target";

    list.SetCompleted("eat", true);
    RunFrames(1);
    EXPECT_EQ(eat->Steps, 1) << "a completed to-do rests";

    // One that was never listed is still told it is taken off, and the list still tells of the removal.
    const auto stranger = make("dodge", 1);
    list.RemoveItem(stranger);
    EXPECT_EQ(stranger->Removals, 1);
    EXPECT_EQ(updates.back(), (std::pair<std::size_t, bool>{1, false}));

    // Progress for a key that is not listed is passed over and adds nothing to the list.
    list.SetProgress("absent", 4);
    list.RemoveAll();
    // A completed to-do stays listed until it is removed, and is told of its removal like any
    // other.
    EXPECT_EQ(eat->Removals, 1);
    EXPECT_TRUE(list.List().empty());
    EXPECT_EQ(updates.back(), (std::pair<std::size_t, bool>{0, false}));
}

} // namespace
} // namespace Tarvish::Testing
