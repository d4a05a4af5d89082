// The widgets that screens are stretched over, one for each anchor type, as insets of the interface's root.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/screens/AnchorType.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace Tarvish {

class UIWidget;

/// The screen manager adds it to the root; without it these functions do nothing.
class UIRootAnchor : public Component {
    COMPONENT(UIRootAnchor, Component)

public:
    static UIWidget* GetRootAnchor(AnchorType type);
    /// Sets the base insets. They take effect with the next refresh of the anchors.
    static void Reset(AnchorType type, int left, int bottom, int right, int top);
    /// Sets a feature's paddings, or removes those left empty. On each side the largest padding is added to the inset.
    static void Set(const std::string& key, AnchorType type, std::optional<int> left, std::optional<int> bottom,
                    std::optional<int> right, std::optional<int> top);
    static void UpdateAndResetRootAnchors();

private:
    struct Anchor {
        Ref<UIWidget> Widget;
        /// Left, bottom, right, top.
        std::array<int, 4> Values{};
        std::array<std::map<std::string, int>, 4> Padding;

        std::array<int, 4> Insets() const;
        void Apply() const;
    };

    static UIRootAnchor* Current();
    Anchor& GetAnchor(AnchorType type);

    std::map<AnchorType, Anchor> _anchors;
};

} // namespace Tarvish
