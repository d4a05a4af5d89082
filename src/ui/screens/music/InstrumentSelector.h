// A strip of the instruments' icons: the one in use is marked, and picking another reports it. The owner answers a
// pick with Set.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class QScrollView;

class InstrumentSelector : public Component {
    COMPONENT(InstrumentSelector, Component)

public:
    Event<std::string> InstrumentChanged;
    std::string Instrument;

    void Set(const std::string& id);
    void SetInstrument(const std::string& id);

private:
    void Init();
    void OnClickNode(Node* node);

    Link<QScrollView> _scrollView;
    bool _isInit = false;
};

} // namespace Tarvish
