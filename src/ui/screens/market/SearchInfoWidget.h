// The strip over the market's results that shows each criterion of the search as a chip; a tap on one takes that
// criterion out and searches again.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class QScrollView;

namespace Logic::Market {
class SearchOption;
}

class SearchInfoWidget : public Component {
    COMPONENT(SearchInfoWidget, Component)

public:
    Event<> SearchClicked;

    void Init() { _isInit = true; }
    void Set(Logic::Market::SearchOption* option);
    /// The chips' texts, in order.
    std::vector<std::string> Texts() const { return _texts; }

protected:
    void OnEnable() override;

private:
    Link<QScrollView> _scrollView;
    std::vector<std::string> _texts;
    bool _isInit = false;
};

} // namespace Tarvish
