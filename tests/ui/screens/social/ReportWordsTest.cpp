/*
 * Types more lines into the report popup's field than it can hold and compares where the text and
 * the field lie on the screen. Both are measured as vertical spans in world coordinates, so label
 * and field compare directly though they are different nodes. The popup must be shown and the
 * field clicked before the typing, which goes to whatever has the focus.
 */
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/social/SendReportPopup.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tarvish {
namespace {

struct Span {
    float Bottom;
    float Top;
};

// World y grows upwards, so the lowest corner gives Bottom and the highest gives Top.
Span VerticalSpan(const UIRect& rect) {
    const auto corners = rect.WorldCorners();
    const auto [low, high] = std::ranges::minmax(corners, {}, [](const Vector3& corner) { return corner.y; });
    return {low.y, high.y};
}

// A report may break its lines as often as it likes: the field shows its end, where the words are typed, however many
// lines there are above it.
TEST(ReportWords, TheEndOfWordsLongerThanTheFieldStaysInSight) {
    Node& node = *Testing::MakeInterface(R"(<Node extends="Popup/SendReportPopup"/>)", "report_words");
    auto& popup = *node.Get<SendReportPopup>();
    popup.SetForSuggestion();
    popup.Show();
    Testing::RunFrames(1);

    auto& field = *node.Find("Content/Input/Field")->Get<UIInput>();
    Testing::Click(*field.GetNode());
    ASSERT_TRUE(field.IsSelected()) << "a click into the words gives them the focus";
    for (int line = 0; line < 20; ++line) {
        Testing::Type("a line");
        Testing::Strike(KeyCode::Return);
    }
    Testing::Type("the end");
    Testing::RunFrames(2);

    const UILabel& label = *field.Label;
    const Span box = VerticalSpan(*field.GetNode()->Get<UIWidget>());
    const Span text = VerticalSpan(label);
    // Without this overflow the checks below would say nothing about scrolling.
    EXPECT_GT(label.PrintedSize().y, box.Top - box.Bottom) << "every line is laid out, more than the field holds";
    EXPECT_GE(text.Bottom, box.Bottom) << "the last line is not below the field";
    EXPECT_LE(text.Bottom, box.Top) << "the last line is not above it";
    EXPECT_GT(text.Top, box.Top) << "the first lines have gone up out of sight";

    field.SetValue("short");
    Testing::RunFrames(2);
    // Had the shift made for the long text been kept, the short one would stand above the field.
    EXPECT_LE(VerticalSpan(*field.Label).Top, box.Top) << "a short text starts at the top again";
    popup.Hide();
}

} // namespace
} // namespace Tarvish
