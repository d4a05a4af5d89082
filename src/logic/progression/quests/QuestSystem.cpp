/*
 * Keeps a client copy of the server's quests and passes changes on to the menu badge, the to-do
 * list and its own events. The category announcement fills _questCategories and EpicCategory;
 * progress, start and list messages for a category outside that map are dropped, so the
 * announcement has to come first. Requests carry their own reply handlers, while changes the
 * server pushes arrive through those set in OnAwake. Handlers change the category first and
 * refresh the to-do list and the badge after it. _displayedQuestCategories remembers, per
 * category, the unfinished HUD quests and which of them has the card.
 */
#include "logic/progression/quests/QuestSystem.h"

#include "app/StoreReview.h"
#include "core/scene/QUtility.h"
#include "core/text/LocalizeSystem.h"
#include "data/progress/Quests.h"
#include "data/progress/Story.h"
#include "logic/menu/MenuSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/playguide/todos/QuestToDos.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"
#include "ui/screens/movie/FullScreenMovieGroupBase.h"

#include <algorithm>
#include <limits>

namespace Tarvish::Logic {

DEFINE_COMPONENT(QuestSystem);

namespace {

constexpr const char* SunsetCategory = "sunset";
constexpr int CardIconSize = 40;
constexpr int ReviewScoreStep = 100;
constexpr float ReviewDelaySeconds = 1;

PlayGuide::ToDoListSystem& ToDoList() {
    return *PlayGuide::ToDoListSystem::Instance();
}

} // namespace

void QuestSystem::OnAwake() {
    auto& server = Connections::Frontend();
    server.On<Messages::NotifyQuestProceed>(this, &QuestSystem::OnNotifyQuestProceed);
    server.On<Messages::QuestStarted>(this, &QuestSystem::OnQuestStarted);
    server.On<Messages::QuestCategories>(this, &QuestSystem::OnQuestCategories);
    server.On<Messages::QuestRewardResults>(this, &QuestSystem::OnQuestRewardResults);
    StatisticsSystem::Instance()->LevelChanged.Add(
        this, [](int, int level) { MenuSystem::Instance()->EnableMenu(MenuType::Story, level >= StoryLevel, true); });
}

// With no epic category the empty optional is unequal to each key, so all categories are returned.
// The pointers are borrowed: they dangle once OnQuestCategories erases their category, so do not
// keep them across messages.
std::vector<Quest::Category*> QuestSystem::VisibleCategories() const {
    std::vector<Quest::Category*> visible;
    for (const auto& [key, category] : _questCategories) {
        if (key != EpicCategory) visible.push_back(category.get());
    }
    return visible;
}

Quest::Category* QuestSystem::GetCategory(const std::string& key) const {
    const auto found = _questCategories.find(key);
    return found == _questCategories.end() ? nullptr : found->second.get();
}

// A reply other than the list reaches OnUpdateQuests as null. The key is captured by value because
// the reply comes after this call has returned.
void QuestSystem::GetQuests(const std::string& category) {
    Connections::Frontend()
        .Send(Messages::GetQuests{.Category = category})
        .On<Messages::Quests>(this,
                              [this, category](const Messages::Quests& quests) { OnUpdateQuests(category, &quests); })
        .Rest(this, [this, category] { OnUpdateQuests(category, nullptr); });
}

void QuestSystem::GetQuestScoreInfos(const std::string& category, Callback<> failed) {
    Connections::Frontend()
        .Send(Messages::GetQuestScoreInfos{.Category = category})
        .On<Messages::QuestScoreInfos>(this, &QuestSystem::OnQuestScoreInfos)
        .Rest(this, [failed](const Network::Packet& reply) {
            // Rest takes whatever reply the handler above does not, so a success of another type
            // is told apart here and stays silent.
            if (!Network::Packet::IsSuccess(reply) && failed) failed();
        });
}

// The callback runs only when a QuestState reply arrives, and it must be set, since it is called
// without a test. A reply that lacks the quest yields Invalid.
void QuestSystem::GetQuestState(const std::string& questId, Callback<void(Shared::Quest::QuestState)> callback) {
    Connections::Frontend()
        .Send(Messages::GetQuestState{.QuestIds = {questId}})
        .On<Messages::QuestState>(this, [questId, callback](const Messages::QuestState& state) {
            const auto found = state.States.find(questId);
            callback(found == state.States.end() ? Shared::Quest::QuestState::Invalid : found->second);
        });
}

// The predicate compares quest ids, so a notice about another quest's reward does not end this
// wait.
void QuestSystem::RequestQuestReward(const std::string& questId, Callback<> refused) {
    // The reward comes as a notice of its results, which ends the wait as a reply would; a refusal ends it at once,
    // and its text tells the player why. What waits for the notice gives up by itself when none comes.
    Connections::Frontend()
        .Send(Messages::RequestQuestReward{.QuestId = questId})
        .Quiet()
        .AwaitedAs<Messages::QuestRewardResults>(
            this, [questId](const Messages::QuestRewardResults& results) { return results.QuestId == questId; })
        .Rest(this, [refused](const Network::Packet& reply) {
            if (refused && !Network::Packet::IsSuccess(reply) && !reply.Is<Messages::TimedOut>()) refused();
        });
}

void QuestSystem::RequestQuestScoreReward(const std::string& category, int score, Callback<> failed) {
    Connections::Frontend()
        .Send(Messages::RequestQuestScoreReward{.Category = category, .Score = score})
        .On<Messages::QuestScoreInfos>(this,
                                       [this, score](const Messages::QuestScoreInfos& infos) {
                                           OnQuestScoreInfos(infos);
                                           // Scores of 100, 200 and so on ask for a store review a
                                           // second later; 150 does not. The lower bound keeps out
                                           // 0, whose remainder is 0 as well.
                                           if (score >= ReviewScoreStep && score % ReviewScoreStep == 0)
                                               QUtility::DelayedCall(
                                                   this, [] { StoreReview::Request(); }, ReviewDelaySeconds);
                                       })
        .Rest(this, [failed](const Network::Packet& reply) {
            if (!Network::Packet::IsSuccess(reply) && failed) failed();
        });
}

// ---- Categories and pushed changes ----

void QuestSystem::OnQuestCategories(const Messages::QuestCategories& categories) {
    // The message is a full list: keys gathered here survive, and the last loop erases the others.
    // With a and b held and b and c announced, a is destroyed, b is updated in place and c is
    // created.
    std::vector<std::string> named;
    for (const auto& entry : categories.Categories) {
        if (entry.Category.empty()) continue;
        ApplyCategory(entry);
        named.push_back(entry.Category);
    }
    if (categories.Epic) {
        EpicCategory = categories.Epic->Category;
        ApplyCategory(*categories.Epic);
        named.push_back(categories.Epic->Category);
    } else {
        EpicCategory.reset();
    }
    for (auto it = _questCategories.begin(); it != _questCategories.end();) {
        it = std::ranges::count(named, it->first) ? std::next(it) : _questCategories.erase(it);
    }
    UpdateNotification();
}

// A category already held keeps its object, so pointers to it stay valid and the change handler is
// added only once.
void QuestSystem::ApplyCategory(const Messages::QuestCategory& entry) {
    auto& category = _questCategories[entry.Category];
    if (!category) {
        category = std::make_unique<Quest::Category>();
        category->Changed.Add(this, &QuestSystem::OnQuestCategoryChanged);
    }
    category->Set(entry);
}

void QuestSystem::OnQuestCategoryChanged(Quest::Category& category) {
    QuestCategoryChanged.Raise(category.Key);
}

void QuestSystem::OnNotifyQuestProceed(const Messages::NotifyQuestProceed& proceed) {
    // The notice is placed by the quest table's category; if the table does not know the quest, or
    // the category is not held, it is dropped without an event.
    const auto* quest = Yaml::QuestsYml::Get(proceed.QuestId);
    Quest::Category* category = quest ? GetCategory(quest->Category) : nullptr;
    if (!category) return;
    category->UpdateQuestProceed(proceed);
    UpdateQuestTodoProceed(proceed);
    QuestProceeded.Raise(proceed);
    UpdateNotification();
}

void QuestSystem::OnQuestStarted(const Messages::QuestStarted& started) {
    Quest::Category* category = GetCategory(started.Category);
    if (!category) return;
    category->UpdateQuests(started.Quests);
    for (const auto& quest : started.Quests) {
        UpdateQuestTodoProceed(quest);
        QuestStarted.Raise(quest.Id);
        const auto* record = Yaml::QuestsYml::Get(quest.Id);
        if (record && !record->ChapterSubject.IsEmpty()) ChapterStarted.Raise(quest.Id);
    }
    UpdateNotification();
}

void QuestSystem::OnUpdateQuests(const std::string& key, const Messages::Quests* quests) {
    Quest::Category* category = GetCategory(key);
    if (!category) return;
    category->SetQuests(quests);
    if (quests) {
        for (const auto& quest : quests->Todos) UpdateQuestTodoProceed(quest);
    }
    UpdateNotification();
}

// Call this after any change to a category's state. The epic category does not light the badge, as
// VisibleCategories leaves it out. The badge is set before the event, so listeners that read it
// see the value they are given; the event is raised even when nothing changed.
void QuestSystem::UpdateNotification() {
    const auto visible = VisibleCategories();
    const bool on = std::ranges::any_of(visible, [](Quest::Category* category) { return category->HasNotification(); });
    Badge.SetOn(on);
    QuestNotificationUpdated.Raise(on);
}

// ---- Rewards ----

void QuestSystem::OnQuestRewardResults(const Messages::QuestRewardResults& results) {
    // The category takes the results first, because the chapter walk below reads the epic
    // category's quest list through GetChapterProgress.
    if (Quest::Category* category = GetCategory(results.Category)) category->SetQuestRewardResults(results);
    OnQuestScoreInfos(results.QuestScoreInfos);

    const Yaml::Chapter* chapter = results.Category == EpicCategory ? GetChatper(results.QuestId) : nullptr;
    // Only the last quest in a chapter's list can lead to a movie. The loop passes finished
    // chapters until it meets a movie chapter, and gives up at the first unfinished one. Say
    // chapter 1 has quests a and b, chapter 2 is a movie without quests: the reward for b ends
    // chapter 1, chapter 2 counts as progress 1, and its movie plays before FinishReward runs.
    if (chapter && !chapter->Quests.empty() && chapter->Quests.back() == results.QuestId) {
        for (const Yaml::Chapter* next = GetNextChatper(chapter); next && GetChapterProgress(*next) >= 1;
             next = GetNextChatper(next)) {
            if (next->GetKind() != Yaml::Chapter::Kind::Movie) continue;
            // The rewards wait for the movie; one that cannot play ends at once, so they always come.
            return PlayMovie(*next, {this, [this, results] { FinishReward(results, true); }});
        }
    }
    FinishReward(results, false);
}

// The warp is requested only when a movie came first. In that case the results are the callback's
// own copy, since the handler has long returned when the movie ends.
void QuestSystem::FinishReward(const Messages::QuestRewardResults& results, bool warp) {
    if (warp) Connections::Frontend().Send(Messages::RequestEpicWarp{});
    Rewarded.Raise(results);
    QuestFinished.Raise(results.QuestId);
}

void QuestSystem::OnQuestScoreInfos(const Messages::QuestScoreInfos& infos) {
    if (Quest::Category* category = GetCategory(infos.Category)) {
        // HasQuestScore only turns on here: a later empty list does not clear it, while
        // HasScoreReward is worked out afresh each time.
        if (!category->HasQuestScore) category->HasQuestScore = !infos.QuestScoreRewards.empty();
        category->HasScoreReward = std::ranges::any_of(infos.QuestScoreRewards, [](const auto& reward) {
            return reward.State == Shared::Quest::QuestScoreRewardState::Available;
        });
        UpdateNotification();
    }
    QuestScoreInfosUpdated.Raise(infos);
}

void QuestSystem::PlayMovie(const Yaml::Chapter& chapter, Callback<> finished) {
    const std::string address = chapter.GetMovieUrl(LocalizeSystem::Locale());
    if (address.empty()) return finished();
    // A chapter's movie may be watched again from the story screen, so its player keeps what it has made.
    FullScreenMovieGroupBase::Play(address, false, std::move(finished));
}

// ---- Chapters ----

const Yaml::Chapters* QuestSystem::EpicChapters() const {
    return EpicCategory ? Yaml::StoryYaml::Get(*EpicCategory) : nullptr;
}

const Yaml::Chapter* QuestSystem::GetChatper(const std::string& questId) const {
    const auto* chapters = EpicChapters();
    if (!chapters) return nullptr;
    const auto found = std::ranges::find_if(
        chapters->ChapterList, [&](const Yaml::Chapter& c) { return std::ranges::count(c.Quests, questId); });
    return found == chapters->ChapterList.end() ? nullptr : &*found;
}

const Yaml::Chapter* QuestSystem::GetNextChatper(const Yaml::Chapter* chapter) const {
    const auto* chapters = EpicChapters();
    if (!chapters || !chapter) return nullptr;
    const auto& list = chapters->ChapterList;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        // Chapters are matched by address, so the argument must point into this same list, as
        // GetChatper's result does; a copy finds nothing. Writing the bound as i + 1 keeps an
        // empty list from wrapping around.
        if (&list[i] == chapter) return &list[i + 1];
    }
    return nullptr;
}

