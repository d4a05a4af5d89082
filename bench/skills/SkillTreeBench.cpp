// A skill record for the whole skill table applied while the skill screen shows a category's tree: what the record
// and the redraw of the open tree cost together. The budget is 2 ms.
#include "app/GameManager.h"
#include "data/progress/Skills.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/skills/SkillGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Tarvish::Testing {
namespace {

// Times a complete skill record being handled, plus the one frame that follows, with the skill
// screen open. WholeTable builds the records from the loaded skill table, so the data must be
// loaded before it is called. Two records of different levels take turns, so that each one handled
// changes what the one before it set. A last check makes sure that the tree was really on show.
constexpr double FrameSeconds = 1.0 / 60;
using Category = Shared::Skill::Category;
using Clock = std::chrono::steady_clock;

/// Every bundle of the table at the given level of each of its skills, and every category at that level.
Messages::Skills WholeTable(int level) {
    Messages::Skills skills{.SkillPoint = 200};
    for (const auto& [category, bundles] : Yaml::SkillYaml::All()) {
        for (const auto& [id, variants] : bundles) {
            Messages::SkillBundle bundle{.Category = category, .SkillId = id};
            // The level is capped at what the variant has: asked for level 2, a variant with a
            // single level gets 1, so its entry is the same in both records.
            for (const auto& [sub, levels] : variants)
                bundle.Levels[sub] = std::min(level, static_cast<int>(levels.size()));
            skills.SkillList.push_back(std::move(bundle));
        }
        // Category figures follow the uncapped level, 11 and 100 for level 1 against 12 and 200
        // for level 2, so they change with every record.
        skills.Categories[category] = {.Level = 10 + level, .Exp = 100 * level};
    }
    return skills;
}

void ApplySkillsWithOpenTree(benchmark::State& state) {
    const Sandbox sandbox;
    GameManager::ClusterMode = ClusterMode::Online;
    auto region = std::make_shared<Region>();
    region->TemplateId = "pe10gr_1";
    GameManager::Region = region;
    Yaml::Util::Loader::Load();
    StartScreens({"skills/", "messagebox/", "learningguide/"});
    Connections::Frontend().Handle(Messages::Statistics{.Level = 40});
    // Sets the starting point at level 1, which is why the timed records begin with level 2.
    Connections::Frontend().Handle(WholeTable(1));
    auto& screen = *UIManager::FindScript<SkillGroup>();
    screen.Open(SkillSystem::Instance()->FindSkill("masonry", "__base__", 1));
    // Thirty steps of a sixtieth make half a second of frame time for the screen to open before
    // anything is timed.
    for (int frame = 0; frame < 30; ++frame) Frame::Step(FrameSeconds);
    // Built ahead of the loop, so that walking the table and allocating the lists is not timed.
    const Messages::Skills records[] = {WholeTable(2), WholeTable(1)};

    Clock::duration spent{};
    long applied = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Even counts send level 2 and odd ones level 1; sending one record repeatedly would leave
        // nothing new to apply.
        Connections::Frontend().Handle(records[applied % 2]);
        Frame::Step(FrameSeconds);
        spent += Clock::now() - start;
        ++applied;
    }
    // Looked up after the timing: had the screen closed or the node been hidden, the figure would
    // not include the redraw.
    Node* item = screen.GetSkillNodeTransform("masonry", "__base__", 1);
    if (!screen.IsOpened() || !item || !item->IsActive()) state.SkipWithError("the tree was not open");
    // Guards the division for a run in which no record was applied.
    state.counters["skills_apply_and_redraw_ms"] =
        applied ? std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(applied) : 0;
    state.counters["skills_bundles"] = static_cast<double>(SkillSystem::Instance()->Skills().size());
}
BENCHMARK(ApplySkillsWithOpenTree)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
} // namespace Tarvish::Testing
