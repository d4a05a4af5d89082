// The client's view of the quests that the game server keeps: categories, their quests, rewards and the story's
// chapters; it also shows one quest a category on the to-do list.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "logic/notification/ToggleNotification.h"
#include "logic/progression/quests/Category.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {
struct Chapter;
struct Chapters;
} // namespace Tarvish::Yaml

namespace Tarvish::Logic {

class QuestSystem : public GameSystem<QuestSystem> {
    COMPONENT(QuestSystem, GameSystem)

public:
    /// The menu level from which the story is offered.
    static constexpr int StoryLevel = 20;

    Event<const Messages::QuestRewardResults&> Rewarded;
    Event<const Messages::NotifyQuestProceed&> QuestProceeded;
    /// Whether any visible category needs a badge.
    Event<bool> QuestNotificationUpdated;
    /// The menu's badge: on while a visible category needs one.
    Notification::Toggle Badge{NotificationType::Important};
    Event<const Messages::QuestScoreInfos&> QuestScoreInfosUpdated;
    /// A started quest that opens a chapter.
    Event<const std::string&> ChapterStarted;
    Event<const std::string&> QuestCategoryChanged;
    Event<const std::string&> QuestStarted;
    Event<const std::string&> QuestFinished;

    /// The story's category; none when the server names none.
    std::optional<std::string> EpicCategory;

    /// Every category but the story's, in the order the server announced them.
    std::vector<Quest::Category*> VisibleCategories() const;
    Quest::Category* GetCategory(const std::string& key) const;

    void GetQuests(const std::string& category);
    /// `failed` is told of a refusal, or of no answer in time.
    void GetQuestScoreInfos(const std::string& category, Callback<> failed = {});
    void GetQuestState(const std::string& questId, Callback<void(Shared::Quest::QuestState)> callback);
    /// The outcome arrives as QuestRewardResults; `refused` hears a refusal.
    void RequestQuestReward(const std::string& questId, Callback<> refused = {});
    void RequestQuestScoreReward(const std::string& category, int score, Callback<> failed = {});

    // The story's chapters, from the chapters of the epic category.
    const Yaml::Chapter* GetChatper(const std::string& questId) const;
    const Yaml::Chapter* GetNextChatper(const Yaml::Chapter* chapter) const;
    /// The share of its quests that are finished; 1 for a chapter without quests.
    float GetChapterProgress(const Yaml::Chapter& chapter) const;
    /// An empty entry when the story's list has none of that id.
    Messages::QuestToDo GetEpicQuest(const std::string& questId) const;
    /// Its place within the first chapter of the category that lists it; 0 when none does.
    static int GetOrder(const std::string& category, const std::string& questId);
    /// Plays the chapter's movie full screen, then calls back; at once when it has no movie to play.
    static void PlayMovie(const Yaml::Chapter& chapter, Callback<> finished);

    void UpdateQuestTodoProceed(const Messages::NotifyQuestProceed& proceed);
    void UpdateQuestTodoProceed(const Messages::QuestToDo& quest);
    void UpdateQuestTodoProceed(const std::string& questId, int current, int goal, bool finished);
    void UpdateNotification();

    /// The quest shown for a category on the to-do list; empty for none.
    std::string DisplayedQuest(const std::string& category) const;

private:
    struct Progress {
        int Current = 0;
        int Goal = 0;
    };
    struct QuestProgressPerCategory {
        std::string Category;
        std::optional<std::string> Target;
        /// The unfinished quests of the category that the HUD shows.
        OrderedMap<std::string, Progress> Progresses;
    };

    void OnAwake() override;
    void OnQuestCategories(const Messages::QuestCategories& categories);
    void ApplyCategory(const Messages::QuestCategory& entry);
    void OnQuestCategoryChanged(Quest::Category& category);
    void OnNotifyQuestProceed(const Messages::NotifyQuestProceed& proceed);
    void OnQuestStarted(const Messages::QuestStarted& started);
    void OnUpdateQuests(const std::string& category, const Messages::Quests* quests);
    void OnQuestRewardResults(const Messages::QuestRewardResults& results);
    void OnQuestScoreInfos(const Messages::QuestScoreInfos& infos);
    void FinishReward(const Messages::QuestRewardResults& results, bool warp);
    void UpdateToDo(const QuestProgressPerCategory& tracker);
    const Yaml::Chapters* EpicChapters() const;

    OrderedMap<std::string, std::unique_ptr<Quest::Category>> _questCategories;
    std::vector<QuestProgressPerCategory> _displayedQuestCategories;
};

} // namespace Tarvish::Logic
