// The quest score bar: the category's total score, its thresholds in a sliding window, and claiming their rewards.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/progression/Quests.h"
#include "ui/framework/screens/IUIInitializable.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class AnimationWidget;
class GlitteringDots;
class ItemIconTex;
class ProgressBar;
class QuestGroup;
class Selectable;
class UILabel;
class UIScrollView;
class UISprite;

/// One threshold of the bar, with its reward and whether it waits, is taken or is out of reach.
class QuestBottomRewardWidget : public Component {
    COMPONENT(QuestBottomRewardWidget, Component)

public:
    /// The clicked node, the category and the threshold.
    std::function<void(Node*, const std::string&, int)> QuestRewardRequested;

    void SetData(const std::string& category, const Messages::QuestScoreReward& entry, bool isGood, bool isHide,
                 bool immediate);
    void SetState(Shared::Quest::QuestScoreRewardState state, bool immediate);
    void PlayAnim(bool isHide, bool immediate);
    void AddButtonEffect(bool on);
    void OnClick();
    UIWidget& Widget() const { return *_widget; }
    const Messages::QuestScoreReward& Entry() const { return _scoreReward; }
    Selectable& Button() const { return *_button; }

private:
    void OnAwake() override;
    void MakeButtonEffect();

    Link<UIWidget> _widget;
    Link<UILabel> _targetScoreLabel;
    Link<UIWidget> _buttonRoot;
    Link<Selectable> _button;
    Link<ItemIconTex> _iconTexture;
    Link<UILabel> _countLabel;
    Link<UILabel> _supLabel;
    Link<UISprite> _checkedSprite;
    Link<UISprite> _frameSprite;
    Link<UISprite> _arrowSprite;
    Link<Node> _notification;
    Ref<GlitteringDots> _glitteringEffect;
    Link<Node> _goodEffect;
    /// The glow over an available reward; none until one first is.
    Ref<UIWidget> _effectObject;
    Messages::QuestScoreReward _scoreReward;
    std::string _category;
    float _defaultScoreX = 0;
    float _defaultButtonX = 0;
    /// The first reward entry: its item, or its text.
    std::optional<std::pair<std::string, int>> _item;
    std::string _title;
    std::string _subText;
    std::string _icon;
};

class QuestBottomWidget : public Component, public IUIInitializable {
    COMPONENT(QuestBottomWidget, Component)

public:
    static constexpr float TweenTime = 1.0f;
    static constexpr int MaxShowRewardCount = 5;
    static constexpr int MinShowRewardCount = 2;

    void Init() override;
    void BeginLoading();
    void EndLoading();
    void UpdateScoreInfo(const Messages::QuestScoreInfos& infos);
    void QuestRewardRequested(Node* clicked, const std::string& category, int score);
    void LockInteraction() { _interactionLock = true; }
    void UnlockInteraction() { _interactionLock = false; }
    bool IsInteractionLocked() const { return _interactionLock; }
    const ListObjectPool<QuestBottomRewardWidget>& Markers() const { return _rewardItemPool; }
    /// The indices of `_scoreRewards` in view, first and last.
    std::pair<int, int> Window() const;
    /// In a debug build a click with Left Control held adds ten points to the category, and shows them.
    void OnClick();

private:
    void OnStart() override;
    void ShowRewardAlarm(const Messages::QuestScoreReward& entry) const;
    void PlayScrollAnim(bool immediate);
    float LabelRatio() const;
    void EndClaimWait();

    Link<UIWidget> _contents;
    Link<UIScrollView> _scrollView;
    Link<Node> _moveTransform;
    Link<AnimationWidget> _loadingIcon;
    Link<UILabel> _descriptionLabel;
    Link<UILabel> _totalScoreLabel;
    Link<ProgressBar> _progress;
    Link<QuestBottomRewardWidget> _rewardBase;
    ListObjectPool<QuestBottomRewardWidget> _rewardItemPool;
    std::vector<Messages::QuestScoreReward> _scoreRewards;
    Messages::QuestScoreInfos _scoreInfos;
    bool _interactionLock = false;
    int _currentlyReceivedIndex = -1;
    /// Counts the claims, so that the failure of an earlier one changes nothing.
    int _claims = 0;
    Ref<Node> _claimed;
    Ref<QuestGroup> _parent;
};

} // namespace Tarvish
