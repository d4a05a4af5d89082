// Lays widgets out in lines and grids, draws grid backgrounds, and pools child widgets for a list of data.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Tarvish::UIUtility {

inline UIWidget* GetWidget(UIWidget* widget) {
    return widget;
}
inline UIWidget* GetWidget(const Node* node) {
    return node ? node->Get<UIWidget>() : nullptr;
}
inline UIWidget* GetWidget(Component* component) {
    return component ? GetWidget(component->GetNode()) : nullptr;
}

/// The widgets of any sequence of widgets, components or nodes.
struct WidgetList {
    WidgetList(std::initializer_list<UIWidget*> widgets) : Items(widgets) {}
    template <class Sequence>
    WidgetList(const Sequence& sequence) {
        for (const auto& item : sequence) Items.push_back(item ? GetWidget(&*item) : nullptr);
    }

    std::vector<UIWidget*> Items;
};

/// Puts the visible widgets one after another from `basePos`, centred across the line, and returns its length. A
/// `pivot` of 0.5 centres the line on that point and 1 ends it there. Unless `instant`, they glide to their places.
float WidgetsReposition(const WidgetList& widgets, Vector2 direction, Vector2 basePos, float margin = 0,
                        float pivot = 0, bool instant = true);
/// From the middle of the container's edge; the widgets are its children.
float WidgetsReposition(const WidgetList& widgets, const UIWidget& container, Vector2 direction, float margin = 0,
                        float pivot = 0, bool instant = true);
/// From where the first one is.
float WidgetsReposition(const WidgetList& widgets, Vector2 direction, float margin = 0, bool instant = true);

/// The items of a pool, from where its template is.
template <class T>
float Reposition(const ListObjectPool<T>& pool, Vector2 direction, float margin = 0) {
    const UIWidget* original = GetWidget(pool.BaseObject.Get());
    return original ? WidgetsReposition(pool, direction, GetPosition(*original, 0.5f - direction * 0.5f), margin) : 0;
}

/// Rows follow each other along Direction, and run downwards or to the right. Cells are scaled so that a full row
/// fills the breadth.
struct GridLayout {
    Vector2 Direction{0, -1};
    Vector2 BasePos;
    float Breadth = 0;
    Vector2 BaseNodeSize;
    /// Between the cells of a row, and between rows.
    float RowMargin = 0;
    float ColMargin = 0;
    /// Where a short last row sits: 0.5 centres it.
    float RowPivot = 0;
    /// The point of the whole grid that lies on BasePos, if not its starting corner.
    std::optional<Vector2> Pivot;
    bool Instant = true;
    /// Gives a separator for each gap between rows.
    ListObjectPool<>* Spliter = nullptr;
    /// The room along Direction that a whole cell must fit in, if any: a row then holds more cells, and smaller, where
    /// a full row of fewer would stand longer than that.
    std::optional<float> Length;
};

struct GridResult {
    Vector2 Size;
    int RowItemCount = 0;
    /// A scaled cell along its row, and along Direction.
    float RowSize = 0;
    float ColSize = 0;
};

GridResult WidgetsGridReposition(const WidgetList& nodes, const GridLayout& layout);

/// The inner lines are always drawn; an outer one when its flag is set.
struct Separators {
    ListObjectPool<UISprite>* List = nullptr;
    /// The thickness, if not the picture's own.
    std::optional<int> Size;
    bool Left = false;
    bool Right = false;
    bool Bottom = false;
    bool Top = false;
};

/// Covers an area with a tiled sprite, one copy for each cell.
void MakeGridBackground(Vector2 position, Vector2 pivot, Vector2 size, Vector2 gridSize, UISprite& sprite);
void MakeGridBackground(Vector2 position, Vector2 pivot, Vector2 size, Vector2 gridSize, const Separators& separators);

/// Makes `objects` hold, in order, one active copy of the template that `selectPrefab` picks for each datum, reusing
/// objects of the same class. An empty list first takes in those under the parent.
template <class T, class Data, class Select, class Initialize>
void DoPoolAsMethod(std::vector<Ref<T>>& objects, const std::vector<Data>& data, Node& parent, Select selectPrefab,
                    Initialize initialize) {
    if (objects.empty()) std::ranges::copy(parent.GetAllInChildren<T>(Inactive::Include), std::back_inserter(objects));
    for (std::size_t index = 0; index < data.size(); ++index) {
        const T* prefab = selectPrefab(data[index]);
        const auto sameClass = [&](const Ref<T>& object) { return &object->GetType() == &prefab->GetType(); };
        auto spare = std::find_if(objects.begin() + index, objects.end(), sameClass);
        if (spare == objects.end())
            spare = objects.emplace(spare, prefab->GetNode()->Clone(&parent)->template Get<T>());
        std::iter_swap(objects.begin() + index, spare);
        objects[index]->GetNode()->SetActive(true);
        initialize(*objects[index], data[index], static_cast<int>(index));
    }
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (index >= data.size()) objects[index]->GetNode()->SetActive(false);
        objects[index]->GetNode()->SetSiblingIndex(static_cast<int>(index));
    }
}

} // namespace Tarvish::UIUtility
