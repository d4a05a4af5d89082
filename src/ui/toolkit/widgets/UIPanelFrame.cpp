// The list of panels, and the step that gets all of them ready to be drawn: layout, geometry, batches, queues.
#include "engine/base/Guarded.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/widgets/UIDrawCall.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "ui/toolkit/widgets/WidgetOrder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tarvish {
namespace {

// A change listener may resize widgets that the walk has passed; more rounds than this wait for the next frame.
constexpr int MaxLayoutRounds = 4;
/// How many batches a widget of a panel that batches by texture may be drawn before, which bounds the search.
constexpr std::size_t BatchesPassedOver = 16;

// Panels holds the enabled panels. Whatever may change their order only clears Sorted, and List()
// sorts them when it is next read.
struct Registry {
    std::vector<UIPanel*> Panels;
    bool Sorted = true;
    bool Updating = false;
    float PixelDensity = 1;
};

Registry& Panels() {
    static Registry registry;
    return registry;
}

// Listeners may enable and disable panels during a walk.
std::vector<Ref<UIPanel>> Snapshot() {
    return {UIPanel::List().begin(), UIPanel::List().end()};
}

// A listener called earlier in a walk may have disabled or destroyed a panel that the snapshot
// still lists.
bool IsLive(const Ref<UIPanel>& panel) {
    return panel && panel->IsActiveAndEnabled();
}

} // namespace

const std::vector<UIPanel*>& UIPanel::List() {
    Registry& registry = Panels();
    if (!std::exchange(registry.Sorted, true)) {
        std::ranges::stable_sort(registry.Panels, [](const UIPanel* first, const UIPanel* second) {
            if (first->GetDepth() != second->GetDepth()) return first->GetDepth() < second->GetDepth();
            return NodeSpace::Precedes(*first->GetNode(), *second->GetNode());
        });
    }
    return registry.Panels;
}

void UIPanel::SetDepth(int depth) {
    // Setting 0 on a panel without a depth of its own counts as a change, as an empty optional
    // differs from 0.
    if (std::exchange(_depth, depth) != depth) Panels().Sorted = false;
}

void UIPanel::ParentHasChanged() {
    UIRect::ParentHasChanged();
    _parentPanelFound = false;
    Panels().Sorted = false;
}

void UIPanel::OnEnable() {
    InstallFrameStep();
    ParentHasChanged();
    UIRect::OnEnable();
    _rebuild = true;
    Panels().Panels.push_back(this);
    Panels().Sorted = false;
    // A panel added to a node that is already shown takes over the widgets under it.
    for (UIRect* rect : GetNode()->GetAllInChildren<UIRect>())
        if (const auto* widget = dynamic_cast<UIWidget*>(rect); !widget || widget->Panel()) rect->ParentHasChanged();
    OnPanelAdded.Raise(*this);
}

void UIPanel::OnDisable() {
    // Erasing keeps the others in order, so the list needs no new sort. The widgets stay in
    // _widgets and lose only their draw calls.
    std::erase(Panels().Panels, this);
    DropDrawCalls();
    OnDrawcallListUpdated.Raise();
    OnPanelRemoved.Raise(*this);
}

void UIPanel::OnDestroy() {
    for (UIWidget* widget : _widgets)
        if (widget) widget->RemoveFromPanel();
}

void UIPanel::AddWidget(UIWidget& widget) {
    widget._panel = this;
    // RemoveWidget finds the slot by this index, so it must follow the widget whenever the list is
    // reordered.
    widget._indexInPanel = _widgets.size();
    _widgets.push_back(&widget);
    _sortWidgets = true;
}

// Leaves a gap, so that widgets can go in the middle of a walk; sorting closes it.
void UIPanel::RemoveWidget(UIWidget& widget) {
    _widgets[widget._indexInPanel] = nullptr;
    _sortWidgets = true;
    if (widget._drawCall) widget._drawCall->SetDirty();
    widget._panel = nullptr;
    widget._drawCall = nullptr;
}

void UIPanel::DropDrawCalls() {
    for (UIWidget* widget : _widgets)
        if (widget) widget->_drawCall = nullptr;
    _drawCalls.clear();
}

