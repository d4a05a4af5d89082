/*
 * Follows one party member's card on the HUD as the member goes from online to offline and back.
 * The card is built from its layout and bound to the member once; after that only the member's
 * status changes, and frames are run so that the card can catch up. Labels are found by the text
 * they show, and their world boxes tell whether the name, the note and the gauges keep clear of
 * each other. The name's right edge from the first online state is the measure for the last one.
 */
#include "ui/screens/party/PartyHudPlayerWidget.h"

#include "core/text/L10N.h"
#include "logic/party/Member.h"
#include "net/Connections.h"
#include "net/messages/social/Party.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tarvish::Testing {
namespace {

struct Box {
    float Left, Bottom, Right, Top;
};

// Starts from one corner and widens over all of them, so the result does not depend on the order
// of the corners.
Box BoxOf(const Node& node) {
    const auto corners = node.Get<UIRect>()->WorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& corner : corners) {
        box.Left = std::min(box.Left, corner.x);
        box.Right = std::max(box.Right, corner.x);
        box.Bottom = std::min(box.Bottom, corner.y);
        box.Top = std::max(box.Top, corner.y);
    }
    return box;
}

// The comparisons are strict, so boxes that only touch do not overlap: one ending at 10 and
// another starting at 10 are apart.
bool Overlap(const Box& a, const Box& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

/// The shown label of the card that reads that text, or none.
const Node* ShownLabel(const Node& card, const std::string& text) {
    // The whole text must match, and a label that is present but inactive counts as not shown.
    for (const UILabel* label : card.GetAllInChildren<UILabel>())
        if (label->GetNode()->IsActive() && label->GetText() == text) return label->GetNode();
    return nullptr;
}

// An offline status carries an expiry of 0 instead of a time ahead.
Messages::PartierStatus Status(bool online) {
    return {.EntityId = "away",
            .Health = {70, 100},
            .Energy = {50, 100},
            .IsOnline = online,
            .ExpiresAt = online ? Connections::Frontend().GetPredictedServerTime() + 3600 : 0};
}

// An offline member keeps the faded gauges; its note reads after the name, and the name gives it room only while it
// shows.
TEST(PartyHudCard, AnOfflineMembersNoteStandsAfterTheNameClearOfTheGauges) {
    Node& card = *MakeInterface(R"(<Node extends="ui/party/hud_card"/>)");
    auto member = std::make_shared<Logic::Party::Member>("away", false, true);
    member->SetStatus(Status(true));
    card.Get<PartyHudPlayerWidget>()->Set(member, 2);
    RunFrames(2);
    // Without the player's details the name reads as loading.
    const std::string loading = L10N::T::_("불러오는 중...");
    const std::string offline = L10N::T::_("오프라인");
    ASSERT_NE(ShownLabel(card, loading), nullptr);
    // Taken while no note shows, this is the full reach of the name.
    const float fullName = BoxOf(*ShownLabel(card, loading)).Right;
    EXPECT_EQ(ShownLabel(card, offline), nullptr) << "online";

    // The card is not set again: it holds the same member and has to notice the change by itself.
    member->SetStatus(Status(false));
    RunFrames(2);
    const Node* note = ShownLabel(card, offline);
    ASSERT_NE(note, nullptr);
    const Node& gauges = *card.Find("Gauge");
    EXPECT_TRUE(gauges.IsActive()) << "the gauges stay, faded";
    EXPECT_FALSE(Overlap(BoxOf(*note), BoxOf(gauges)));
    EXPECT_LE(BoxOf(*ShownLabel(card, loading)).Right, BoxOf(*note).Left) << "the name ends before the note";
    // Being offline must not be shown as still waiting to accept.
    EXPECT_EQ(ShownLabel(card, L10N::T::_("수락 대기")), nullptr);

    member->SetStatus(Status(true));
    RunFrames(2);
    EXPECT_EQ(ShownLabel(card, offline), nullptr);
    // The name must return to exactly its first width, not stay shortened after the note has gone.
    EXPECT_FLOAT_EQ(BoxOf(*ShownLabel(card, loading)).Right, fullName) << "back online, the name has the row again";
}

} // namespace
} // namespace Tarvish::Testing
