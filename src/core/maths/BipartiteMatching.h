// Gives as many keys as possible one of the values they are linked to, no value twice: units of a recipe's slots and
// the items that could fill them. The same links always give the same assignment.
#pragma once

#include <vector>

namespace Tarvish {

class BipartiteMatching {
public:
    /// Forgets every link but keeps the storage.
    void Reset();

    /// Lets key `start` take value `end`. Both count from 0.
    void SetLink(int start, int end);

    /// Extends the assignment as far as it goes and returns how many keys hold a value.
    int Match();

    /// The value that a key holds, or -1.
    int GetLink(int index) const;

    /// How many of a key's links lead to values that nobody holds.
    int GetRemainCount(int index) const;

private:
    static constexpr int None = -1;

    struct KeyNode {
        std::vector<int> Links;
        bool Visited = false;
        /// The position in `Links` of the value held.
        int LinkIndex = None;

        int After(int linkIndex) const { return (linkIndex + 1) % static_cast<int>(Links.size()); }
    };

    /// One key of the search path and the link that it is trying.
    struct StackValue {
        int Index;
        int LinkIndex;
    };

    bool Match(int keyIndex);
    void Augment();

    std::vector<KeyNode> _keys;
    int _keyCount = 0;
    /// By value, the key that holds it.
    std::vector<int> _values;
    std::vector<StackValue> _stack;
};

} // namespace Tarvish
