/*
 * Keeps nodes bound to the items in view and recycles them through a pool. Refresh does the work
 * after clip moves, redraws and layouts: ShiftTo aligns the nodes with the first visible item,
 * FillFrom appends what is missing, the surplus returns to the pool, and PlaceNodes runs if a node
 * was taken or returned. Setting _begin to -1 makes the next Refresh bind all nodes again.
 */
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include "engine/base/Guarded.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(VirtualScrollView, _baseObject);

void VirtualScrollView::OnAwake() {
    _baseObject->GetNode()->SetActive(false);
}

void VirtualScrollView::OnEnable() {
    QScrollViewBase::OnEnable();
    if (HasStarted()) Refresh();
}

void VirtualScrollView::OnDisable() {
    QScrollViewBase::OnDisable();
    Reset();
}

void VirtualScrollView::OnClipMove() {
    UpdateViewSize();
    Refresh();
}

void VirtualScrollView::SetView(std::unique_ptr<IView> view) {
    // The nodes were set up for the view that goes.
    _pool.insert(_pool.end(), _nodes.begin(), _nodes.end());
    _nodes.clear();
    for (const auto& node : std::exchange(_pool, {})) node->DestroyNow();

    _view = std::move(view);
    _baseObject->GetNode()->SetActive(false);
    _begin = -1;
}

// An inactive or unstarted list just forgets its bindings and leaves the layout to be done once
// the view is ready. Otherwise a list that became too short for the current offset is pulled back
// to its new end.
void VirtualScrollView::OnListChanged() {
    if (!IsActiveAndEnabled() || !HasStarted()) {
        Reset();
        return RequestLayout();
    }
    UpdateLayout();
    if (CurrentOffset() > MaxOffset()) MoveTo(MaxOffset());
}

void VirtualScrollView::UpdateLayout(bool) {
    Reset();
    Refresh();
    UpdateScrollBounds();
}

float VirtualScrollView::OnUpdateLayout(bool) {
    throw std::logic_error("a virtual list lays out only what is in view");
}

void VirtualScrollView::Redraw() {
    _begin = -1;
    Refresh();
}

void VirtualScrollView::Refresh() {
    if (!_view || !IsAwake()) return;
    // The first measurement lays the list out, which comes back here.
    const Vector2 base = GetBasePosition();
    // A call made while nodes are being bound or placed is dropped. The flag is set after
    // GetBasePosition, so that the refresh nested in the first measurement still runs.
    if (std::exchange(_isRefreshing, true)) return;

    Guarded([&] {
        const float start = CurrentOffset() - Padding;
        ShiftTo(std::clamp(CalcNodeIndex(start), 0, GetNodeCount()));
        for (const int shown = FillFrom(_begin, start); std::ssize(_nodes) > shown; _nodes.pop_back())
            PushNode(_nodes.back());
        if (std::exchange(_nodesChanged, false)) PlaceNodes(_nodes, base + Vector() * GetNodeOffset(_begin));
    });
    _isRefreshing = false;
}

// With items 4 to 8 bound, a shift to 6 recycles the nodes of 4 and 5 and keeps the rest bound; a
// shift to 9 shares no item, so all nodes go to the pool.
void VirtualScrollView::ShiftTo(int first) {
    if (_begin < 0 || std::abs(first - _begin) >= std::ssize(_nodes)) {
        for (const auto& node : std::exchange(_nodes, {})) PushNode(node);
        _begin = first;
    }
    for (; _begin < first; ++_begin, _nodes.pop_front()) PushNode(_nodes.front());
    for (; _begin > first; --_begin) _nodes.emplace_front(PopNode(_begin - 1));
}

// Positions have to be asked for in order: one past the last binds a new node, and one further on
// makes at() throw.
UIWidget& VirtualScrollView::NodeAt(int position) {
    if (position == std::ssize(_nodes)) _nodes.emplace_back(PopNode(_begin + position));
    return *_nodes.at(position)->Get<UIWidget>();
}

float VirtualScrollView::Measure(int index) {
    Node* spare = PopNode(index);
    const float length = GetSize(spare->Get<UIWidget>()->LocalSize());
    PushNode(spare);
    return length;
}

Node* VirtualScrollView::PopNode(int index) {
    if (_pool.empty()) {
        Node* made = _baseObject->GetNode()->Clone(_baseObject->GetNode()->Parent());
        _view->InitNode(*made);
        made->SetActive(true);
        _pool.emplace_back(made);
    }
    Node* node = _pool.back();
    _pool.pop_back();
    node->Get<UIWidget>()->SetAlpha(1);
    _nodesChanged = true;
    Guarded([&] { _view->SetNode(*node, index); });
    return node;
}

void VirtualScrollView::PushNode(Node* node) {
    node->Get<UIWidget>()->SetAlpha(0);
    _pool.emplace_back(node);
    _nodesChanged = true;
}

// After a reset the deque may still hold nodes, but _begin is -1 and none of them counts as
// showing an item.
int VirtualScrollView::IndexOf(const Node* node) const {
    const auto found = std::ranges::find(_nodes, node, &Ref<Node>::Get);
    return _begin < 0 || found == _nodes.end() ? -1 : _begin + static_cast<int>(found - _nodes.begin());
}

UIWidget* VirtualScrollView::GetNode(int index) {
    const bool inView = _begin >= 0 && index >= _begin && index - _begin < std::ssize(_nodes);
    return inView ? _nodes[index - _begin]->Get<UIWidget>() : nullptr;
}

Vector2 VirtualScrollView::BaseNodeSize() const {
    return _baseObject->LocalSize();
}

// Pooled nodes are resized too, since PopNode does not set their size when it hands them out
// again.
void VirtualScrollView::NodeResize(glm::ivec2 size) {
    _baseObject->SetDimensions(size.x, size.y);
    for (const auto& node : _nodes) node->Get<UIWidget>()->SetDimensions(size.x, size.y);
    for (const auto& node : _pool) node->Get<UIWidget>()->SetDimensions(size.x, size.y);
}

} // namespace Tarvish
