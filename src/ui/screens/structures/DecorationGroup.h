// Markers in the interface that follow things in the world: each is a copy of a template under this screen, moved
// every frame to where its object shows on the screen.
#pragma once

#include "engine/math/Vector.h"
#include "ui/framework/screens/UIBase.h"

#include <string_view>
#include <vector>

namespace Tarvish {

class DecorationGroup : public UIBase {
    COMPONENT(DecorationGroup, UIBase)

public:
    struct Option {
        /// Added in the interface's units.
        Vector3 UIOffset{};
        /// Added to the object's position in the world before it is turned into the interface's.
        Vector3 WorldOffset{};
    };

    /// The marker, a copy of the template, following `parent`.
    Node* Register(Node* parent, std::string_view markerTemplate, Option option);
    void Stop(Node* marker);
    int Count() const { return static_cast<int>(_items.size()); }

private:
    struct Item {
        Ref<Node> Parent;
        Ref<Node> Decoration;
        Option Option;
    };

    void OnLateUpdate() override;

    std::vector<Item> _items;
};

} // namespace Tarvish
