// The skill screens and the learning guide started on an online island for a player of a given level, as their tests
// find them.
#pragma once

#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "support/client/GameScreens.h"
#include "support/engine/Sandbox.h"

#include <memory>

namespace Tarvish::Testing {

inline void StartSkillScreens(int level) {
    Yaml::Util::Loader::Load();
    // The game starts, and makes its systems, before the screens that follow them come.
    RunFrames(1);
    GameManager::ClusterMode = ClusterMode::Online;
    auto region = std::make_shared<Region>();
    region->TemplateId = "pe10gr_1";
    GameManager::Region = region;
    StartScreens({"skills/", "learningguide/", "messagebox/", "alarms/"});
    RunFrames(2);
    Connections::Frontend().Handle(Messages::Statistics{.Level = level});
}

} // namespace Tarvish::Testing
