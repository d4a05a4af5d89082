#include "ui/screens/playguide/locators/ClearOfWords.h"

#include "engine/scene/Node.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Tarvish::UI::PlayGuide::ClickTarget {

namespace {

constexpr float PointingUp = 0;
constexpr float PointingLeft = 90;
constexpr float PointingDown = 180;
constexpr float PointingRight = 270;
/// Between a word's end and the tip that points back at it: a tip that nearly touches the last letter reads as
/// covering it.
constexpr float Gap = 10;
/// The hand's sizes, tried in turn: the smallest still reads as a pointing hand.
constexpr std::array<float, 3> HandSizes{1, 0.72f, 0.5f};

/// The printed words of a label, in the coordinates of `space`: a label's box is often wider than its text.
Box2 PrintedBox(const UILabel& label, const Node& space) {
    const Box2 box = label.LocalBox();
    const Vector2 printed = label.PrintedSize();
    float along = 0;
    switch (label.GetAlignment()) {
    case UILabel::Alignment::Center: along = 0.5f; break;
    case UILabel::Alignment::Right: along = 1; break;
    case UILabel::Alignment::Automatic: along = label.PivotOffset().x; break;
    default: break;
    }
    const float left = box.Min.x + (box.Size().x - printed.x) * along;
    const float top = label.FontOffset().y;
    const Box2 words{{left, top - printed.y}, {left + printed.x, top}};
    return words.Transformed(NodeSpace::Between(*label.GetNode(), &space));
}

bool IsRead(const UILabel& label) {
    return !label.GetText().empty() && label.CalculateFinalAlpha() > 0 && label.PrintedSize().x > 0;
}

/// The hand's box turned about its tip by a quarter turn or more, counter-clockwise.
Box2 Turned(const Box2& hand, float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    const float cos = std::round(std::cos(radians)), sin = std::round(std::sin(radians));
    Box2 turned{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector2& corner : hand.Corners()) {
        const Vector2 point{corner.x * cos - corner.y * sin, corner.x * sin + corner.y * cos};
        turned = {glm::min(turned.Min, point), glm::max(turned.Max, point)};
    }
    return turned;
}

float Covered(const Box2& one, const Box2& other) {
    const Vector2 low = glm::max(one.Min, other.Min), high = glm::min(one.Max, other.Max);
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

bool Inside(const Box2& inner, const Box2& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
           inner.Max.y <= outer.Max.y;
}

} // namespace

Aim AimClearOfWords(Node& target, const Box2& hand, Node& space, const Box2& bounds, const Node* skip,
                    std::optional<Aim> first) {
    const auto* rect = target.Get<UIWidget>();
    if (!rect) return {};
    const Box2 control = rect->BoxIn(&space);
    const Vector2 middle = control.Center();

    // Every word and control that shows on the interface, the control's own word too: a screen hides what it covers
    // of those behind it, which then show nothing.
    std::vector<Box2> words;
    std::optional<Box2> own;
    for (UIPanel* panel : UIPanel::List()) {
        Node* node = panel->GetNode();
        if (node->Layer != target.Layer || (skip && node->IsUnder(skip))) continue;
        for (const UILabel* label : node->GetAllInChildren<UILabel>()) {
            if (label->GetNode()->GetInParents<UIPanel>() != panel || !IsRead(*label)) continue;
            const Box2 printed = PrintedBox(*label, space);
            if (Covered(printed, bounds) == 0) continue;
            words.push_back(printed);
            if (!own && label->GetNode()->IsUnder(&target)) own = printed;
        }
        // The controls beside it, whose icons are read as words are: all but their rims, so that the hand may reach
        // over the edge of a neighbouring row.
        for (const Selectable* control : node->GetAllInChildren<Selectable>()) {
            Node* other = control->GetNode();
            if (other->GetInParents<UIPanel>() != panel || other->IsUnder(&target) || target.IsUnder(other)) continue;
            const auto* widget = other->Get<UIWidget>();
            if (!widget || widget->CalculateFinalAlpha() <= 0) continue;
            // A control that holds this one, as a folding header does its rows, is not beside it.
            const Box2 whole = widget->BoxIn(&space);
            if (whole.Contains(middle)) continue;
            const Box2 box = whole.Part({{0.1f, 0.1f}, {0.9f, 0.9f}});
            if (Covered(box, bounds) > 0) words.push_back(box);
        }
        // A field is read and typed in to its very edge, and an empty one has no word of its own to keep clear.
        for (const UIInput* field : node->GetAllInChildren<UIInput>()) {
            Node* other = field->GetNode();
            if (other->GetInParents<UIPanel>() != panel || other->IsUnder(&target) || target.IsUnder(other)) continue;
            const auto* widget = other->Get<UIWidget>();
            if (!widget || widget->CalculateFinalAlpha() <= 0) continue;
            const Box2 box = widget->BoxIn(&space);
            if (!box.Contains(middle) && Covered(box, bounds) > 0) words.push_back(box);
        }
    }

    std::vector<Aim> aims;
    if (first) aims.push_back(*first);
    if (own && own->Max.x + Gap < control.Max.x)
        aims.push_back({{own->Max.x + Gap - middle.x, own->Center().y - middle.y}, PointingLeft});
    aims.push_back({{0, control.Min.y - middle.y}, PointingUp});
    aims.push_back({{control.Max.x - middle.x, 0}, PointingLeft});
    aims.push_back({{0, control.Max.y - middle.y}, PointingDown});
    aims.push_back({{control.Min.x - middle.x, 0}, PointingRight});
    // Then the same sides nearer the corners, where a crowded corner may leave a gap between its neighbours.
    const Vector2 quarter = control.Size() / 4.0f;
    for (const float along : {1.0f, -1.0f}) {
        aims.push_back({{control.Max.x - middle.x, along * quarter.y}, PointingLeft});
        aims.push_back({{along * quarter.x, control.Max.y - middle.y}, PointingDown});
        aims.push_back({{along * quarter.x, control.Min.y - middle.y}, PointingUp});
        aims.push_back({{control.Min.x - middle.x, along * quarter.y}, PointingRight});
    }

    Aim best = aims.front();
    float least = std::numeric_limits<float>::max();
    for (const float scale : HandSizes) {
        for (Aim aim : aims) {
            aim.Scale = scale;
            const Box2 turned = Turned(hand, aim.Rotate);
            const Box2 body = Box2{turned.Min * scale, turned.Max * scale}.Moved(middle + aim.Offset);
            if (!Inside(body, bounds)) continue;
            float covered = 0;
            for (const Box2& word : words) covered += Covered(body, word);
            if (covered == 0) return aim;
            if (covered < least) {
                least = covered;
                best = aim;
            }
        }
    }
    return best;
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget
