// The base of lists that show any number of items with one screenful of nodes, which they bind as they scroll.
#pragma once

#include "ui/framework/controls/scrolling/QScrollViewBase.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Tarvish {

class VirtualScrollView : public QScrollViewBase {
    COMPONENT(VirtualScrollView, QScrollViewBase)

    /// What the scroll view needs of its typed view.
    class IView : public Owner {
    public:
        virtual ~IView() = default;
        virtual int Count() const = 0;
        virtual void InitNode(Node& node) = 0;
        virtual void SetNode(Node& node, int index) = 0;
    };

public:
    /// Holds the items, of type T, and binds them to nodes that carry a TC.
    template <class T, class TC>
    class View final : public IView {
    public:
        using Setter = std::function<void(TC& node, const T& item)>;
        using Initializer = std::function<void(TC& node)>;

        View(VirtualScrollView& scroll, Setter setter, Initializer initFunc)
            : _scroll(scroll), _setter(std::move(setter)), _initFunc(std::move(initFunc)) {}

        /// Keeps the offset, as far as the new list reaches.
        void SetList(std::vector<T> list) {
            _list = std::move(list);
            _scroll.OnListChanged();
        }
        /// After changing items in place, call Redraw.
        std::vector<T>& Items() { return _list; }
        void Redraw() { _scroll.Redraw(); }
        int Count() const override { return static_cast<int>(_list.size()); }

        /// The visible nodes, of which the first shows the item at Begin.
        std::vector<TC*> List() const {
            std::vector<TC*> nodes;
            for (const auto& node : _scroll._nodes) nodes.push_back(node->template Get<TC>());
            return nodes;
        }
        int Begin() const { return _scroll._begin; }
        /// The item that the setter is being called for.
        int CurrentIndex() const { return _currentIndex; }
        /// -1 for a node that shows nothing.
        int IndexOf(const Component& node) const { return _scroll.IndexOf(node.GetNode()); }

    private:
        void InitNode(Node& node) override {
            if (_initFunc) _initFunc(*node.Get<TC>());
        }
        void SetNode(Node& node, int index) override {
            _currentIndex = index;
            _setter(*node.Get<TC>(), _list.at(index));
        }

        VirtualScrollView& _scroll;
        Setter _setter;
        Initializer _initFunc;
        std::vector<T> _list;
        int _currentIndex = 0;
    };

    /// `setter` binds an item to a node; `initFunc` runs once for each node made. The scroll view owns the result.
    template <class T, class TC>
    Ref<View<T, TC>> Initialize(typename View<T, TC>::Setter setter, typename View<T, TC>::Initializer initFunc = {}) {
        auto view = std::make_unique<View<T, TC>>(*this, std::move(setter), std::move(initFunc));
        const Ref<View<T, TC>> result = view.get();
        SetView(std::move(view));
        return result;
    }

    /// Gives the template and all nodes that size, without laying them out again.
    void NodeResize(glm::ivec2 size);

    void UpdateLayout(bool instant = true) override;
    int GetNodeCount() override { return _view ? _view->Count() : 0; }
    /// Null for an item that is out of view.
    UIWidget* GetNode(int index) override;
    using Component::GetNode;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClipMove() override;
    /// Never called: there is no laying out of all nodes.
    float OnUpdateLayout(bool instant) final;

    /// Forgets what was bound and measured.
    virtual void Reset() { _begin = -1; }
    virtual void UpdateScrollBounds() = 0;
    /// Calls NodeAt for each item from `first` on that shows when the view starts at that offset; returns how many.
    virtual int FillFrom(int first, float start) = 0;
    virtual void PlaceNodes(const std::deque<Ref<Node>>& nodes, Vector2 start) = 0;

    bool HasView() const { return _view != nullptr; }
    Vector2 BaseNodeSize() const;
    /// The node of the n-th visible item; past the last, one is bound and appended.
    UIWidget& NodeAt(int position);
    /// Binds the item to a spare node, to see how long it is.
    float Measure(int index);

private:
    void SetView(std::unique_ptr<IView> view);
    void OnListChanged();
    void Redraw();
    void Refresh();
    void ShiftTo(int first);
    int IndexOf(const Node* node) const;
    Node* PopNode(int index);
    void PushNode(Node* node);

    Link<UIWidget> _baseObject;
    std::unique_ptr<IView> _view;
    /// They show consecutive items from _begin on; -1 means that nothing is bound.
    std::deque<Ref<Node>> _nodes;
    int _begin = -1;
    /// Idle nodes stay active, but transparent.
    std::vector<Ref<Node>> _pool;
    bool _nodesChanged = false;
    bool _isRefreshing = false;
};

} // namespace Tarvish
