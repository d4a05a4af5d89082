/*
 * Feeds a SharedRoutesInfo one leader in three states, not yet valid, valid and absent, and checks
 * whether the note is shown and what its label says.
 */
#include "ui/screens/map/SharedRoutesInfo.h"

#include "actors/player/PlayerInfo.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using namespace Testing;

TEST(SharedRoutesInfo, NamesTheLeaderWithoutTheirMarkupAndHidesWithoutThem) {
    MakeInterface(R"(<Node name="Note" size="336 64">
        <SharedRoutesInfo portrait-texture="Portrait" info="Text"/>
        <Node name="Portrait" size="44"><UITexture/></Node>
        <Node name="Text" size="260 48"><UILabel/></Node>
      </Node>)");
    auto& note = Named<SharedRoutesInfo>("Note");
    auto leader = std::make_shared<PlayerInfo>();
    // Valid is still unset at the first Set, so a filled-in name alone does not show the note.
    leader->EntityId = "mira";
    leader->Name = "[ff0000]Mira[-]";
    note.Set(leader);
    EXPECT_FALSE(note.GetNode()->IsActive()) << "information that never came";

    // The same object is changed in place, so Set is called again to have the note read it anew.
    leader->Valid = true;
    note.Set(leader);
    EXPECT_TRUE(note.GetNode()->IsActive());
    const std::string& text = Named<UILabel>("Text").GetText();
    EXPECT_NE(text.find("Mira"), std::string::npos);
    EXPECT_EQ(text.find("[ff0000]"), std::string::npos) << text;

    note.Set(nullptr);
    EXPECT_FALSE(note.GetNode()->IsActive());
}

} // namespace
} // namespace Tarvish
