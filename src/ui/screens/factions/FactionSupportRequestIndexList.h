// The strip of support levels above the carousel: a number for each level, dimmed and locked above the faction's own,
// the one in the middle lit as the strip moves.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/QScrollViewBase.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"

namespace Tarvish {
class UILabel;
class UISprite;
class UIWidget;
namespace Logic::Faction {
class Faction;
}
} // namespace Tarvish

namespace Tarvish::UI {

class FactionSupportRequestIndexNode : public Component {
    COMPONENT(FactionSupportRequestIndexNode, Component)

public:
    static constexpr float LockedAlpha = 0.5f;

    Event<FactionSupportRequestIndexNode&> Clicked;

    void Set(int level);
    int Level() const { return _level; }
    bool Locked() const { return _isLocked; }
    void SetLocked(bool locked);
    /// The selector's alpha and the number's colour, by the square of the ratio.
    void SetSelectRatio(float ratio);

protected:
    void OnAwake() override;

private:
    Link<UIWidget> _mainObject;
    Link<UIWidget> _selectorObject;
    Link<Node> _lockedObject;
    Link<UILabel> _indexLabel;
    int _level = 0;
    bool _isLocked = false;
};

class FactionSupportRequestIndexList : public QScrollViewBase {
    COMPONENT(FactionSupportRequestIndexList, QScrollViewBase)

public:
    Event<int> LevelSelected;

    void Set(const Logic::Faction::Faction& faction);
    void OnLateUpdate() override;
    /// The node's length along the strip, with the gap after it.
    float NodeSize() const;

    int GetNodeCount() override { return _nodes.Count(); }
    UIWidget* GetNode(int index) override;
    using Component::GetNode;

protected:
    float OnUpdateLayout(bool instant) override;

private:
    void Init();

    ListObjectPool<FactionSupportRequestIndexNode> _nodes;
    ListObjectPool<UISprite> _separators;
    Vector2 _baseNodeSize{0, 0};
    float _prevNodeOffset = -1;
    bool _isInit = false;
};

} // namespace Tarvish::UI
