// One quest card of the quest screen: what to do, how far it has come, the time left, the reward, and its claim.
#pragma once

#include "engine/math/Color.h"
#include "net/messages/progression/Quests.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>

namespace Tarvish {

class ProgressBar;
class QuestItemWidget;
class RectLayoutComponent;
class SelectableButton;
class UILabel;
class UISprite;

class QuestNodeWidget : public UIWidget {
    COMPONENT(QuestNodeWidget, UIWidget)

public:
    static constexpr Color ProgressBlue = Color{59 / 255.f, 96 / 255.f, 123 / 255.f, 1};
    static constexpr Color ProgressGray = Color{93 / 255.f, 93 / 255.f, 93 / 255.f, 1};
    std::string QuestId;

    void Init();
    void Set(const Messages::QuestToDo& quest);
    bool IsReached() const { return _quest.Progress >= _quest.GoalCount; }
    Node* GetRecieveButtonTransform() const;
    bool IsWaitingForReward() const { return _isWaitRewardRequest; }
    SelectableButton& ReceiveButton() const { return *_receiveButton; }
    /// In a debug build a click with Left Control held moves the quest on by one, on the server.
    void OnClick();

private:
    void UpdateProgressAndLabel();
    void UpdateQuestRewards();
    void UpdateQuestTime();
    void UpdateNodeHeight();
    void OnClickReceiveButton();
    void EndWaiting();

    Link<RectLayoutComponent> _mainLayout;
    Link<RectLayoutComponent> _infoLayout;
    Link<UISprite> _fgSprite;
    Link<UILabel> _titleLabel;
    Link<UILabel> _subscriptionLabel;
    Link<UISprite> _iconSprite;
    Link<UILabel> _scoreLabel;
    Link<UILabel> _rewardLabel;
    Link<UILabel> _remainTimeLabel;
    Link<ProgressBar> _progress;
    Link<UILabel> _progressCountLabel;
    Link<SelectableButton> _receiveButton;
    Link<UIWidget> _itemRoot;
    Link<QuestItemWidget> _questItemBase;
    ListObjectPool<QuestItemWidget> _questItemPool;
    Messages::QuestToDo _quest;
    bool _isWaitRewardRequest = false;
    /// Counts the bindings, so that a time-out of an earlier one changes nothing.
    int _binding = 0;
    double _lastRemain = 0;
};

} // namespace Tarvish
