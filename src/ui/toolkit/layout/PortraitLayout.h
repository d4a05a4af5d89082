// Holds what differs in portrait about a node's rect and about which of its children show, and swaps it on turning.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/RectPlacement.h"

#include <optional>
#include <vector>

namespace Tarvish {

/// Templates get one from the portrait-… attributes of a node.
class PortraitLayout : public Component {
    COMPONENT(PortraitLayout, Component)

public:
    /// Says whether a node is laid out for portrait, for a client in which not all of the screen is. By default the
    /// root decides.
    static inline Callback<bool(const Node&)> IsPortrait;

    /// The placement of the layout that is not in use.
    std::optional<RectPlacement> Other;
    std::vector<Ref<Node>> OnlyPortrait;
    std::vector<Ref<Node>> OnlyLandscape;

    void Refresh();
    /// Gives every node under `root`, shown or not, the placement of the current orientation now, so that what lays
    /// them out before they first show is not undone when they do.
    static void Settle(Node& root);
    /// Whether the node's parent keeps it hidden in the orientation in use, so that code that shows it must not.
    static bool KeepsHidden(const Node& node);

private:
    void OnAwake() override;
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }

    bool _isPortrait = false;
    bool _childrenSwitched = false;
};

} // namespace Tarvish
