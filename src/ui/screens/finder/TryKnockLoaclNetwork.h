// The menu's way to a friend's island: lists the hosts of the local network, takes an address by hand, and asks before
// leaving.
#pragma once

#include "engine/scene/Component.h"
#include "ui/screens/finder/IslandSearch.h"

#include <optional>
#include <string>

namespace Tarvish {

class GenericSelector;

/// One search. It has a node of its own, which goes when the list closes.
class TryKnockLoaclNetwork : public Component {
    COMPONENT(TryKnockLoaclNetwork, Component)

public:
    static void Start(const Endpoint& target = IslandSearch::Everyone());
    static void ShowConnectIpInput();
    static void ConfirmConnectTo(const std::string& ip);

private:
    void Begin(const Endpoint& target);
    void OnUpdate() override;
    void OnSelectItem(int index);
    void End();

    Ref<GenericSelector> _selector;
    std::optional<IslandSearch> _search;
};

} // namespace Tarvish
