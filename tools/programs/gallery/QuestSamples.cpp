// The story and the quest screen: the story with every chapter done, and halfway through; a daily category with a
// season, quests in every state and a score bar; the quest-finished card of a chapter.
#include "Samples.h"

#include "data/progress/Story.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/progression/quests/QuestSystem.h"
#include "net/Connections.h"
#include "ui/screens/quests/QuestBottomWidget.h"
#include "ui/screens/quests/QuestGroup.h"
#include "ui/screens/story/StoryGroup.h"

namespace Tarvish::Gallery {

namespace {

using Messages::QuestToDo;

constexpr const char* Epic = "sunset";

/// The story's category with these quests, and no other.
void GiveStory(std::vector<QuestToDo> quests) {
    Yaml::Util::Loader::Load();
    Connections::Frontend().Handle(Messages::QuestCategories{.Epic = Messages::QuestCategory{.Category = Epic}});
    auto* category = Logic::QuestSystem::Instance()->GetCategory(Epic);
    const Messages::Quests list{.Category = Epic, .Todos = std::move(quests)};
    category->SetQuests(&list);
}

void Reopen(UIBase& screen) {
    screen.Close();
    screen.Open();
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

void StoryDone(Node& node) {
    Yaml::Util::Loader::Load();
    std::vector<QuestToDo> quests;
    for (const auto& chapter : Yaml::StoryYaml::Get(Epic)->ChapterList)
        for (const auto& id : chapter.Quests)
            quests.push_back({.Id = id, .Progress = 1, .GoalCount = 1, .Finished = true});
    GiveStory(std::move(quests));
    Reopen(*node.Get<StoryGroup>());
}

void StoryHalfway(Node& node) {
    GiveStory({{.Id = "gather_branches", .Progress = 10, .GoalCount = 10, .Finished = true},
               {.Id = "light_fire", .Progress = 1, .GoalCount = 1, .Finished = true},
               {.Id = "build_house",
                .Progress = 1,
                .GoalCount = 1,
                .Finished = true,
                .Reward = Messages::RewardInfo{.SkillPoints = 2}},
               {.Id = "plant_crop", .Progress = 3, .GoalCount = 8, .Reward = Messages::RewardInfo{.SkillPoints = 3}}});
    Reopen(*node.Get<StoryGroup>());
}

const bool registered = AddSample("ui/screens/story/StoryGroup", StoryDone) &&
                        AddSample("ui/screens/story/StoryGroup", StoryHalfway, "halfway");

} // namespace

} // namespace Tarvish::Gallery
