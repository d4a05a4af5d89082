// What the standard algorithms lack: reads that fall back to a default, indexes as `int`, random picks, chunks.
#pragma once

#include "core/text/Strings.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Tarvish::Collections {

template <typename T>
concept Map = requires { typename T::mapped_type; };

template <typename T>
concept List = !Map<T> && std::ranges::random_access_range<T>;

template <typename Range>
using ElementOf = std::ranges::range_value_t<Range>;

/// The element at `index`; null outside the list.
template <typename Source>
    requires List<Source>
auto* TryGet(Source& source, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(source) ? &source[index] : nullptr;
}

template <List Source>
ElementOf<Source> Get(const Source& source, std::ptrdiff_t index, ElementOf<Source> defaultValue = {}) {
    return index >= 0 && index < std::ssize(source) ? source[index] : defaultValue;
}

/// The value under `key`; null when there is none.
template <typename Source>
    requires Map<Source>
auto* TryGet(Source& source, const typename Source::key_type& key) {
    return source.count(key) > 0 ? &source.at(key) : nullptr;
}

template <Map Source>
typename Source::mapped_type Get(const Source& source, const typename Source::key_type& key,
                                 typename Source::mapped_type defaultValue = {}) {
    const auto found = source.find(key);
    return found != source.end() ? found->second : defaultValue;
}

/// The position of the first element that equals `wanted`, or that satisfies it when it is a predicate; -1 for none.
template <typename Source, typename Wanted>
int IndexOf(const Source& source, const Wanted& wanted) {
    int index = 0;
    for (const auto& element : source) {
        if constexpr (std::predicate<const Wanted&, decltype(element)>) {
            if (std::invoke(wanted, element)) return index;
        } else if (element == wanted) {
            return index;
        }
        ++index;
    }
    return -1;
}

template <typename Source, typename Wanted>
bool Contains(const Source& source, const Wanted& wanted) {
    return IndexOf(source, wanted) >= 0;
}

template <typename Source>
int IndexOfIgnoreCase(const Source& source, std::string_view wanted) {
    return IndexOf(source, [&](std::string_view text) { return Strings::EqualsIgnoreCase(text, wanted); });
}

template <typename Source>
bool ContainsIgnoreCase(const Source& source, std::string_view wanted) {
    return IndexOfIgnoreCase(source, wanted) >= 0;
}

/// The value under `key`, else that of the first entry whose key occurs inside `key` in any case; null for none.
template <Map Source>
const typename Source::mapped_type* TryGetValueWithSubStringKey(const Source& source, const std::string& key) {
    if (const auto* exact = TryGet(source, key)) return exact;
    for (const auto& [candidate, value] : source) {
        if (!candidate.empty() && Strings::ContainsIgnoreCase(key, candidate)) return &value;
    }
    return nullptr;
}

/// Writes every entry of `entries` into a map, replacing the values of keys that it has.
template <Map Target, typename Entries>
void AddRange(Target& target, const Entries& entries) {
    for (const auto& [key, value] : entries) target.insert_or_assign(key, value);
}

/// Adds the items to a set and returns how many were new to it.
template <typename Set, typename Items>
    requires(!Map<Set>)
int AddRange(Set& target, const Items& items) {
    int added = 0;
    for (const auto& item : items) added += target.insert(item).second;
    return added;
}

template <List Source>
ElementOf<Source> Random(const Source& source) {
    if (std::empty(source)) throw std::logic_error("NoElements");
    return source[Tarvish::Random::Range(0, static_cast<int>(std::size(source)))];
}

template <List Source>
Source& Shuffle(Source& source) {
    const auto first = std::begin(source);
    for (int count = static_cast<int>(std::size(source)); count > 1; --count) {
        std::iter_swap(first + Tarvish::Random::Range(0, count), first + (count - 1));
    }
    return source;
}

/// Draws `count` elements, but at least one; none comes twice before all have come once.
template <List Source>
std::vector<ElementOf<Source>> ShuffleTake(const Source& source, int count) {
    if (std::empty(source)) throw std::out_of_range("NoElements");
    std::vector<ElementOf<Source>> pool(std::begin(source), std::end(source));
    std::vector<ElementOf<Source>> drawn;
    do {
        const std::size_t used = drawn.size() % pool.size();
        if (used == 0) Shuffle(pool);
        drawn.push_back(pool[pool.size() - 1 - used]);
    } while (std::ssize(drawn) < count);
    return drawn;
}

/// Chunks of `splitCount` elements; the last may be shorter.
template <List Source>
std::vector<std::vector<ElementOf<Source>>> Split(const Source& source, int splitCount) {
    if (splitCount <= 0) throw std::invalid_argument("invalid split count");
    std::vector<std::vector<ElementOf<Source>>> chunks;
    for (const auto& element : source) {
        if (chunks.empty() || std::ssize(chunks.back()) == splitCount) chunks.emplace_back();
        chunks.back().push_back(element);
    }
    return chunks;
}

/// Appends empty values until there are `count`; never shortens.
template <typename T>
std::vector<T>& Fill(std::vector<T>& source, int count) {
    if (std::ssize(source) < count) source.resize(count);
    return source;
}

/// The first of the elements with the smallest key. The selector is asked once for each element.
template <typename Source, typename Selector, typename Less = std::less<>>
auto MinBy(const Source& source, Selector selector, Less less = {}) {
    auto at = std::begin(source);
    const auto end = std::end(source);
    if (at == end) throw std::logic_error("Sequence contains no elements");
    auto best = at;
    auto bestKey = std::invoke(selector, *at);
    while (++at != end) {
        auto key = std::invoke(selector, *at);
        if (less(key, bestKey)) {
            best = at;
            bestKey = std::move(key);
        }
    }
    return *best;
}

/// The first of the elements with the largest key.
template <typename Source, typename Selector, typename Less = std::less<>>
auto MaxBy(const Source& source, Selector selector, Less less = {}) {
    return MinBy(source, selector, [&](const auto& left, const auto& right) { return less(right, left); });
}

} // namespace Tarvish::Collections
