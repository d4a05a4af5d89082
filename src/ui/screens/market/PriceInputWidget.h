// The asking price of the sell form, in T-stones: a tap on it opens the keypad, a button clears it, and a pulse urges
// the player to set one while an item waits for it. The listing fee's rate stands beside it.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Tarvish {

class Selectable;
class SelectableWidget;
class TweenerPlayer;
class UILabel;
class UISpriteLabel;

class PriceInputWidget : public Component {
    COMPONENT(PriceInputWidget, Component)

public:
    /// The largest price the keypad takes.
    static constexpr std::int64_t MaxPrice = 999'999'999'999;

    Event<> PriceChanged;

    void Init();
    std::int64_t GetPrice() const { return _price; }
    void SetPrice(std::int64_t price);
    void ClearPrice() { SetPrice(0); }
    /// Starts the pulse from its beginning when it is off, or stops it; a running pulse goes on.
    void InsertAlarm(bool on);

private:
    void OpenPriceEntry();
    void ShowPrice();

    Link<Selectable> _priceContainer;
    Link<UILabel> _priceInput;
    Link<SelectableWidget> _clearBtn;
    Link<UISpriteLabel> _taxTooltipLabel;
    Link<TweenerPlayer> _insertAlarm;
    std::int64_t _price = 0;
    bool _isInit = false;
};

} // namespace Tarvish
