// The encyclopedia's memo tab with a few notes found, and one of them open.
#include "Samples.h"

#include "app/GameManager.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/encyclopedia/FarmingEncyclopediaSystem.h"
#include "logic/memos/MemoSystem.h"
#include "ui/screens/encyclopedia/EncyclopediaGroup.h"
#include "ui/screens/encyclopedia/FarmingEncyclopediaPopup.h"

namespace Tarvish::Gallery {

namespace {

using MemoType = MemoSystem::MemoType;

EncyclopediaGroup& WithNotes(Node& screen) {
    Yaml::Util::Loader::Load();
    for (const int index : {1, 2, 4, 7}) MemoSystem::SetMemoAvailable(MemoType::Fiction, index);
    auto& group = *screen.Get<EncyclopediaGroup>();
    group.Close();
    return group;
}

/// Pumpkins grown to the top, with both traits chosen.
Messages::FarmingEncyclopediaData MasteredPumpkins() {
    return {.CurrentExp = 900,
            .CurrentLevel = 10,
            .CurrentLevelExpThreshold = 800,
            .NextLevelExpThreshold = 800,
            .MasteryLevelToIndex = {{5, 0}, {10, 1}}};
}

/// One crop's entry: wheat growing with its first trait open to choose, or pumpkins with both chosen.
void ShowCrop(Node& node, const char* key) {
    Yaml::Util::Loader::Load();
    using Data = Messages::FarmingEncyclopediaData;
    Messages::FarmingEncyclopedia answer;
    answer.Data["seed_wheat"] =
        Data{.CurrentExp = 610, .CurrentLevel = 6, .CurrentLevelExpThreshold = 500, .NextLevelExpThreshold = 720};
    answer.Data["seed_pumpkin"] = MasteredPumpkins();
    FarmingEncyclopediaSystem::Instance()->Apply(answer);
    auto& popup = *node.Get<FarmingEncyclopediaPopup>();
    popup.Set(key);
    popup.Show();
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.1);
}

/// Corn finished with a trait to choose, wheat growing, carrots not grown yet and pumpkins finished with a trait.
void ShowFarming(Node& screen) {
    Yaml::Util::Loader::Load();
    using Data = Messages::FarmingEncyclopediaData;
    Messages::FarmingEncyclopedia answer;
    answer.Data["seed_corn"] =
        Data{.CurrentExp = 900, .CurrentLevel = 10, .CurrentLevelExpThreshold = 800, .NextLevelExpThreshold = 800};
    answer.Data["seed_wheat"] =
        Data{.CurrentExp = 260, .CurrentLevel = 4, .CurrentLevelExpThreshold = 200, .NextLevelExpThreshold = 320};
    answer.Data["seed_carrot"] = Data{};
    answer.Data["seed_pumpkin"] = MasteredPumpkins();
    FarmingEncyclopediaSystem::Instance()->Apply(answer);
    auto& group = *screen.Get<EncyclopediaGroup>();
    group.Close();
    // The farming tab is the online service's.
    const ClusterMode mode = std::exchange(GameManager::ClusterMode, ClusterMode::Online);
    group.BuildTabs();
    group.Open();
    GameManager::ClusterMode = mode;
}

const bool registered = [] {
    AddSample("ui/screens/encyclopedia/EncyclopediaGroup", ShowFarming, "farming");
    AddSample("Popup/FarmingEncyclopediaPopup", [](Node& node) { ShowCrop(node, "seed_wheat"); });
    AddSample("Popup/FarmingEncyclopediaPopup", [](Node& node) { ShowCrop(node, "seed_pumpkin"); }, "mastered");
    AddSample(
        "ui/screens/encyclopedia/EncyclopediaGroup",
        [](Node& screen) { WithNotes(screen).Open(MemoType::Fiction, -1); }, "memos");
    AddSample(
        "ui/screens/encyclopedia/EncyclopediaGroup", [](Node& screen) { WithNotes(screen).Open(MemoType::Fiction, 4); },
        "memo");
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
