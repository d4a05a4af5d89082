/*
 * Checks the binary form of records byte by byte, in both directions, along with the text and JSON
 * forms of a few. The packing tests compare a record built in C++ with hand-written hex, while the
 * unpacking tests start from hex and send it through RoundTrip, which reads it as the named record
 * and returns either the hex of writing it again or the text of the refusal. Errors that are
 * logged rather than returned are fetched with TakeErrors, right after the step that causes them.
 */
#include "net/wire/MessagePacking.h"
#include "core/json/Json.h"
#include "engine/base/Strings.h"
#include "net/messages/items/Items.h"
#include "net/messages/players/Movement.h"
#include "net/messages/players/Survival.h"
#include "net/messages/progression/Encyclopedia.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Options.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/world/Terrain.h"
#include "support/engine/Sandbox.h"
#include "support/net/Wire.h"

namespace Tarvish::Messages {
namespace {

using namespace Testing;
using testing::HasSubstr;

// Both sides end up in ToHex's form, so the spaces in the expected hex only mark where fields
// begin. With the hint, a record that has a code writes it as an extra first element.
void ExpectBytes(RecordView record, std::string_view hex, bool hint = false) {
    EXPECT_EQ(ToHex(Packed(record, hint)), ToHex(FromHex(hex))) << ToString(record);
}

// Code 0 marks a record without a code, so it may repeat; other codes must be unique, because a
// polymorphic field picks its type by code alone.
TEST(Records, HaveDistinctCodesAndAllTravel) {
    std::set<uint32_t> codes;
    for (const RecordType* type : AllRecords()) {
        EXPECT_TRUE(type->Code == 0 || codes.insert(type->Code).second) << type->RecordName;
        // The first trip may change a default record, as an absent gauge comes back as one with
        // float bounds. What it yields must then stay the same on a second trip.
        const auto once = RoundTrip(type->RecordName, ToHex(Packed({*type, type->Create().get()})));
        EXPECT_EQ(RoundTrip(type->RecordName, once), once) << type->RecordName;
    }
    // Both totals are fixed, so adding or removing a record means changing them here. The
    // difference, 993 - 853 = 140, is the number of records without a code.
    EXPECT_EQ(AllRecords().size(), 993u);
    EXPECT_EQ(codes.size(), 853u);
}

TEST(Packing, WritesTheProtocolsDialect) {
    ExpectBytes(Accelerate{"a1", {3, 200}}, "92 a26131 9203ccc8");
    // The code counts as an element: the header grows from 92 to 93 and the code stands before the
    // fields.
    ExpectBytes(Accelerate{"a1", {3, 200}}, "93 ce014226c0 a26131 9203ccc8", true);
    // Tag has no code, so the hint adds nothing. Its number is signed: 200 does not fit a signed
    // byte and takes the 16-bit d1, whereas the 200 in the tile above goes out as the unsigned cc
    // c8.
    ExpectBytes(Tag{"", 200}, "92 a0 d100c8", true);
    ExpectBytes(Tag{"", -100}, "92 a0 d09c");
    ExpectBytes(IntegerOption{"", 5'000'000'000}, "92 a0 d3000000012a05f200");
    ExpectBytes(Teleported{{65535, 255}}, "92 92cdffffccff 00");
    // A chunk's coordinate keeps its low byte: 300 - 256 = 44, which is 2c. The data uses a string
    // header, a3 for three bytes.
    ExpectBytes(Chunk{{300, 200}, {1, 2, 3}}, "92 922cccc8 a3010203");
    // Positions are rounded to whole units with halves going to the even one: 2.5 becomes 2 and
    // 3.5 becomes 4. The two numbers after the position differ in width, the first a float and the
    // second a double.
    ExpectBytes(Location{{2.5f, 3.5f}, 1, 1}, "95 920204 ca3f800000 cb3ff0000000000000 00 ca00000000");
    // -0.5 rounds to 0, and -1 goes out as its 32-bit pattern under the unsigned header ce, not as
    // the one-byte ff.
    ExpectBytes(Location{{-0.5f, -1}}, "95 9200ceffffffff ca00000000 cb0000000000000000 00 ca00000000");
    ExpectBytes(Error{}, "92 a0 c0");
    ExpectBytes(Error{.Text = ""}, "92 a0 a0");
    // The clock's times keep every bit of a double: as floats, today's would be rounded by minutes.
    ExpectBytes(Clock{1.5, 2.5}, "92 cb3ff8000000000000 cb4004000000000000");
    // Floats of this size lie 128 apart, so the .125 would survive only in a double.
    ExpectBytes(Clock{1767225600.125, 0}, "92 cb41da556e40080000 cb0000000000000000");
    ExpectBytes(Keepalive{}, "90");
    // A short header holds up to 31 bytes; the 40 here go straight to the 16-bit length da 0028,
    // without using the one-byte length d9. The reader still accepts d9.
    EXPECT_THAT(ToHex(Packed(Info{std::string(40, 'x')})), testing::StartsWith("91da002878"));
    // 29 fields are more than the 15 a short array header can count, hence dc 001d. The unset
    // gauge that follows the id has integer zeros for bounds, unlike a set gauge.
    EXPECT_THAT(ToHex(Packed(ArtifactState{})), testing::StartsWith("dc001d"
                                                                    "a0"
                                                                    "93000090"));
}

TEST(Packing, WritesAGaugeAsItsBoundsAndNodesWithFloatsKeptWhole) {
    // A record of its entity's id ("") and the gauge, then no named gauges.
    const auto withLife = [](std::string_view gauge) { return Concat("93 a0 ", gauge, " 80"); };
    // The bounds go highest first, as floats. Each node is a pair of a time as a double and a
    // value as a float, so 1000 and 50 become cb408f400000000000 and ca42480000.
    const Gauge rising(100, 0, {{1000, 50}, {1100, 100}});
    ExpectBytes(Survival{.Life = rising},
                withLife("93 ca42c80000 ca00000000 92 92cb408f400000000000ca42480000 92cb4091300000000000ca42c80000"));
    // A gauge's upper bound may itself be a gauge. It is then nested where the number would stand,
    // which gives the second 93.
    const Gauge capped(Gauge(200, 0, {{1000, 150}}), 0, {});
    ExpectBytes(Survival{.Life = capped},
                withLife("93 93ca43480000ca00000000 91 92cb408f400000000000ca43160000 ca00000000 90"));
    EXPECT_EQ(RoundTrip("Survival", withLife("93000090")), ToHex(FromHex(withLife("93 ca00000000 ca00000000 90"))))
        << "an absent gauge is read back as one at 0";
}

TEST(Packing, PartsKeptOnTheHeapTravelAndCopyAsOptionalOnes) {
    ArtifactState state{.EntityId = "farm"};
    state.Farming.emplace();
    state.Access = ArtifactAccess{};
    const Bytes bytes = Packed(state);
    // Without this check the test could pass with both parts dropped, since the later comparisons
    // would then hold between equally incomplete bytes.
    EXPECT_NE(bytes, Packed(ArtifactState{.EntityId = "farm"}));
    ArtifactState read;
    Network::Unpacker unpacker(bytes);
    Network::MessagePacking::Unpack(unpacker, ArtifactState::CompiledType(), &read);
    EXPECT_TRUE(read.Farming && read.Access && !read.Catapult);
    EXPECT_EQ(Packed(Json::Read<ArtifactState>(Json::Write(state)).value()), bytes);

    ArtifactState copy = state;
    EXPECT_EQ(Packed(copy), Packed(state));
    // Clearing the part in the copy must leave the original's in place, so a copy has to own its
    // parts rather than share them.
    copy.Farming.reset();
    EXPECT_TRUE(state.Farming.has_value());
    EXPECT_NE(Packed(copy), Packed(state));
}

// The look's and the state's rarer parts sit on the heap too: a structure that has one sends and saves it as before.
TEST(Packing, RarePartsOfAStructureTravelAsTheyAreSet) {
    ArtifactDisplay display{
        .EntityId = "pen", .Crop = std::string("wheat"), .Music = std::pair<std::string, double>("waltz", 1.5)};
    display.Animations.emplace().emplace_back("sway", 2);
    const auto readDisplay = Unpacked<ArtifactDisplay>(Packed(display));
    EXPECT_EQ(readDisplay.Crop.value_or(""), "wheat");
    // The unset parts are checked as well, since a value read into the wrong field would show up
    // there.
    ASSERT_TRUE(readDisplay.Music && readDisplay.Animations && !readDisplay.Effect && !readDisplay.IndoorColor);
    EXPECT_EQ(readDisplay.Music->first, "waltz");
    EXPECT_EQ(readDisplay.Animations->at(0).second, 2);
    EXPECT_EQ(Packed(Json::Read<ArtifactDisplay>(Json::Write(display)).value()), Packed(display));

    ArtifactState state{.EntityId = "pen", .Repairement = std::pair(1.0, 2.0)};
    state.Home.emplace();
    state.Sprinkler.emplace();
    const auto readState = Unpacked<ArtifactState>(Packed(state));
    EXPECT_TRUE(readState.Home && readState.Sprinkler && readState.Repairement && !readState.Defensive &&
                !readState.DomesticCage && !readState.RepairImmediateCost);
    EXPECT_EQ(Packed(Json::Read<ArtifactState>(Json::Write(state)).value()), Packed(state));
}

TEST(Packing, PutsTheFirstFlagIntoTheHighestBit) {
    Memos memos;
    // The reference points into the map, so the later changes to the bits change the record
    // itself.
    auto& bits = memos.CollectedMemos[Shared::Memo::MemoType::Faction] = BitArray(16);
    // Flag 0 is the top bit of the first byte, 80. Flag 9 is the second bit from the top of the
    // next byte, 40.
    bits[0] = bits[9] = true;
    ExpectBytes(memos, "91 81 01 a28040");
    EXPECT_EQ(Unpacked<Memos>(Packed(memos)).CollectedMemos.begin()->second, bits);

    // Twelve flags do not fill whole bytes, and the writer throws instead of padding them.
    bits.resize(12);
    EXPECT_THROW(Packed(memos), Network::WireError);
}

// A tile that cannot travel is refused rather than sent as the tile its low bits name.
TEST(Packing, RefusesATileOutsideTheWiresRange) {
    // Each axis is tried on both sides of 0 to 65535. Cut to 16 bits, 70000 would arrive as 4464,
    // a valid but different tile.
    for (const Point2 tile : {Point2(-1, 0), Point2(0, -1), Point2(70000, 5), Point2(5, 65536)})
        EXPECT_THROW(Packed(Teleported{tile}), Network::WireError) << tile.ToString();
}

// A frame's payload is only ever a record with a code of its own; a part of one, or a record that cannot be written,
// leaves nothing behind and is logged.
TEST(Packing, APayloadIsARecordWithACodeOrNothing) {
    // Returns the success flag with the bytes left in the packer, so a refusal can be checked for
    // partial output.
    const auto pack = [](RecordView record) {
        std::array<uint8_t, 64> buffer{};
        Network::Packer packer(buffer);
        const bool packed = Network::MessagePacking::TryPack(packer, record);
        return std::pair(packed, ToHex(Bytes(packer.Written().begin(), packer.Written().end())));
    };
    EXPECT_EQ(pack(LimitedAcquisition{.Acquired = {3, 10}}), std::pair(false, std::string()));
    // Taking the errors also clears them, which the empty check at the end of this test depends
    // on.
    EXPECT_EQ(TakeErrors(), "Cannot pack <LimitedAcquisition Acquired=Pair(3, 10) RefreshAt=0>\n");

    EXPECT_FALSE(pack(Teleported{Point2(-1, 0)}).first);
    EXPECT_THAT(TakeErrors(), Not(testing::IsEmpty()));

    // The record must have a code, yet the payload does not contain it: the array holds just the
    // text.
    EXPECT_EQ(pack(Abort{"bye"}), std::pair(true, ToHex(FromHex("91 a3627965"))));
    EXPECT_EQ(TakeErrors(), "");
}

TEST(Unpacking, NormalisesWhatItAccepts) {
    // Each row is a record name, the bytes read and the bytes written back. Numbers come back in
    // the field's own form, so a Timer of integer 2 or double 2 returns as a float. An enumeration
    // out of range becomes ff, while a flag set loses just its unknown bits: 23 becomes 03.
    const std::string_view cases[][3] = {
        {"BattleLog", "91 c0", "91 a0"},
        {"BattleLog", "91 d90161", "91 a161"},
        // The answer to a command is a text as a refusal is: the local server sends it as an entry.
        {"Info", "91 81a178c0", "91 a178"},
        {"SetClanEmblem", "91 c40161", "91 a161"},
        {"OpenMap", "91 c0", "91 c0"},
        {"Timer", "91 02", "91 ca40000000"},
        {"Timer", "91 cb4000000000000000", "91 ca40000000"},
        {"GuideProgress", "91 d100c8", "91 ccc8"},
        {"CancelSkillCategoryResearch", "91 01", "91 01"}, // a gap inside the range
        {"CancelSkillCategoryResearch", "91 10", "91 ff"},
        {"RevertPetRankCandidate", "92 09 c0", "92 ff c0"},
        {"Damage", "96 00 00 00 00 00 61", "96 00 00 00 00 00 41"},
        {"Route", "92 a0 92 05 63", "92 a0 92 05 63"}, // the currency of a Money is not checked
        {"CheatFlags", "91 82 a162c3 a161c2", "91 82 a162c3 a161c2"},
        {"Survival", "93 a0 93 93010090 00 91920102 80",
         "93 a0 93 93ca3f800000ca0000000090 ca00000000 9192cb3ff0000000000000ca40000000 80"},
        // Each enumeration keeps the values from its lowest name to its highest, a flag set its own bits.
        {"RecommendRegion", "94 a0 920000 0c c0", "94 a0 920000 ff c0"},
        {"RevertPetRankCandidate", "92 09 c0", "92 ff c0"},
        {"RevertPetRankCandidate", "92 0a c0", "92 0a c0"},
        {"ReformSlot", "95 00 c0 90 c0 82 a16108 a16209", "95 00 c0 90 c0 82 a161ff a16209"},
        {"S02RewardedRanking", "91 82 0a90 4e90", "91 82 0a90 4e90"},
        {"Statistics", "98 80 81 0dca00000000 00 00 80 80 80 80", "98 80 81 0dca00000000 00 00 80 80 80 80"},
        {"SetPersonalRegionAdmission", "91 93 00 03 04", "91 93 00 03 ff"},
        {"SocialOptions", "91 82 00c3 07c2", "91 82 00c3 ffc2"},
        {"MemberRole", "95 00 c0 00 23 00", "95 00 c0 00 03 00"},
        {"ScribbleContent", "93 02 a3616263 a0", "93 ff a3616263 a0"},
        // A prop may offer any interaction up to the last, taking a grazing pet away.
        {"ReactingProp", "98 a0 cd2826 c0 c0 90 c0 c0 90", "98 a0 d12826 c0 c0 90 c0 c0 90"},
        {"ReactingProp", "98 a0 cd2827 c0 c0 90 c0 c0 90", "98 a0 ff c0 c0 90 c0 c0 90"},
        {"ReactingProp", "98 a0 fb c0 c0 90 c0 c0 90", "98 a0 ff c0 c0 90 c0 c0 90"},
        {"Wallet", "93 81 0905 80 90", "93 81 ff05 80 90"},
        {"TechSupportEstimate", "96 00 c0 90 c0 83 a1610d a16208 a1630c cb0000000000000000",
         "96 00 c0 90 c0 83 a161ff a162ff a1630c cb0000000000000000"},
        // Optional lists and maps keep nil apart from empty; required ones and strings do not.
        {"ReceiveAdvisorPoint", "92 c0 90", "92 c0 90"},
        {"RewardInfo", "dc0010 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0",
         "dc0010 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0 c0"},
        {"RewardInfo", "dc0010 c0 c0 c0 c0 c0 c0 c0 90 c0 c0 c0 c0 c0 c0 c0 c0",
         "dc0010 c0 c0 c0 c0 c0 c0 c0 90 c0 c0 c0 c0 c0 c0 c0 c0"},
        {"SkillCategoryResearchTime", "94 ca00000000 c0 ca00000000 cb0000000000000000",
         "94 ca00000000 c0 ca00000000 cb0000000000000000"},
        {"S02PVPDead", "96 c0 00 00 ca00000000 c0 90", "96 a0 00 00 ca00000000 c0 90"},
        {"Season", "98 c0 c0 cb0000000000000000 cb0000000000000000 c0 c0 c0 c0",
         "98 a0 c0 cb0000000000000000 cb0000000000000000 a0 a0 c0 c0"},
        {"Storage", "91 81 a16b c0", "91 81 a16b a0"},
        {"SubscriptionCount", "92 00 ceee6b2800", "92 00 ceee6b2800"},
        // Surplus items, at any level, do not shift the fields behind them.
        {"RegionTile", "93 97a0a0a000c000 9181c0d40000 930102a178 c3", "92 96a0a0a000c0cb0000000000000000 920102"},
        {"Message_", "94 a0 00 93cd0a29a168c3 92a16e07", "94 a0 cb0000000000000000 92cd0a29a168 92a16e07"},
    };
    for (const auto& [name, input, output] : cases) EXPECT_EQ(RoundTrip(name, input), ToHex(FromHex(output))) << name;
}

TEST(Unpacking, RefusesWhatIsNotTheRecord) {
    // The third column is part of the refusal's text. Lengths are checked against the input:
    // ddffffffff announces over four billion items with none following. Keys count as equal after
    // normalising, so two different unknown currencies collide.
    const std::string_view cases[][3] = {
        {"Clock", "91 00 00", "short of fields"},
        {"Clock", "00 00 00", "Expected Array"},
        {"Warp", "91 91 01 02", "short of items"},
        {"Warp", "91 92 ce00011170 00", "does not fit"},
        {"SetChunk", "91 92 ff 00", "does not fit"},
        {"Timer", "91 c0", "but got Nil"},
        {"Titles", "91 c0", "but got Nil"},
        {"Titles", "91 ddffffffff", "ends in the middle"},
        {"BattleLog", "91 db7fffffff61", "ends in the middle"},
        {"BattleLog", "91 81a161c0", "Expected String"},
        {"Abort", "91 01", "Gettext type expects Map or String but got Integer"},
        {"CheatFlags", "91 81 c0c3", "nil key"},
        {"Costs", "91 82 0801 0901", "key twice"},
        {"SocialOptions", "91 82 07c3 08c2", "key twice"}, // both keys are Invalid
        {"Wallet", "93 82 0905 0a06 80 90", "key twice"},
        {"TutorialSession", "93 a0 90 82 a16101 a16102", "key twice"},
        {"ShrinkEstate", "92 a0 92 cd012c 05", "does not fit"},
    };
    for (const auto& [name, input, reason] : cases) EXPECT_THAT(RoundTrip(name, input), HasSubstr(reason)) << input;
}

// None of the gauges or texts is ever completed, so the depth limit has to stop them before the
// input runs out. Surplus elements are skipped instead of read as fields, and must pass at the
// same depth.
TEST(Unpacking, BoundsNesting) {
    std::string gauges = "93a0", texts = "91", surplus = "91";
    for (int i = 0; i < 100'000; ++i) {
        gauges += "93";
        texts += "81a16181a161";
        surplus += "91";
    }
    EXPECT_THAT(RoundTrip("Survival", gauges), HasSubstr("too deeply"));
    EXPECT_THAT(RoundTrip("Abort", texts), HasSubstr("too deeply"));
    EXPECT_EQ(RoundTrip("OK", surplus + "c0"), "90");
}

// The unknown body is skipped whole, its nested array included, and becomes nil. The speaker
// behind it is still read from the right place.
TEST(Unpacking, SkipsAnUnknownPolymorphicRecord) {
    EXPECT_EQ(RoundTrip("Message_", "94 a0 00 93cd0a34a178920102 92a16e07"), "94a0cb0000000000000000c092a16e07");
    EXPECT_THAT(TakeErrors(), HasSubstr("Unexpected type code: 2612"));
}

TEST(Unpacking, FormatsACatalogueEntry) {
    // {"{a} {b}": {"a": 3, "b": {"x": nil}, nil: 1}}
    const auto abort = Unpacked<Abort>(FromHex("91 81 a77b617d207b627d 83 a16103 a16281a178c0 c001"));
    // The inner entry is formatted first and its result fills {b}. A nil key is accepted among the
    // arguments, though a plain map such as CheatFlags refuses one.
    EXPECT_EQ(abort.Text, "3 x");
    // {"{1} {0}": {"0": 3, "1": "x"}}: arguments named by their indices fill the placeholders of those indices.
    EXPECT_EQ(Unpacked<Abort>(FromHex("91 81 a77b317d207b307d 82 a13003 a131a178")).Text, "x 3");
    // An entry written with arguments travels so, one that is an entry itself as one, and its reader fills it.
    const Abort written{LocalizedText::Entry("{1} {0}", {LocalizedText::Entry("x"), 3})};
    // Arguments get their positions as text keys, "0" and "1". The nested entry without arguments
    // is a map from its text to nil.
    ExpectBytes(written, "91 81 a77b317d207b307d 82 a130 81a178c0 a131 03");
    EXPECT_EQ(Unpacked<Abort>(Packed(written)).Text, "3 x");
    // The number under the nil key has a limit: 1 was accepted above, 2147483647 is refused.
    EXPECT_THAT(RoundTrip("Abort", "91 81 a178 81 c0ce7fffffff"), HasSubstr("passes"));
}

TEST(RecordText, NamesFieldsAndMasksTokens) {
    EXPECT_EQ(ToString(OK{}), "<OK>");
    EXPECT_EQ(ToString(Teleported{{3, 4}, Shared::Teleport::TeleportType::Warp}), "<Teleported Tile=3, 4 Type=Warp>");
    EXPECT_EQ(ToString(WarpAcceleratorAcquisition{{{3, 10}, 1.5}}),
              "<WarpAcceleratorAcquisition WarpMatter=<LimitedAcquisition Acquired=Pair(3, 10) RefreshAt=1.5>>");
    // The text of a record ends up in the error log, as the refused payload above shows, so a
    // session token is replaced by asterisks.
    EXPECT_EQ(ToString(Tune{"me", "secret"}), "<Tune EntityId=me SessionToken=*** SyncedAt=0>");
}

TEST(RecordJson, KeepsPolymorphicFieldsAndTellsNoTextFromAnEmptyOne) {
    const Gauge whole = Gauge::Constant(1, 0, 1);
    // The inner item has an empty name and the bag none at all, so one trip through JSON covers
    // both cases.
    const Item inner{.Id = "inner", .Name = "", .Durability = whole, .Ext = BlueprintItem{"tent"}};
    const Item bag{.Id = "bag", .Durability = whole, .Ext = Container{5, {inner}}};

    const auto json = Json::Write(bag);
    // The code is written ahead of the extension's own fields and tells which record type the
    // field holds.
    EXPECT_THAT(json, HasSubstr(R"("Ext":{"TypeCode":2058,"Capacity":5,)"));
    EXPECT_EQ(Packed(Json::Read<Item>(json).value()), Packed(bag));
}

} // namespace
} // namespace Tarvish::Messages
