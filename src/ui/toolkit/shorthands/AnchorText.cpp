#include "ui/toolkit/shorthands/AnchorText.h"

#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/templates/TemplateBuilder.h"
#include "ui/toolkit/widgets/Pivot.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Tarvish {
namespace {

// In the order of the anchors: the axis is the index modulo 2.
constexpr std::array<std::string_view, 4> SideNames{"left", "bottom", "right", "top"};

[[noreturn]] void Reject(std::string_view word, std::string_view expected) {
    throw std::invalid_argument(Concat("in an anchor, \"", word, "\" is not ", expected));
}

std::size_t SideNamed(std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(SideNames, name) - SideNames.begin());
}

float EdgeOf(std::size_t side) {
    return side < 2 ? 0 : 1;
}
int Inwards(std::size_t side, int distance) {
    return side < 2 ? distance : -distance;
}

class AnchorReader {
public:
    explicit AnchorReader(Node& node) : _node(node) {}

    std::array<AnchorPoint, 4> Read(std::string_view text) {
        std::vector<std::string_view> words = Words(text);
        if (words.size() >= 2 && words[words.size() - 2] == "of") {
            _base = TargetNamed(words.back());
            words.resize(words.size() - 2);
        }
        const auto firstSide = std::ranges::find_if(words, [](auto word) { return word.find('=') != word.npos; });
        if (firstSide != words.begin()) ReadShape(words.front(), {words.begin() + 1, firstSide});
        for (const std::string_view word : std::span(firstSide, words.end())) ReadSide(word);
        return Result();
    }

private:
    // What has been said about one axis: its two sides, or a point of the rect that is pinned.
    struct AxisAnchors {
        std::array<std::optional<AnchorPoint>, 2> Sides;
        std::optional<AnchorPoint> Pinned;
    };

    AnchorPoint TargetNamed(std::string_view path) const {
        if (path == "screen") return {.TargetType = AnchorTargetType::Screen};
        Node& target = TemplateBuilder::Resolve(_node.Parent() ? *_node.Parent() : _node, path);
        if (&target == &_node) Reject(path, "another node");
        return {.Target = &target};
    }

    static AnchorPoint At(AnchorPoint target, float relative, int absolute) {
        target.Relative = relative;
        target.Absolute = absolute;
        return target;
    }

    void SetSide(std::size_t side, const AnchorPoint& anchor) {
        _axes[side % 2].Pinned.reset();
        _axes[side % 2].Sides[side / 2] = anchor;
    }

    void Inset(std::size_t side, int distance) { SetSide(side, At(_base, EdgeOf(side), Inwards(side, distance))); }

    void PinAxis(std::size_t axis, AnchorPoint anchor, float ownPoint) {
        anchor.Pin = ownPoint;
        _axes[axis] = {.Pinned = anchor};
    }

    void ReadShape(std::string_view shape, std::span<const std::string_view> arguments) {
        std::vector<int> numbers;
        for (const std::string_view word : arguments) numbers.push_back(Reflect::ParseText<int>(word));
        const std::size_t count = numbers.size();
        if (count > (shape == "fill" ? 4 : 2) || count == 3) Reject(shape, "followed by so many numbers");
        numbers.resize(std::max<std::size_t>(count, 2));

        if (shape == "none") return;
        if (shape == "fill") {
            for (std::size_t side = 0; side < 4; ++side) Inset(side, numbers[count == 0 ? 0 : side % count]);
        } else if (const std::size_t edge = shape.starts_with("fill-") ? SideNamed(shape.substr(5)) : 4; edge < 4) {
            Inset((edge + 1) % 4, numbers[0]);
            Inset((edge + 3) % 4, numbers[0]);
            Inset(edge, numbers[count == 2 ? 1 : 0]);
        } else {
            if (count == 1) Reject(shape, "followed by both an x and a y");
            const Vector2 point = PivotOffsetOf(Reflect::ParseText<Pivot>(shape));
            PinAxis(0, At(_base, point.x, numbers[0]), point.x);
            PinAxis(1, At(_base, point.y, numbers[1]), point.y);
        }
    }

    // left=16, left=25%+4, top=Title+8, top=Title.top, x=0, y=Icon
    void ReadSide(std::string_view word) {
        const std::string_view key = word.substr(0, word.find('='));
        std::string_view place = word.substr(std::min(key.size() + 1, word.size()));
        const std::size_t side = SideNamed(key);
        const bool isCenter = key == "x" || key == "y";
        if (side == 4 && !isCenter) Reject(word, "left=, right=, bottom=, top=, x= or y= and a place");

        int offset = 0;
        const std::size_t sign = ParseNumber<int>(place) ? 0 : place.find_last_of("+-");
        if (sign != place.npos) {
            const std::string_view number = place.substr(place[sign] == '+' ? sign + 1 : sign);
            if (const auto parsed = ParseNumber<int>(number)) {
                offset = *parsed;
                place = place.substr(0, sign);
            }
        }
        if (isCenter)
            PinAxis(key == "x" ? 0 : 1, PlaceNamed(place, 0.5f, 0.5f, false, offset), 0.5f);
        else
            SetSide(side, PlaceNamed(place, EdgeOf(side), 1 - EdgeOf(side), side >= 2, Inwards(side, offset)));
    }

    // Without a name it is `onBase` of the parent; a node's name alone means `onNode` of that node.
    AnchorPoint PlaceNamed(std::string_view place, float onBase, float onNode, bool fromFarSide, int offset) const {
        if (place.empty()) return At(_base, onBase, offset);
        if (place.ends_with('%')) {
            const float ratio = Reflect::ParseText<float>(place.substr(0, place.size() - 1)) / 100;
            return At(_base, fromFarSide ? 1 - ratio : ratio, offset);
        }
        const std::size_t dot = place.rfind('.');
        const std::string_view edge = dot == place.npos ? "" : place.substr(dot + 1);
        if (edge != "center" && SideNamed(edge) == 4) return At(TargetNamed(place), onNode, offset);
        return At(TargetNamed(place.substr(0, dot)), edge == "center" ? 0.5f : EdgeOf(SideNamed(edge)), offset);
    }

    std::array<AnchorPoint, 4> Result() const {
        std::array<AnchorPoint, 4> anchors{{{}, {}, {.Relative = 1}, {.Relative = 1}}};
        for (std::size_t axis = 0; axis < 2; ++axis) {
            const auto& [sides, pinned] = _axes[axis];
            if (pinned) anchors[*pinned->Pin == 1 ? axis + 2 : axis] = *pinned;
            for (std::size_t end = 0; end < 2; ++end) {
                if (!sides[end]) continue;
                anchors[axis + 2 * end] = *sides[end];
                if (!sides[1 - end]) anchors[axis + 2 * end].Pin = static_cast<float>(end);
            }
        }
        return anchors;
    }

    Node& _node;
    AnchorPoint _base{.TargetType = AnchorTargetType::Parent};
    std::array<AxisAnchors, 2> _axes;
};

} // namespace

std::array<AnchorPoint, 4> ParseAnchors(Node& node, std::string_view text) {
    return AnchorReader(node).Read(text);
}

} // namespace Tarvish
