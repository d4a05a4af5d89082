// The story and the quest screen: the story with every chapter done, and halfway through; a daily category with a
// season, quests in every state and a score bar; the quest-finished card of a chapter.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/progress/Story.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/progression/quests/QuestSystem.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/world/Seasons.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/screens/character/ResistanceInfoPopup.h"
#include "ui/screens/quests/QuestBottomWidget.h"
#include "ui/screens/quests/QuestGroup.h"
#include "ui/screens/story/StoryGroup.h"
#include "ui/toolkit/events/PointerEvents.h"

#include <optional>

namespace Tarvish::Gallery {

namespace {

using L10N::T::_;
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

Messages::RewardInfo Reward(int coins, int score, bool item) {
    Messages::RewardInfo reward{.Exp = 120, .QuestScore = score};
    reward.Currency = OrderedMap<Shared::Economy::Currency, int64_t>{{Shared::Economy::Currency::TStone, coins}};
    if (item) reward.Items = std::vector<Messages::RewardItem>{{.PrototypeId = "branch", .Level = 1, .Count = 5}};
    return reward;
}

/// A daily category in its season, and a weekly one; the daily quests in every state.
void GiveQuests() {
    Yaml::Util::Loader::Load();
    const double now = Connections::Frontend().GetPredictedServerTime();
    Connections::Frontend().Handle(
        Messages::Seasons{._Seasons = {{.Id = "harvest",
                                        .Name = _("수확의 계절"),
                                        .Since = now - 86400 * 3,
                                        .Until = now + 86400 * 11,
                                        .BannerImg = "icon_season_stone",
                                        .BannerText = _("계절 퀘스트로 계절석을 모으세요.")}}});
    Connections::Frontend().Handle(Messages::QuestCategories{
        .Categories = {{.Category = "daily", .Name = _("일일"), .Season = "harvest", .UnreceivedCount = 1},
                       {.Category = "weekly", .Name = _("주간")}},
        .Epic = Messages::QuestCategory{.Category = Epic}});
    const Messages::Quests daily{.Category = "daily",
                                 .Todos = {{.Id = "daily_gathering",
                                            .Progress = 10,
                                            .GoalCount = 10,
                                            .EndAt = now + 5400,
                                            .Reward = Reward(300, 20, true)},
                                           {.Id = "daily_fishing",
                                            .Progress = 1,
                                            .GoalCount = 3,
                                            .EndAt = now + 300,
                                            .Reward = Reward(200, 10, false)},
                                           {.Id = "daily_cooking",
                                            .Progress = 1,
                                            .GoalCount = 1,
                                            .Finished = true,
                                            .Reward = Reward(150, 10, false)}}};
    Logic::QuestSystem::Instance()->GetCategory("daily")->SetQuests(&daily);
}

Messages::QuestScoreInfos ScoreInfos() {
    using State = Shared::Quest::QuestScoreRewardState;
    Messages::QuestScoreInfos infos{.Category = "daily", .CurQuestScore = 45};
    const int scores[] = {20, 40, 60, 100};
    // The threshold of 40 is reached and waits to be claimed.
    const State states[] = {State::Taken, State::Available, State::NotAvailable, State::NotAvailable};
    for (int i = 0; i < 4; ++i) {
        Messages::RewardInfo reward;
        reward.Currency =
            OrderedMap<Shared::Economy::Currency, int64_t>{{Shared::Economy::Currency::TStone, 100 * (i + 1)}};
        infos.QuestScoreRewards.push_back({.QuestScore = scores[i], .State = states[i], .Reward = reward});
    }
    return infos;
}

void Quests(Node& node) {
    GiveQuests();
    auto& screen = *node.Get<QuestGroup>();
    screen.SelectedCategory = "daily";
    Reopen(screen);
    // As the server's answer comes: the screen shows the bar again, which its unanswered request had hidden.
    Logic::QuestSystem::Instance()->QuestScoreInfosUpdated.Raise(ScoreInfos());
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

/// Holds the question for a category's quests, as a server does while it looks them up: the studio's unconnected
/// client would refuse it at once, and the screen would tell of no quests.
class QuestsAsked final : private Network::IConnectionHook {
public:
    QuestsAsked() { Connections::Frontend().AddHook(this); }
    ~QuestsAsked() { Connections::Frontend().RemoveHook(this); }
    QuestsAsked(const QuestsAsked&) = delete;

    /// Answers the question held, as the server's reply would come.
    void Answer(const Messages::Quests& quests) {
        if (_sequence) Connections::Frontend().PushPacket(quests, *_sequence);
    }

private:
    bool HookSendingMessage(Network::Connection&, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (!msg.As<Messages::GetQuests>()) return false;
        _sequence = sequence;
        return true;
    }

    std::optional<uint32_t> _sequence;
};

/// The list arrives after the screen has opened, as it does from a server.
void QuestsArriving(Node& node) {
    GiveQuests();
    auto* daily = Logic::QuestSystem::Instance()->GetCategory("daily");
    const Messages::Quests quests{.Category = "daily", .Todos = daily->GetQuestList()};
    // The category is known, its quests not yet: opening the screen asks for them.
    daily->Set(Messages::QuestCategory{.Category = "daily", .Name = _("일일"), .Season = "harvest"});
    QuestsAsked asked;
    auto& screen = *node.Get<QuestGroup>();
    screen.SelectedCategory = "daily";
    Reopen(screen);
    // The answer takes a while, long enough for the word the first opening gave, before any category was known, to go.
    for (float waited = 0; waited < UIManager::DefaultMessageSeconds; waited += 0.1f) Frame::Step(0.1);
    asked.Answer(quests);
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.1);
}

/// The last quest of the story's second chapter, with its rewards.
void ChapterFinished(Node& node) {
    Yaml::Util::Loader::Load();
    Messages::QuestRewardResults results{.Category = Epic, .QuestId = "plant_crop", .Reward = Reward(500, 0, true)};
    node.Get<ChapterGroup>()->ShowQuestFinished(results);
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.1);
}

/// The chapter screen stays between pictures: its card plays out, or the next picture's card would wait behind it.
void LetCardsEnd(Node& node) {
    const auto& chapters = *Ref(node.Get<ChapterGroup>());
    for (int frame = 0; frame < 600 && chapters.IsPlaying(); ++frame) Frame::Step(0.1);
}

/// Three resistances trained, one of them at its top.
void Resistances(Node& popup) {
    using Shared::Ability::Derived;
    Yaml::Util::Loader::Load();
    Connections::Frontend().Handle(Messages::Statistics{
        .Level = 40,
        .ResistanceLevels = {{Derived::ColdResistant, 3}, {Derived::HeatResistant, 2}, {Derived::GaleResistant, 20}},
        .ResistanceExps = {
            {Derived::ColdResistant, 450}, {Derived::HeatResistant, 160}, {Derived::GaleResistant, 21000}}});
    popup.Get<ResistanceInfoPopup>()->Show();
    Frame::Step(0.3);
}

/// On a tropical island of a server that caps the day's gain: the header tells when the cap resets.
void ResistanceCap(Node& popup) {
    using Shared::Ability::Derived;
    Yaml::Util::Loader::Load();
    const auto region = GameManager::Region;
    GameManager::Region = std::make_shared<const Region>(Messages::Region{.TemplateId = "ri20tr_1"});
    const Derived humid = Yaml::Constants::Instance()->Resistance.TypeByBiome.at(Shared::Region::Biome::TropicalForest);
    Connections::Frontend().Handle(
        Messages::Statistics{.Level = 40, .ResistanceLevels = {{humid, 4}}, .ResistanceExps = {{humid, 700}}});
    const double now = Connections::Frontend().GetPredictedServerTime();
    Connections::Frontend().Handle(
        Messages::ResistanceExpCaps{.Caps = {{humid, {.ExpRate = 0.5f, .ExpiresAt = now + 5 * 3600 + 12 * 60}}}});
    popup.Get<ResistanceInfoPopup>()->Show();
    Frame::Step(0.3);
    PointerEvents::Get(popup.Find("Header"))->Clicked.Raise(nullptr);
    Frame::Step(0.3);
    GameManager::Region = region;
}

void QuestsEmpty(Node& node) {
    GiveQuests();
    const Messages::Quests none{.Category = "weekly"};
    Logic::QuestSystem::Instance()->GetCategory("weekly")->SetQuests(&none);
    auto& screen = *node.Get<QuestGroup>();
    screen.SelectedCategory = "weekly";
    Reopen(screen);
}

const bool registered = AddSample("ui/screens/story/StoryGroup", StoryDone) &&
                        AddSample("ui/screens/story/StoryGroup", StoryHalfway, "halfway") &&
                        AddEntrySample("ui/screens/quests/QuestGroup", Quests) &&
                        AddSample("ui/screens/quests/QuestGroup", QuestsArriving, "arriving") &&
                        AddSample("ui/screens/quests/QuestGroup", QuestsEmpty, "empty") &&
                        AddSample({.Template = "ui/screens/chapter/ChapterGroup",
                                   .Variant = "quest_finished",
                                   .Fill = ChapterFinished,
                                   .Tidy = LetCardsEnd}) &&
                        AddSample("Popup/ResistanceInfoPopup", Resistances) &&
                        AddSample("Popup/ResistanceInfoPopup", ResistanceCap, "cap");

} // namespace

} // namespace Tarvish::Gallery
