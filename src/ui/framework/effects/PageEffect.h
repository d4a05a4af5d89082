// Turns a page of a two-page spread under the pointer, as one lifts and folds the corner of a book's page.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/widgets/RectPlacement.h"

#include <array>

namespace Tarvish {

class UIPanel;
class UIWidget;

/// Its node carries a widget as large as the spread, and is the parent of the pages. The present pages stay where they
/// are; those of the next spread hang in two turning clip panels until End.
class PageEffect : public Component {
    COMPONENT(PageEffect, Component)

public:
    struct Spread {
        UIWidget* Left = nullptr;
        UIWidget* Right = nullptr;
    };

    /// `ratio` is where the page is held on its outer edge, from the bottom. With `leftToRight` the left page turns.
    static void Begin(Node& parent, Spread current, Spread next, float ratio, bool leftToRight);
    void Begin(Spread current, Spread next, float ratio, bool leftToRight);
    static void End(Node& parent);
    void End();

    /// Lays the fold out for a pointer at that point of this node's space.
    void Drag(Vector2 pointer);

private:
    struct MovedPage {
        Ref<UIPanel> Panel;
        Ref<Node> Holder;
        Ref<UIWidget> Page;
        Ref<Node> OriginParent;
        int OriginIndex = 0;
        RectPlacement OriginPlacement;

        void Take(UIWidget& page);
        void GiveBack();
    };

    struct Corner {
        Vector2 Lifted;
        /// Where it lies while the page is flat.
        Vector2 Resting;
        bool IsTop = false;
    };

    void OnAwake() override;
    void OnUpdate() override;

    void CreatePanels();
    Corner FindCornerPos(Vector2 pointer) const;

    Ref<UIWidget> _turningPage;
    /// The back of the turning page, and the page that it uncovers.
    std::array<MovedPage, 2> _moved;
    float _ratio = 0;
    bool _leftToRight = false;
};

} // namespace Tarvish
