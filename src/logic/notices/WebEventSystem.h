// The online service's event page: its address from the gateway, and opening it with the player's account, so that
// the page knows who takes part.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

#include <optional>
#include <string>

namespace Tarvish {

class WebEventSystem : public GameSystem<WebEventSystem> {
    COMPONENT(WebEventSystem, GameSystem)

public:
    using Events = OrderedMap<std::string, std::string>;

    /// The event page's address has been asked for again.
    Event<> Updated;

    /// An event page is known, and the service lets it show.
    bool HasEvent() const;
    void RequestEvents();
    /// The first event's page; none without events.
    void UpdateEvents(const std::optional<Events>& events);
    /// Opens the page in the web view.
    void Show() const;
    /// The page's address with the player's parameters. The login token goes only to the gateway's own host.
    std::string EventAddress() const;

protected:
    void OnAwake() override;

private:
    std::string _url;
};

} // namespace Tarvish
