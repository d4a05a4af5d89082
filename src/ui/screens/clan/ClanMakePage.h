// Founding a tribe: one button for each currency in which the server takes the founding cost; the button asks for the
// name and confirms. An amount that the wallet cannot pay is marked, and its button says what is missing. Costs that
// the server does not give leave one button without a price, which asks for them again. The page places its text,
// feature icons and buttons again whenever the screen changes size.
#pragma once

#include "core/shared/Economy.h"
#include "ui/screens/clan/ClanMenuPage.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/Box2.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Tarvish {
class SelectableButton;
class UILabel;
class UIWidget;
} // namespace Tarvish

namespace Tarvish::Messages {
struct Costs;
}

namespace Tarvish::UI {

class ClanMakePage : public ClanMenuPage {
    COMPONENT(ClanMakePage, ClanMenuPage)

public:
    using Cost = std::pair<Shared::Economy::Currency, std::int64_t>;

    const std::vector<Cost>& Costs() const { return _costs; }
    /// As a press of the founding button of that index.
    void Found(int index);
    /// The founding costs that the server asks, by currency.
    void SetCosts(const Messages::Costs& costs);

protected:
    void UpdateLayout() override;

private:
    void OnAwake() override;
    void OnEnable() override;
    void AskCosts();
    void OnCostsFailed();
    void ShowButtons();
    void PlaceButtons();
    /// The emblem, the heading and the text, stacked: how tall they are together.
    float StackIntro(bool portrait, float width);
    static void PlaceAt(Node& node, const Box2& page, Vector2 topLeft);

    /// Above the heading and the text, which are what the page says of tribes.
    Link<Node> _emblem;
    Link<UILabel> _heading;
    /// The text above the feature icons.
    Link<UILabel> _label;
    std::vector<Link<UIWidget>> _iconWidgets;
    /// One before each icon that is not first in its row.
    ListObjectPool<> _iconSeperator;
    /// The row that holds the founding buttons.
    Link<UIWidget> _buttonRow;
    bool _buttonsCentred = true;
    Vector2 _laidOutSize{};
    /// One a currency, in the order of the costs; the first is the template's own.
    ListObjectPool<SelectableButton> _buttons;
    int _buttonWidth = 0;
    bool _validCostData = false;
    bool _costsFailed = false;
    std::vector<Cost> _costs;
};

} // namespace Tarvish::UI
