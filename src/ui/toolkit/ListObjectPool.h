// A row of like children, cloned from a template child as the data needs them and then kept for the next refresh.
// Items are nodes, or components of type T. In a template, `rows="Row"` names the child; `rows="Row true"` also uses
// that child itself as the first item.
//
//     _rows.BeginLoad();
//     for (const Member& member : members) _rows.GetNext()->Set(member);
//     _rows.EndLoad();
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Tarvish {

template <class T = Node>
class ListObjectPool {
public:
    Ref<T> BaseObject;
    bool UseBase = false;
    FIELDS(BaseObject, UseBase)

    ListObjectPool() = default;
    /// A copy, such as a clone of its owner makes, is a new pool on the same template: the items that the original
    /// made, and where it puts them, stay the original's.
    ListObjectPool(const ListObjectPool& other) : BaseObject(other.BaseObject), UseBase(other.UseBase) {}
    ListObjectPool& operator=(const ListObjectPool& other) {
        if (this != &other) *this = ListObjectPool(other);
        return *this;
    }
    ListObjectPool(ListObjectPool&&) noexcept = default;
    ListObjectPool& operator=(ListObjectPool&&) noexcept = default;

    /// The initialiser runs once on each item as it is made. Clones go under `parent`, by default beside the template.
    /// Only the first call counts, and whatever needs an item first makes that call itself.
    void Init(Callback<void(T*)> initializer = {}, Node* parent = nullptr) {
        if (!BaseObject || std::exchange(_initialized, true)) return;
        _parent = parent ? parent : NodeOf(BaseObject)->Parent();
        _initializer = std::move(initializer);
        SetActive(BaseObject, false);
        if (UseBase) Adopt(BaseObject);
    }

    Node* Parent() const { return _parent; }
    /// The items in use are the first so many.
    int Count() const { return _count; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.begin() + _count; }

    /// Any item made so far, in use or not.
    T* operator[](int index) const { return _list.at(index); }

    template <class Part>
    Part* Get(int index) const {
        const Node* node = NodeOf((*this)[index]);
        return node ? node->Get<Part>() : nullptr;
    }

    /// Counts the item as in use, but leaves it inactive if it is.
    T* GetOrAdd(int index) {
        if (index < 0) return nullptr;
        MakeAtLeast(index + 1);
        _count = std::max(_count, index + 1);
        return _list[index];
    }

    /// Exactly the first `count` items become active.
    void Set(int count) {
        if (count < 0) throw std::out_of_range("A list cannot have fewer than no items");
        MakeAtLeast(count);
        _count = count;
        for (int index = 0; index < std::ssize(_list); ++index) SetActive(_list[index], index < count);
    }

    void Clear() { Set(0); }

    T* Add() {
        T* item = GetOrAdd(_count);
        SetActive(item, true);
        return item;
    }

    template <class Part>
    Part* Add() {
        Add();
        return Get<Part>(_count - 1);
    }

    /// Those after it move up. An index that is not in use is ignored.
    void Remove(int index) {
        if (index < 0 || index >= _count) return;
        SetActive(_list[index], false);
        std::rotate(_list.begin() + index, _list.begin() + index + 1, _list.end());
        --_count;
    }

    /// Among the items in use; -1 when it is none of them.
    int IndexOf(const T* item) const {
        const auto found = std::find_if(begin(), end(), [item](const T* entry) { return entry == item; });
        return found != end() ? static_cast<int>(found - begin()) : -1;
    }

    bool Swap(int first, int second) {
        if (first == second || std::min(first, second) < 0 || std::max(first, second) >= std::ssize(_list))
            return false;
        std::swap(_list[first], _list[second]);
        return true;
    }

    // A refresh whose length is not known ahead.
    void BeginLoad() { _loadCount = 0; }
    T* GetNext() { return GetOrAdd(_loadCount++); }
    void EndLoad() { Set(_loadCount); }
    int GetLoadedCount() const { return _loadCount; }

private:
    static Node* NodeOf(T* item) {
        if constexpr (std::same_as<T, Node>) {
            return item;
        } else {
            return item ? item->GetNode() : nullptr;
        }
    }

    static void SetActive(T* item, bool active) {
        if (Node* node = NodeOf(item)) node->SetActive(active);
    }

    void MakeAtLeast(int count) {
        Init();
        while (std::ssize(_list) < count) {
            const Node* original = NodeOf(BaseObject);
            if (!original) throw std::logic_error("The list has no template item to clone");
            Node* clone = original->Clone(_parent);
            clone->Name = original->Name + "_" + std::to_string(_list.size());
            if constexpr (std::same_as<T, Node>) {
                Adopt(clone);
            } else {
                Adopt(clone->Get<T>());
            }
        }
    }

    void Adopt(T* item) {
        _initializer(item);
        _list.emplace_back(item);
    }

    Callback<void(T*)> _initializer;
    std::vector<Ref<T>> _list;
    Ref<Node> _parent;
    bool _initialized = false;
    int _count = 0;
    int _loadCount = 0;
};

} // namespace Tarvish
