/*
 * Computes rectangles for a flat list of items whose depths describe nested groups. Measuring goes
 * from the outer group inwards and settles the sizes; placing then walks the same groups to find
 * the corners, and Run turns both into rectangles. The groups are not stored but found again from
 * the depths each time. Sizes, corners and items share one index. Measuring may visit a group more
 * than once, which is why answers from callbacks are written into the items.
 */
#include "ui/toolkit/layout/RectLayoutCalculator.h"

#include <algorithm>
#include <utility>

namespace Tarvish::RectLayoutCalculator {
namespace {

using namespace Layout;

// The test is for exactly 0, so once a callback's answer other than 0 is stored in the value, the
// length counts as fixed in later passes.
bool IsAutomatic(const ItemArgument& size) {
    return size.Type == ItemType::Pixel && size.Value == 0;
}

// The maximum is applied last and wins over a larger minimum.
float Limit(float value, const ItemArgument& size) {
    value = std::max(value, size.Min);
    return size.Max > 0 ? std::min(value, size.Max) : value;
}

// The breadth that an item asks for, when that can be told from the room across.
std::optional<float> WantedBreadth(const ItemArgument& breadth, float room) {
    if (breadth.Type == ItemType::Pixel && breadth.Value > 0) return breadth.Value;
    // A room of 0 is one that is not known yet, so lengths that depend on it cannot be told. In a
    // room of 200, -20 pixels give 180 and a ratio of 0.5 gives 100.
    if (room <= 0 || IsAutomatic(breadth)) return std::nullopt;
    return breadth.Type == ItemType::Pixel ? room + breadth.Value : room * breadth.Value;
}

Vector2 PaddingOf(const RectArgument& item) {
    return {item.Padding.GetSize(Direction::Horizontal), item.Padding.GetSize(Direction::Vertical)};
}

// Items of one depth that follow each other along one axis.
struct Group {
    std::vector<std::size_t> Members;
    // Indices into a vector: 0 is x, 1 is y.
    int Along = 0;
    int Across = 1;
};

// Works directly on the caller's layout and items, so both must outlive it.
class Calculator {
public:
    Calculator(const LayoutArgument& layout, std::span<RectArgument> items)
        : _layout(layout), _items(items), _sizes(items.size()), _corners(items.size()) {}

    Result Run() {
        Result result{.ParentSize = {_layout.Width, _layout.Height}};
        result.ContentsSize = MeasureFitting(0, result.ParentSize);
        Place(0, {0, 0}, result.ParentSize);
        for (std::size_t index = 0; index < _items.size(); ++index) {
            const Vector2 size = _sizes[index];
            // Corners are top-left with y pointing up, while a Rect starts at its bottom: a corner
            // at y -10 with a height of 30 gives a Rect at y -40.
            result.Rects.push_back(Rect{_corners[index].x, _corners[index].y - size.y, size.x, size.y});
            // Callbacks that measuring did not need are still told the final size, and here their
            // answer is not used. Those already asked have been emptied, so they do not run again.
            if (_items[index].Compatible) _items[index].Compatible(size.x, size.y);
        }
        return result;
    }

private:
    // Collects from `first` up to the next shallower item and skips deeper ones. With depths 0, 1,
    // 1, 0, starting at index 0 gives 0 and 3, and starting at index 1 gives 1 and 2.
    Group GroupAt(std::size_t first) const {
        const int depth = _items[first].Depth;
        Group group;
        if (_layout.DirectionAt(depth) == Direction::Vertical) std::swap(group.Along, group.Across);
        for (std::size_t index = first; index < _items.size() && _items[index].Depth >= depth; ++index)
            if (_items[index].Depth == depth) group.Members.push_back(index);
        return group;
    }

    bool OwnsGroup(std::size_t index) const {
        return index + 1 < _items.size() && _items[index + 1].Depth > _items[index].Depth;
    }

    // Measures a group; where the room is 0 it first becomes as large as the content.
    Vector2 MeasureFitting(std::size_t first, Vector2& room) {
        // The first pass finds the size of the content, and the second resolves ratios, weights
        // and negative lengths against it. A room of 300 by 0 whose content is 120 high is
        // measured again as 300 by 120.
        if (room.x == 0 || room.y == 0) {
            const Vector2 content = Measure(first, room);
            room = {room.x == 0 ? content.x : room.x, room.y == 0 ? content.y : room.y};
        }
        return Measure(first, room);
    }

    Vector2 Measure(std::size_t first, Vector2 room) {
        const Group group = GroupAt(first);
        // Asked before the room is shared out, since an automatic length takes its part before the
        // weighted items get theirs.
        for (const std::size_t index : group.Members) AskForLength(_items[index], group, room[group.Across]);
        const std::vector<float> lengths = ShareLength(group, room[group.Along]);

        for (std::size_t member = 0; member < group.Members.size(); ++member) {
            const std::size_t index = group.Members[member];
            RectArgument& item = _items[index];
            // The length is settled by now, so a callback can answer with the breadth that follows
            // from it, such as the height of a text wrapped at 150.
            AskForBreadth(item, group, lengths[member]);
            Vector2 cell;
            cell[group.Along] = lengths[member];
            cell[group.Across] = Limit(WantedBreadth(item.Breadth, room[group.Across]).value_or(0), item.Breadth);
            _sizes[index] = cell - PaddingOf(item);
        }

        Vector2 content{};
        for (const std::size_t index : group.Members) {
            // This can enlarge the item's own size to hold its nested group, so the content is
            // summed here and not in the loop above.
            if (OwnsGroup(index)) MeasureFitting(index + 1, _sizes[index]);
            const RectArgument& item = _items[index];
            const Vector2 cell = _sizes[index] + PaddingOf(item);
            content[group.Along] += cell[group.Along] + item.Spacing.Sum();
            content[group.Across] = std::max(content[group.Across], cell[group.Across] + item.Spacing.Breadth());
        }
        return content;
    }

