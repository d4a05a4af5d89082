// The full-screen card of a finished story chapter: the rewards its last quest brought, one result at a time.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "net/messages/progression/Quests.h"
#include "ui/screens/chapter/ChapterCardBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UILabel;
class UISprite;

class QuestFinishedEffect : public ChapterCardBase {
    COMPONENT(QuestFinishedEffect, ChapterCardBase)

public:
    static constexpr std::string_view HideKey = "QuestFinishedEffect";

    struct Item : ITimeSequenceItem {
        Messages::QuestRewardResults Value;
        Callback<> OnFinish;
    };

    void Set(const Messages::QuestRewardResults& results, Callback<> finished = {});
    std::optional<double> NextAt() const override { return _queue.NextAt(); }
    void Play() override;
    /// An interrupted card goes back to the head of the queue, so that it and later ones still play.
    void Stop() override;
    bool IsPlaying() const override { return _queue.Current.has_value(); }
    int QueuedCount() const { return static_cast<int>(_queue.Waiting.size()); }

private:
    void FillRewards(const Messages::RewardInfo* reward);
    void OnFinish();

    Link<TweenerPlayer> _tweeners;
    Link<UILabel> _titleLabel;
    Link<UILabel> _rewardTitleLabel;
    std::vector<Link<UISprite>> _iconSprites;
    ListObjectPool<> _rewardList;
    std::string _sound;
    std::optional<Vector3> _rewardContainerBase;
    ChapterCardQueue<Item> _queue;
};

} // namespace Tarvish