void UIPanel::RebuildAllDrawCalls() {
    _sortWidgets = true;
    for (const auto& drawCall : _drawCalls) {
        drawCall->SetDirty();
        drawCall->MaterialChanged();
    }
}

// Updates all panels, not just this one. During an update it only leaves its marks, because
// UpdateAll returns at once when it is already running.
void UIPanel::Refresh() {
    RebuildAllDrawCalls();
    UpdateAll();
}

// One step serves all panels: the first one enabled registers it, and the static flag makes later
// calls do nothing.
void UIPanel::InstallFrameStep() {
    static bool installed = false;
    if (!std::exchange(installed, true)) Frame::On(Frame::Phase::Panels).Add(Forever(), &UIPanel::UpdateAll);
}

void UIPanel::UpdateAll() {
    Registry& registry = Panels();
    if (std::exchange(registry.Updating, true)) return;
    if (std::exchange(registry.PixelDensity, UIRoot::PixelDensity()) != UIRoot::PixelDensity())
        for (UIPanel* panel : registry.Panels)
            for (UIWidget* widget : panel->_widgets)
                if (widget) widget->_resized = true;

    // Layout ends for all panels before any geometry is updated, and all geometry before any panel
    // is batched, since each stage works on what the one before has settled.
    LayOutAll();
    const unsigned pass = NextAlphaPass();
    for (const Ref<UIPanel>& panel : Snapshot())
        if (IsLive(panel)) panel->UpdateWidgets(pass);
    PresentAll();
    registry.Updating = false;
    FrameReady.Raise();
}

void UIPanel::LayOutAll() {
    bool changed = true;
    for (int round = 0; changed && round < MaxLayoutRounds; ++round) {
        UIWidget::PlaceWaitingWidgets();
        changed = false;
        // Nodes move without telling anybody.
        OutdateLayouts();
        for (const Ref<UIPanel>& panel : Snapshot()) {
            if (IsLive(panel)) Guarded([&] { panel->FollowAnchors(); });
            // The size is read and the panel tested again at each step, because a listener may add
            // widgets or destroy the panel in the middle of the walk.
            for (std::size_t index = 0; panel && index < panel->_widgets.size(); ++index)
                if (UIWidget* widget = panel->_widgets[index]) Guarded([&] { changed |= widget->UpdateLayoutStep(); });
        }
    }
    // Widgets that were made during the last round still have to be placed before geometry is
    // updated.
    UIWidget::PlaceWaitingWidgets();
}

void UIPanel::UpdateLayer() {
    const int layer = GetNode()->Layer;
    if (std::exchange(_layer, layer) == layer) return;
    for (UIWidget* widget : _widgets)
        if (widget) widget->GetNode()->Layer = layer;
}

bool UIPanel::IsBeingDragged() const {
    return std::ranges::any_of(GetNode()->GetAll<UIScrollView>(), &UIScrollView::IsDragging);
}

void UIPanel::UpdateWidgets(unsigned pass) {
    UpdateLayer();
    const bool forced = !CullWhileDragging && IsBeingDragged();
    const std::optional<Box2> clip = CumulativeClip();
    const float density = Panels().PixelDensity;
    bool changed = false;
    for (std::size_t index = 0; index < _widgets.size(); ++index) {
        UIWidget* widget = _widgets[index];
        if (!widget) continue;
        Guarded([&] {
            // UpdateTransform stands first so that it also runs for widgets that are not drawn;
            // their moves do not count as a change.
            const bool moved = widget->UpdateTransform(density) && widget->_drawCall;
            // IsVisible also tests panels that do not clip, as HideIfOffScreen asks. Other widgets
            // are held against the one box worked out before the loop.
            const bool inside =
                forced || (widget->HideIfOffScreen ? IsVisible(*widget) : !clip || clip->Overlaps(widget->_boxInPanel));
            // A widget that comes back into view has no draw call to be found moving in.
            const bool shownOrHidden = std::exchange(widget->_insideClip, inside) != inside;
            // UpdateGeometry stands first so that it runs whatever the other two say.
            if (!widget->UpdateGeometry(pass) && !moved && !shownOrHidden) return;
            changed = true;
            if (widget->_drawCall) widget->_drawCall->SetDirty();
        });
    }
    // Combined rather than assigned, so that a rebuild already asked for, as by OnEnable, is kept.
    _rebuild |= changed;
    if (changed) OnGeometryUpdated.Raise();
}

