/*
 * Finds a largest assignment by augmenting paths: a key without a value may take a held one if its
 * holder can move to another. `SetLink` fills the graph, `Match` assigns, and the getters read the
 * result. Links may be added between calls to `Match`, since held positions stay valid when links
 * are appended.
 */
#include "core/maths/BipartiteMatching.h"

#include <algorithm>
#include <stdexcept>

namespace Tarvish {

void BipartiteMatching::Reset() {
    // Clears the nodes beyond `_keyCount` too, as `SetLink` reuses them without resetting them.
    for (KeyNode& key : _keys) {
        key.Links.clear();
        key.LinkIndex = None;
    }
    _keyCount = 0;
    _values.clear();
}

void BipartiteMatching::SetLink(int start, int end) {
    if (start < 0 || end < 0) throw std::out_of_range("Keys and values count from 0");
    _keyCount = std::max(_keyCount, start + 1);
    if (std::ssize(_keys) < _keyCount) _keys.resize(_keyCount);
    if (std::ssize(_values) <= end) _values.resize(end + 1, None);
    _keys[start].Links.push_back(end);
}

int BipartiteMatching::Match() {
    int matched = 0;
    for (int keyIndex = 0; keyIndex < _keyCount; ++keyIndex) matched += Match(keyIndex);
    return matched;
}

int BipartiteMatching::GetLink(int index) const {
    if (index < 0 || index >= _keyCount || _keys[index].LinkIndex == None) return None;
    return _keys[index].Links[_keys[index].LinkIndex];
}

int BipartiteMatching::GetRemainCount(int index) const {
    if (index < 0 || index >= _keyCount) return 0;
    return static_cast<int>(std::ranges::count(_keys[index].Links, None, [&](int value) { return _values[value]; }));
}

bool BipartiteMatching::Match(int keyIndex) {
    if (_keys[keyIndex].LinkIndex != None) return true;
    if (_keys[keyIndex].Links.empty()) return false;

    // Each search visits a key at most once, which keeps it from running in circles.
    for (KeyNode& key : _keys) key.Visited = false;
    _stack.assign(1, {keyIndex, 0});
    while (!_stack.empty()) {
        StackValue& top = _stack.back();
        KeyNode& key = _keys[top.Index];
        key.Visited = true;
        if (top.LinkIndex == key.LinkIndex) {
            // Back at the value that it holds: this key cannot make way.
            _stack.pop_back();
            continue;
        }
        const int holder = _values[key.Links[top.LinkIndex]];
        if (holder == None) {
            Augment();
            return true;
        }
        if (!_keys[holder].Visited) {
            // The holder starts at the link after its own, so coming round to that link means that
            // it has tried all others.
            _stack.push_back({holder, _keys[holder].After(_keys[holder].LinkIndex)});
            continue;
        }
        top.LinkIndex = key.After(top.LinkIndex);
        // The starting key holds nothing, so wrapping to its first link is what ends its search.
        if (top.Index == keyIndex && top.LinkIndex == 0) break;
    }
    return false;
}

// Moves each key on the path to the link it was trying. If key 0 holds value 0 and also links to
// 1, and key 1 links only to 0, key 1 takes 0 and key 0 moves to 1.
void BipartiteMatching::Augment() {
    for (const auto& [index, linkIndex] : _stack) {
        _keys[index].LinkIndex = linkIndex;
        _values[_keys[index].Links[linkIndex]] = index;
    }
}

} // namespace Tarvish