    // Tells the item's callback its size on one axis, if known, and spends the callback.
    static Vector2 Ask(RectArgument& item, int axis, std::optional<float> size) {
        if (size) size = std::max(0.f, *size - PaddingOf(item)[axis]);
        // Emptied before the call, so that later passes rely on the stored answer instead of
        // asking again.
        const CompatibleDelegate callback = std::exchange(item.Compatible, {});
        return axis == 0 ? callback(size, std::nullopt) : callback(std::nullopt, size);
    }

    static void AskForLength(RectArgument& item, const Group& group, float roomAcross) {
        if (!item.Compatible || !IsAutomatic(item.Size)) return;
        auto breadth = WantedBreadth(item.Breadth, roomAcross);
        if (breadth) breadth = Limit(*breadth, item.Breadth);
        const Vector2 size = Ask(item, group.Across, breadth);
        item.Size.Value = size[group.Along];
        // The callback is spent, so the breadth from the same answer is kept too, unless the item
        // states its own.
        if (IsAutomatic(item.Breadth)) item.Breadth.Value = size[group.Across];
    }

    static void AskForBreadth(RectArgument& item, const Group& group, float length) {
        if (item.Compatible && IsAutomatic(item.Breadth))
            item.Breadth.Value = Ask(item, group.Along, length)[group.Across];
    }

    // Gives fixed lengths and ratios their part first and shares the rest by weight. In a room of
    // 400 without spacing, items of 100 pixels, 1* and 3* get 100, 75 and 225.
    std::vector<float> ShareLength(const Group& group, float room) const {
        std::vector<float> lengths(group.Members.size());
        std::vector<std::size_t> weighted;
        float rest = room;
        float weight = 0;
        const auto sizeOf = [&](std::size_t member) -> const ItemArgument& {
            return _items[group.Members[member]].Size;
        };

        for (std::size_t member = 0; member < lengths.size(); ++member) {
            const ItemArgument& size = sizeOf(member);
            rest -= _items[group.Members[member]].Spacing.Sum();
            if (size.Type == ItemType::Weight) {
                weighted.push_back(member);
                weight += size.Value;
                continue;
            }
            const float pixels = size.Value < 0 ? size.Value + room : size.Value;
            lengths[member] = std::max(0.f, Limit(size.Type == ItemType::Ratio ? size.Value * room : pixels, size));
            rest -= lengths[member];
        }
        rest = std::max(rest, 0.f);

        // Items whose share breaks their limits take the limit; the others then share what is left.
        const auto shareOf = [](float value, float total, float length) {
            // Guards the division when all weights are 0.
            return total > 0 ? length * value / total : length;
        };
        float unlimitedRest = rest;
        float unlimitedWeight = weight;
        // Each share is tested against the original rest and weight, so the order of the items
        // does not matter. With a rest of 300 and three weights of 1, one of them with a maximum
        // of 50, that item takes 50 and the others get 250 / 2 = 125.
        std::erase_if(weighted, [&](std::size_t member) {
            const ItemArgument& size = sizeOf(member);
            const float share = shareOf(size.Value, weight, rest);
            const bool tooLong = size.Max > 0 && size.Max < share;
            if (!tooLong && size.Min <= share) return false;
            lengths[member] = std::max(0.f, tooLong ? size.Max : size.Min);
            unlimitedRest -= lengths[member];
            unlimitedWeight -= size.Value;
            return true;
        });
        for (const std::size_t member : weighted)
            lengths[member] = std::max(0.f, shareOf(sizeOf(member).Value, unlimitedWeight, unlimitedRest));
        return lengths;
    }

    // Needs the final sizes, so it runs after measuring. A nested group starts at its owner's
    // corner and has the owner's size as its room.
    void Place(std::size_t first, Vector2 topLeft, Vector2 room) {
        const Group group = GroupAt(first);
        float offset = 0;
        for (const std::size_t index : group.Members) {
            const RectArgument& item = _items[index];
            const Vector2 size = _sizes[index];
            // Start, Center and End become 0, 0.5 and 1. Without padding or side spacing, an item
            // 60 wide in a room of 100 is inset by 0, 20 or 40.
            const float alignment = static_cast<float>(item.PositionType) / 2;
            // Rightwards and downwards from the group's corner.
            Vector2 inset(item.Padding.Left, item.Padding.Top);
            inset[group.Along] += offset + item.Spacing.Begin;
            inset[group.Across] += alignment * (room[group.Across] - size[group.Across]) + item.Spacing.Side1;
            _corners[index] = topLeft + Vector2(inset.x, -inset.y);
            offset += item.Spacing.Sum() + (size + PaddingOf(item))[group.Along];
            if (OwnsGroup(index)) Place(index + 1, _corners[index], size);
        }
    }

    const LayoutArgument& _layout;
    std::span<RectArgument> _items;
    std::vector<Vector2> _sizes;
    // Top-left corners.
    std::vector<Vector2> _corners;
};

} // namespace

Result CalcLayout(const Layout::LayoutArgument& layout, std::span<Layout::RectArgument> items) {
    // The calculator reads the first item without a check, so an empty list must stop here.
    return items.empty() ? Result{} : Calculator(layout, items).Run();
}

} // namespace Tarvish::RectLayoutCalculator
