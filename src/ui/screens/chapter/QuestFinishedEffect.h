// The full-screen card of a finished story chapter: the rewards its last quest brought, one result at a time.
#pragma once

#include "core/time/TimeSequencePlayer.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "net/messages/progression/Quests.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class TweenerPlayer;
class UIBase;
class UILabel;
class UISprite;

class QuestFinishedEffect : public Component, public ITimeSequencePlayer {
    COMPONENT(QuestFinishedEffect, Component)

public:
    static constexpr std::string_view HideKey = "QuestFinishedEffect";

    struct Item {
        double At = 0;
        Messages::QuestRewardResults Value;
        Callback<> OnFinish;
    };

    void Set(const Messages::QuestRewardResults& results, Callback<> finished = {});
    std::optional<double> NextAt() const override;
    void Play() override;
    /// An interrupted card goes back to the head of the queue, so that it and later ones still play.
    void Stop() override;
    bool IsPlaying() const override { return _current.has_value(); }
    int QueuedCount() const { return static_cast<int>(_arguments.size()); }

private:
    void FillRewards(const Messages::RewardInfo* reward);
    void OnShow();
    void OnStop();
    void OnFinish();
    UIBase* Parent();

    Link<TweenerPlayer> _tweeners;
    Link<UILabel> _titleLabel;
    Link<UILabel> _rewardTitleLabel;
    std::vector<Link<UISprite>> _iconSprites;
    ListObjectPool<> _rewardList;
    std::string _sound;
    std::optional<Vector3> _rewardContainerBase;
    /// Oldest first.
    std::vector<Item> _arguments;
    std::optional<Item> _current;
    Ref<UIBase> _parent;
};

} // namespace Tarvish
