// The HUD panel of the warp accelerator that the player takes part in: the phase ring and its timer, the waves and
// the animals left, the intermission's countdown, timed notices and sounds, the big effects of each change, a widget
// over each running accelerator, and markers on the guards that the event sends.
#pragma once

#include "ui/screens/warpaccelerator/WarpAcceleratorPanel.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class AnimalBehavior;
class TweenerPlayer;
class UILabel;
class UISprite;
class WarpAcceleratorOverWidget;

class WarpAcceleratorInfoWidget : public WarpAcceleratorPanel {
    COMPONENT(WarpAcceleratorInfoWidget, WarpAcceleratorPanel)

public:
    static constexpr const char* MsgKey = "WarpAccelerator";

    struct Message {
        /// Engine seconds at which it is due.
        double At = 0;
        std::string Text;
        std::string Sound;
    };

    void Set(std::optional<Messages::WarpAccelerator> accelerator);
    const std::vector<Message>& Messages() const { return _messages; }

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnUpdateWarpAccelerators();
    void Refresh();
    void Clear();
    void SetRemainAnimalCount(std::optional<int> count);
    void ProcessMessageQueue();
    void RefreshOverInfoWidgets();
    void OnAppearAnimal(AnimalBehavior* animal);
    void QueueAt(double serverTime, std::string text, std::string sound = {});
    void ShowTimeAlert(bool alert, Color alertColor);

    Link<Node> _overInfoWidget;
    Link<TweenerPlayer> _timeAlertObjects;
    Link<UILabel> _phaseTimerLabel;
    Link<UILabel> _remainAnimalLabel;
    Link<UISprite> _minimapBorder;
    Link<UILabel> _waitTimerLabel;

    std::vector<Message> _messages;
    std::optional<Messages::WarpAccelerator> _prev;
    std::optional<Messages::WarpAccelerator> _accelerator;
    std::optional<int> _lastStretch;
    ListObjectPool<WarpAcceleratorOverWidget> _overInfoWidgets;
};

} // namespace Tarvish