void UIPanel::FillDrawCalls() {
    const bool sorted = std::exchange(_sortWidgets, false);
    // RemoveWidget sets _sortWidgets with each gap it leaves, so after this the loop below can use
    // every entry without a null test.
    if (sorted) WidgetOrder::Sort(*this, _widgets);
    // The exchange stands first so that the flag is cleared after a sort as well.
    if (!std::exchange(_rebuild, false) && !sorted) return;

    std::vector<UIDrawCall::Batch> batches;
    // For batches by texture: the box about each batch's geometry, and about each of its widgets'.
    std::vector<Box2> batchBoxes;
    std::vector<std::vector<Box2>> widgetBoxes;
    for (UIWidget* widget : _widgets) {
        widget->_drawCall = nullptr;
        if (!widget->IsVisible() || !widget->HasVertices()) continue;
        if (!BatchesByTexture) {
            if (batches.empty() || !batches.back().TryAdd(*widget)) batches.emplace_back().TryAdd(*widget);
            continue;
        }
        // The box starts inside out, so that joining the first vertex gives just that vertex.
        Box2 box{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
        for (const Vector3& vertex : widget->Geometry.Verts)
            box = box.Joined(Box2::Around(Vector2(widget->_localToPanel * Vector4(vertex, 1)), Vector2(0)));
        std::size_t joined = batches.size();
        // Up to 17 batches are tried from the last one back, since joining the last passes over
        // none: with 20 batches, 19 down to 3. Joining is tried before the overlap test, because
        // the widget is drawn after what that batch already holds and may cover it. The batch's
        // box is the quick test; the boxes of its widgets decide, as the joined box also covers
        // the gaps between them.
        for (std::size_t index = batches.size(); index-- > 0 && batches.size() - index <= BatchesPassedOver + 1;) {
            if (batches[index].TryAddOfOneTexture(*widget)) {
                joined = index;
                break;
            }
            // It would be drawn before this batch, so it must share no pixel with it.
            if (batchBoxes[index].Overlaps(box) &&
                std::ranges::any_of(widgetBoxes[index], [&](const Box2& other) { return other.Overlaps(box); }))
                break;
        }
        if (joined == batches.size()) {
            batches.emplace_back().TryAdd(*widget);
            batchBoxes.push_back(box);
            widgetBoxes.emplace_back();
        }
        batchBoxes[joined] = batchBoxes[joined].Joined(box);
        widgetBoxes[joined].push_back(box);
    }

    const bool listChanged = _drawCalls.size() != batches.size();
    // Draw calls are reused from frame to frame. Shrinking destroys the last ones, and growing
    // leaves null slots that are filled below.
    _drawCalls.resize(batches.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
        if (!_drawCalls[index]) _drawCalls[index] = std::make_unique<UIDrawCall>(*this);
        _drawCalls[index]->SetBatch(std::move(batches[index]));
    }
    if (listChanged) OnDrawcallListUpdated.Raise();
    if (sorted) OnWidgetsChanged.Raise();
}

void UIPanel::PresentAll() {
    int nextQueue = FirstRenderQueue;
    for (const Ref<UIPanel>& panel : Snapshot()) {
        if (IsLive(panel)) Guarded([&] { panel->FillDrawCalls(); });
        // Filling raises events, and a listener may have disabled this panel.
        if (!IsLive(panel)) continue;

        if (panel->RenderQueue == PanelRenderQueue::Automatic) panel->StartingRenderQueue = nextQueue;
        const int step = panel->RenderQueue == PanelRenderQueue::Explicit ? 0 : 1;
        for (std::size_t index = 0; index < panel->_drawCalls.size(); ++index) {
            // Two automatic panels with 3 and 2 draw calls get 3000 to 3002 and 3003 to 3004; an
            // explicit panel gives all its calls one number.
            const int queue = panel->StartingRenderQueue + step * static_cast<int>(index);
            Guarded([&] { panel->_drawCalls[index]->Present(queue); });
            // The maximum keeps a panel with low numbers of its own from turning the count back.
            // After a StartAt panel at 3100 with two calls, the next automatic one starts at 3102.
            nextQueue = std::max(nextQueue, queue + 1);
        }
    }
}

} // namespace Tarvish
