// The map of another island that a chat pin names: fetched from the game server and shown at the pin, with the
// sharer's name on it. The pins of the player's own island open the world map instead.
#pragma once

#include "ui/framework/screens/UIBase.h"

#include <string>

namespace Tarvish {

class SharedMapContext;
class UILabel;
class WorldMapScaleInfo;
struct InputCommandMessage;

class SharedMapGroup : public UIBase {
    COMPONENT(SharedMapGroup, UIBase)

public:
    /// Loads that island's map and opens on the pin once it has come.
    void Open(const std::string& regionId, const std::string& regionName, const std::string& entityId, float tileX,
              float tileY);
    using UIBase::Open;
    SharedMapContext& Map() const { return *_sharedMapContext; }

protected:
    void OnAwake() override;

private:
    void OnOpened();
    void OnClosed();
    void OnZoom(const InputCommandMessage& message);
    void RefreshScale();

    Link<SharedMapContext> _sharedMapContext;
    Link<Node> _closeButton;
    Link<UILabel> _regionName;
    Link<WorldMapScaleInfo> _scaleInfo;
    /// The open pin's sharer and island; empty while closed.
    std::string _entityId;
    std::string _regionId;
};

} // namespace Tarvish