// Quests missing from the epic list count as unfinished: of four quests, two finished, one open
// and one not listed give 0.5. All finished gives exactly 1, which the >= 1 test in
// OnQuestRewardResults relies on.
float QuestSystem::GetChapterProgress(const Yaml::Chapter& chapter) const {
    if (chapter.Quests.empty()) return 1;
    Quest::Category* epic = EpicCategory ? GetCategory(*EpicCategory) : nullptr;
    if (!epic) return 0;
    const auto& list = epic->GetQuestList();
    const auto finished = std::ranges::count_if(chapter.Quests, [&list](const std::string& id) {
        return std::ranges::any_of(list, [&id](const auto& quest) { return quest.Id == id && quest.Finished; });
    });
    return static_cast<float>(finished) / static_cast<float>(chapter.Quests.size());
}

Messages::QuestToDo QuestSystem::GetEpicQuest(const std::string& questId) const {
    Quest::Category* epic = EpicCategory ? GetCategory(*EpicCategory) : nullptr;
    if (!epic) return {};
    const auto& list = epic->GetQuestList();
    const auto found = std::ranges::find(list, questId, &Messages::QuestToDo::Id);
    return found == list.end() ? Messages::QuestToDo{} : *found;
}

// The index counts within one chapter, not across the story: for chapters [a, b] and [c, d], both
// b and d give 1. An unlisted quest ranks with the first ones.
int QuestSystem::GetOrder(const std::string& category, const std::string& questId) {
    const auto* chapters = Yaml::StoryYaml::Get(category);
    if (!chapters) return 0;
    for (const auto& chapter : chapters->ChapterList) {
        const auto found = std::ranges::find(chapter.Quests, questId);
        if (found != chapter.Quests.end()) return static_cast<int>(found - chapter.Quests.begin());
    }
    return 0;
}

