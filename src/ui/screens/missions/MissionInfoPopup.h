// The details of one mission: who gives it, its title and text, its time limit, its reward, and the button that
// starts or stops it.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/shop/Rewards.h"
#include "ui/framework/popups/TooltipBase.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

namespace Tarvish {

namespace Messages {
struct Mission;
}

class SelectableButton;
class UILabel;
class UISprite;
class UIWidget;

class MissionInfoPopup : public TooltipBase {
    COMPONENT(MissionInfoPopup, TooltipBase)

public:
    // The popup's own copy of a mission, with the faction already turned into text. It can also be
    // filled by hand, without a message.
    struct Data {
        std::string Id;
        std::string ClientName;
        std::string Subject;
        std::string Description;
        // In server time, in seconds. Empty means the time limit is shown but does not run.
        std::optional<double> StartedAt;
        // In seconds; empty hides the timer.
        std::optional<int> TimeLimit;
        std::optional<Messages::RewardInfo> Reward;

        Data() = default;
        explicit Data(const Messages::Mission& mission);
    };

    static constexpr std::string_view BlurKey = "MissionInfoPopup";
    // An upper bound: a narrower screen gives its own width less 50.
    static constexpr int SeperatorWidth = 850;
    static constexpr int Gap = 100;
    // Also an upper bound, with 150 taken off the screen's width.
    static constexpr int DescriptionWidth = 750;

    /// Raised whenever the popup hides.
    Event<> Closed;

    // isCancel chooses between stopping and starting, and counts only when isAcceptable is true;
    // otherwise there is no button.
    void Show(const Data& mission, bool isAcceptable, bool isCancel);
    SelectableButton* ConfirmButton() const { return _confirmButton.Get(); }
    // Still the last mission shown after the popup has hidden.
    const Data& Mission() const { return _mission; }
    bool DragLock() const override { return true; }

protected:
    void OnAwake() override;
    void OnVisibleUpdate() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override;
    ShortcutButton GetConfirmButton() const override { return {.Button = _confirmButton.Get(), .ShowShortcut = true}; }

private:
    void Accept();
    void Cancel();
    void RefreshTimer();

    Link<Node> _container;
    Link<UILabel> _titleLabel;
    Link<UILabel> _missionLabel;
    Link<UILabel> _timerLabel;
    Link<UILabel> _descriptionLabel;
    Link<UILabel> _rewardLabel;
    Link<UISprite> _separatorTop;
    Link<UISprite> _separatorBottom;
    Link<SelectableButton> _confirmButton;
    Link<UIWidget> _cancelButton;

    Data _mission;
    // Empty when the mission shown offers no button, so it is tested before each call.
    Callback<> _confirmAction;
    // Compared with Time::Now(); the largest float means that no refresh is due.
    float _nextTimerUpdateAt = std::numeric_limits<float>::max();
    // Set by the first Show, once the cancel button has its handler.
    bool _isInit = false;
};

} // namespace Tarvish
