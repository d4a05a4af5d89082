// The information block of an estate page: the island it lies on, where, how long it holds, and its rows of upkeep,
// deposit and size.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "net/messages/estates/Estate.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <string>

namespace Tarvish {

class KeyValueLabel;
class UILabel;
class UISpriteLabel;

class EstateInfoWidget : public Component {
    COMPONENT(EstateInfoWidget, Component)

public:
    void Set(const Messages::EstateLicense& license, int largestSize,
             const std::optional<Messages::EntityTile>& warpholeTile);

    /// The validity timer; `nextDelay` is 0 when it need not be asked again.
    static void GetTimerText(const Messages::EstateLicense& license, std::string& text, Color& color, float& nextDelay);
    /// A time left as the estate widgets word it (two units, down to minutes), and when that text next changes.
    static std::string FormatRemaining(double seconds, float& nextDelay);
    /// What is left of the deposit at the upkeep of a day, never below 0.
    static std::int64_t DepositLeft(const Messages::EstateLicense& license, std::int64_t dailyCost, double now);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void FillRows(int largestSize, const std::optional<Messages::EntityTile>& warpholeTile);
    void UpdateTimer();
    void OnRegion(const Messages::Region& region);

    Link<Node> _titleObject;
    Link<UISpriteLabel> _titleLabel;
    Link<Node> _emblemSprite;
    Link<Node> _privateIsland;
    Link<UILabel> _nameLabel;
    Link<UILabel> _posLabel;
    Link<UILabel> _levelLabel;
    Link<UISpriteLabel> _periodLabel;
    Link<UISpriteLabel> _helperLabel;
    ListObjectPool<KeyValueLabel> _bottomLabelPool;

    Messages::EstateLicense _license;
    std::int64_t _extendCost = 0;
    std::int64_t _costValue = -1;
    std::string _costValueText;
    float _timerUpdateAt = 0;
};

} // namespace Tarvish