// ---- The to-do list ----

void QuestSystem::UpdateQuestTodoProceed(const Messages::NotifyQuestProceed& proceed) {
    UpdateQuestTodoProceed(proceed.QuestId, proceed.Progress, proceed.GoalCount, proceed.Finished);
}

void QuestSystem::UpdateQuestTodoProceed(const Messages::QuestToDo& quest) {
    UpdateQuestTodoProceed(quest.Id, quest.Progress, quest.GoalCount, quest.Finished);
}

// Each category shows one card, and its quest is chosen anew only when the shown one is gone or an
// untracked quest reports. Say A is shown at 1/4 and B arrives at 2/5: 0.4 beats 0.25, so B's card
// replaces A's. When A later reaches 3/4 the card stays, because B is still tracked and A is not
// new.
void QuestSystem::UpdateQuestTodoProceed(const std::string& questId, int current, int goal, bool finished) {
    const auto* record = Yaml::QuestsYml::Get(questId);
    if (!record || !record->DisplayOnHud) return;

    auto tracker = std::ranges::find(_displayedQuestCategories, record->Category, &QuestProgressPerCategory::Category);
    // Inserting may move the vector's storage, so the iterator is taken from the result.
    if (tracker == _displayedQuestCategories.end())
        tracker = _displayedQuestCategories.insert(tracker, {.Category = record->Category});

    const bool isNew = !tracker->Progresses.contains(questId);
    tracker->Progresses[questId] = {.Current = current, .Goal = goal};
    // This must come before the erase below: UpdateToDo returns early once the tracker has lost
    // the target, and the card would miss its last progress and completion.
    if (tracker->Target == questId) UpdateToDo(*tracker);
    if (current >= goal || finished) tracker->Progresses.erase(questId);

    if (tracker->Target && tracker->Progresses.contains(*tracker->Target) && !isNew) return;

    const std::optional<std::string> previous = std::exchange(tracker->Target, std::nullopt);
    std::vector<std::pair<std::string, Progress>> entries(tracker->Progresses.begin(), tracker->Progresses.end());
    // Only a strictly greater ratio wins below, so this order settles ties: at 0/3 and 0/5 the
    // quest earlier in its chapter is shown.
    std::ranges::stable_sort(entries, {}, [&](const auto& entry) { return GetOrder(record->Category, entry.first); });
    float best = std::numeric_limits<float>::lowest();
    for (const auto& [id, progress] : entries) {
        // Entries still tracked have Current below Goal, so for counts from zero up the divisor is
        // not zero.
        const float ratio = static_cast<float>(progress.Current) / static_cast<float>(progress.Goal);
        if (ratio > best) {
            best = ratio;
            tracker->Target = id;
        }
    }
    // The same choice needs no new card: its progress was either passed on above or has not
    // changed.
    if (tracker->Target == previous) return;
    if (previous) {
        if (auto card = ToDoList().FindCollection(*previous)) ToDoList().Remove(card, false);
    }
    UpdateToDo(*tracker);
}

