// Scratch containers that keep their capacity between uses, for code that runs every frame. Main thread only.
//
//     auto hits = ReusableList<Node*>::Pop();
//     hits->push_back(node);
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Tarvish {

template <typename Container>
class Reusable {
public:
    Container Value;

    /// An empty container, which goes back to the pool at the end of the scope.
    [[nodiscard]] static Reusable Pop() { return Reusable(); }

    Reusable(const Reusable&) = delete;
    Reusable& operator=(const Reusable&) = delete;

    ~Reusable() {
        Value.clear();
        Pool().push_back(std::move(Value));
    }

    Container& operator*() { return Value; }
    Container* operator->() { return &Value; }

private:
    Reusable() {
        if (Pool().empty()) return;
        Value = std::move(Pool().back());
        Pool().pop_back();
    }

    static std::vector<Container>& Pool() {
        static std::vector<Container> idle;
        return idle;
    }
};

template <typename T>
using ReusableList = Reusable<std::vector<T>>;
template <typename T>
using ReusableStack = Reusable<std::vector<T>>;
template <typename Key, typename Value>
using ReusableDictionary = Reusable<std::unordered_map<Key, Value>>;
template <typename T>
using ReusableHashSet = Reusable<std::unordered_set<T>>;
using ReusableStringBuilder = Reusable<std::string>;

} // namespace Tarvish
