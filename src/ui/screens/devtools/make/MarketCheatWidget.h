// The market page of the making screen: the products that the server knows, and how long the chosen one stays on
// the market from now, in days, hours, minutes and seconds.
#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class QGridScrollView;
class QScrollView;
class SelectableButton;
class UILabel;

class MarketCheatWidget : public Component {
    COMPONENT(MarketCheatWidget, Component)

public:
    using Product = std::pair<std::string, std::string>;

    /// The server's list: a line a product, its id and its name after a field that is not read; none when a line
    /// falls short, which spoils the whole answer.
    static std::optional<std::vector<Product>> ParseProducts(const std::string& text);
    void UpdateProducts(const std::vector<Product>& products);
    void ApplyOption();
    /// The chosen validity, in seconds.
    int ChosenSeconds() const;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void AddTimeOption(const std::string& description, int end);
    void OnSelectProduct();

    Link<QGridScrollView> _productScrollView;
    Link<QScrollView> _optionScrollView;
    Link<UILabel> _title;
    Link<SelectableButton> _applyButton;
    int _targetIndex = -1;
};

} // namespace Tarvish
