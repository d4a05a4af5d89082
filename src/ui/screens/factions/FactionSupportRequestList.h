// The chosen faction on the support page: its name, the list's refresh countdown, grade, points and event period, the
// item its exchanges take, and the carousel of levels, whose strip of numbers and pages move together.
#pragma once

#include "core/shared/Faction.h"
#include "engine/scene/Component.h"

namespace Tarvish {
class ItemIconWidget;
class UILabel;
class UISprite;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::UI {

class FactionSupportRequestIndexList;
class FactionSupportRequestNodeList;

class FactionSupportRequestList : public Component {
    COMPONENT(FactionSupportRequestList, Component)

public:
    static constexpr int HeaderGap = 20;
    static constexpr int TooltipWidth = 350;

    void Set(Shared::Faction::FactionType type);
    void Refresh();
    Node* GetRequestAvailableButtonTransform();
    Shared::Faction::FactionType ShownFaction() const { return _type; }

    /// Past either end the pages move a tenth as far as the strip.
    static float PagePosition(float p, int pages);

protected:
    void OnLateUpdate() override;

private:
    void Init();
    void RefreshRequiredItem();
    void LayoutHeader(bool period);
    void ShowWarningTooltip();
    void MoveTo(float page);
    void OnLevelSelected(int level);

    Link<UILabel> _factionTitleLabel;
    Link<UILabel> _gradeTextLabel;
    Link<UILabel> _pointsLabel;
    Link<UIWidget> _labelSeparator1;
    Link<UILabel> _periodLabel;
    Link<UIWidget> _labelSeparator2;
    Link<UISprite> _gaugeUpperSprite;
    Link<UIWidget> _requiredItemWidget;
    Link<ItemIconWidget> _requiredItemIcon;
    Link<FactionSupportRequestIndexList> _indexList;
    Link<FactionSupportRequestNodeList> _nodeList;
    Link<UIWidget> _nextArrow;
    Link<UIWidget> _prevArrow;
    float _prevNodeOffset = -1;
    int _resetIndex = -1;
    Shared::Faction::FactionType _type = Shared::Faction::FactionType::Invalid;
    bool _isInit = false;
};

} // namespace Tarvish::UI
