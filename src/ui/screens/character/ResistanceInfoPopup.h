// The player's climate resistances: for each climate the body resistance it trains, its level, the experience towards
// the next, and the share of experience gained now; the climate of the island underfoot is highlighted.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Region.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class KeyValueLabel;
class UILabel;
class UISprite;
class UIWidget;

class ResistanceInfo : public Component {
    COMPONENT(ResistanceInfo, Component)

public:
    void Set(Shared::Region::Biome climate, const std::string& name, const std::string& icon, int level, int current,
             int needed, float rate, bool highlighted);

private:
    Link<KeyValueLabel> _labels;
    Link<UISprite> _weatherIcon;
    Link<Node> _iconHightlight;
    Link<Node> _backgroundHighlight;
    Link<UISprite> _progressBar;
    Link<UILabel> _progressLabel;
};

class ResistanceInfoPopup : public TooltipBase {
    COMPONENT(ResistanceInfoPopup, TooltipBase)

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FillData() override;
    void UpdateLayout() override;
    /// Whether the server has said when the day's cap of the resistance's experience resets.
    static bool HasCapTime(Shared::Ability::Derived resistance);
    void ShowCapTooltip(Shared::Ability::Derived resistance);
    /// From the header's right edge to the safe area's, in the interface's units.
    float RoomRightOfHeader() const;

    Link<ResistanceInfo> _baseNode;
    Link<UIWidget> _header;
    Link<Node> _infoButton;
    Link<UIWidget> _items;
    ListObjectPool<ResistanceInfo> _itemPool;
};

} // namespace Tarvish
