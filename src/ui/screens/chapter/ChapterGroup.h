// Full-screen title cards over whatever is open: a new chapter of the guide, the end of a mission or of a match. It is
// made when first wanted; a hook beside it makes it for a chapter of the guide.
#pragma once

#include "core/time/TimeSequencePlayer.h"
#include "engine/base/Callback.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

class ChapterEffect;
class QuestFinishedEffect;

namespace Messages {
struct QuestRewardResults;
}

namespace Logic::PlayGuide {
class GuideEvent;
}

/// Cards of every kind play one at a time, in the order they were asked for, and only while the screen shows.
class ChapterGroup : public UIBase {
    COMPONENT(ChapterGroup, UIBase)

public:
    /// Kinds: 0 chapter titles, 1 a mission's end, 2 a match's end; past the last, the last.
    void Show(std::string title, std::string subtitle, int index, Callback<> finished = {});
    /// The rewards of a story chapter's last quest.
    void ShowQuestFinished(const Messages::QuestRewardResults& results);
    /// A card is on show.
    bool IsPlaying() const { return _timeSequencePlayer.IsPlaying(); }
    /// The title card of a guide's event that begins a chapter.
    void PlayGuideSystem_EventChanged(const std::shared_ptr<Logic::PlayGuide::GuideEvent>& previous,
                                      const std::shared_ptr<Logic::PlayGuide::GuideEvent>& current);
    /// The title card of a quest that opens a story chapter: its chapter's name over its description.
    void OnChapterStarted(const std::string& questId);

private:
    void OnStart() override;
    void OnUpdate() override;
    void ProcessQueue();
    void OnVisibleChanged(bool visible);

    std::vector<Ref<ChapterEffect>> _chapterEffects;
    Ref<QuestFinishedEffect> _questFinishedEffect;
    TimeSequencePlayer _timeSequencePlayer;
};

} // namespace Tarvish
