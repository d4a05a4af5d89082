// Where a screen shows one item, one item prototype at a level, or one pet: it makes the information panel from its
// template, scales it to the room it is given, and shows a placeholder while nothing is shown.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tarvish {

class ItemData;
class ItemInfoWidget;
class UIWidget;

namespace Messages {
struct Pet;
}

class ItemInfoContainer : public Component {
    COMPONENT(ItemInfoContainer, Component)

public:
    void Init();
    /// The warning goes under the header; empty names what the item may not be used for, if anything.
    void Show(std::shared_ptr<const ItemData> item, const std::string& warning);
    /// Asks for the prototype at that level and shows it when it comes; asking again while it loads does nothing. When
    /// none comes, the placeholder for that takes the panel's place, and asking again asks anew.
    void Show(const std::string& prototypeId, int level);
    void Show(const Messages::Pet& pet, const std::string& warning);
    /// Shows the placeholder for nothing chosen.
    void Hide();
    /// None while a pet is shown.
    std::shared_ptr<const ItemData> Item() const;
    ItemInfoWidget* Panel() const { return _infoWidget.Get(); }

private:
    void OnWidgetChange();
    void ShowUnread();

    TemplateRef _itemInfoBase;
    Ref<Node> _noSelectWidget;
    /// In place of the placeholder when the gateway refused the prototype or did not send it in time.
    Ref<Node> _unreadWidget;
    int _bottomMargin = 0;
    bool _enableCraftLink = true;
    Color _infoBgColor = Colors::Clear;
    Color _detailBgColor = Colors::Clear;
    bool _bgBlur = false;
    Ref<ItemInfoWidget> _infoWidget;
    bool _isInit = false;
    Ref<UIWidget> _cachedWidget;
    Vector2 _widgetSize{-1, -1};
    std::optional<std::pair<std::string, int>> _asyncLoadingPrototypeData;
};

} // namespace Tarvish
