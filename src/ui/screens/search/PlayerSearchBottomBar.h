// The bar under the player search: the players picked so far as a strip of portraits, how many of how many, and the
// button that confirms them.
#pragma once

#include "engine/base/Event.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include <string>
#include <vector>

namespace Tarvish {

class QInfiniteScrollView;
class SelectableButton;
class UILabel;
class UITexture;

/// One picked player in the strip; a tap puts them back.
class PlayerSearchSelectedWidget : public Component {
    COMPONENT(PlayerSearchSelectedWidget, Component)

public:
    Event<const std::string&> Canceled;

    void Set(const std::string& entityId);
    const std::string& GetEntityId() const { return _entityId; }

protected:
    void OnStart() override;

private:
    Link<UITexture> _portraitTexture;
    Link<UILabel> _nameLabel;
    std::string _entityId;
};

class PlayerSearchBottomBar : public Component {
    COMPONENT(PlayerSearchBottomBar, Component)

public:
    Event<> Confirmed;
    Event<const std::string&> SelectionCanceled;

    void Init();
    void EnableSelectedView(bool enabled);
    void SetDescription(const std::string& text);
    void SetMaxCount(int maxCount) { _maxCount = maxCount; }
    void SetConfirmButton(const std::string& text, bool disabled);
    void SetPlayers(const std::vector<std::string>& entityIds);

private:
    Link<SelectableButton> _confirm;
    Link<UILabel> _description;
    Link<Node> _selectedView;
    Link<QInfiniteScrollView> _scrollView;
    VirtualScrollView::View<std::string, PlayerSearchSelectedWidget>* _view = nullptr;
    int _maxCount = 0;
};

} // namespace Tarvish