void QuestSystem::UpdateToDo(const QuestProgressPerCategory& tracker) {
    if (!tracker.Target) return;
    const auto progress = tracker.Progresses.find(*tracker.Target);
    const auto* record = Yaml::QuestsYml::Get(*tracker.Target);
    if (progress == tracker.Progresses.end() || !record) return;
    const std::string& id = *tracker.Target;

    // The quest id is the key of both the collection and the to-do inside it, so a repeated call
    // finds the card and updates it instead of adding a second one.
    if (auto card = ToDoList().FindCollection(id)) {
        PlayGuide::ToDoBase* item = card->FindToDo(id);
        if (!item) return ToDoList().Remove(card, false);
        item->CurrentProgress = progress->second.Current;
        item->TargetProgress = progress->second.Goal;
        if (progress->second.Current < progress->second.Goal)
            ToDoList().SetUpdated(*item, false);
        else
            ToDoList().CallComplete(id);
        return;
    }

    auto card = std::make_shared<PlayGuide::ToDoCollection>();
    card->SetKey(id);
    card->Title = record->Subject;
    card->Icon = record->Icon;
    const bool isSunset = record->Category == SunsetCategory;
    card->IconSize = isSunset ? 0 : CardIconSize;
    const Quest::Category* category = GetCategory(record->Category);
    // The public overloads can bring in a quest whose category is not held, so the season falls
    // back to empty text.
    card->Season = category ? category->Season : std::string();
    if (isSunset) card->SubIcon = "emblem_story_small";
    card->ToDoList.push_back(
        std::make_shared<PlayGuide::QuestTodo>(id, progress->second.Current, progress->second.Goal));
    ToDoList().Add(card, false);
}

std::string QuestSystem::DisplayedQuest(const std::string& category) const {
    const auto tracker = std::ranges::find(_displayedQuestCategories, category, &QuestProgressPerCategory::Category);
    return tracker != _displayedQuestCategories.end() && tracker->Target ? *tracker->Target : std::string();
}

} // namespace Tarvish::Logic
