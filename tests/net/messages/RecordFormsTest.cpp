// The records whose fields travel in other forms than their C++ types suggest: a plain-looking string that goes out
// as nil, a tile carried as two integers, coordinates cut to bytes, fields in an order that differs from a sibling
// record's. The local server and the online test world read these records through the same descriptions as the client,
// so a changed form would pass every journey; only the bytes show it.
#include "engine/base/Strings.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/clan/Factions.h"
#include "net/messages/clan/Missions.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/items/Repair.h"
#include "net/messages/map/Cargo.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/market/Market.h"
#include "net/messages/music/Music.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Movement.h"
#include "net/messages/players/Survival.h"
#include "net/messages/progression/Guide.h"
#include "net/messages/progression/MiniGames.h"
#include "net/messages/progression/Offers.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/progression/Skills.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/session/Clock.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "net/messages/shop/RewardEffects.h"
#include "net/messages/shop/Shop.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Mail.h"
#include "net/messages/social/Party.h"
#include "net/messages/social/Timeline.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Capsules.h"
#include "net/messages/structures/Warehouse.h"
#include "net/messages/world/Terrain.h"
#include "support/engine/Sandbox.h"
#include "support/net/Wire.h"

namespace Tarvish::Messages {
namespace {

using namespace Testing;

struct Case {
    RecordView Record;
    std::string_view Hex;
    bool Hint = false;
};

TEST(RecordForms, FieldsGoOutInTheFormsOfTheProtocol) {
    const ChangePlayerDisplay change{};
    const ArtifactCapsulated capsulated{{1, 2}, 3, {4, 5}};
    const ArtifactPlaced placed{{1, 2}, {4, 5}, 3};
    const Destructing destructing{1.5f, 255};
    const Occupied occupied{"a", -1, 70000, std::nullopt};
    const GetMusic ownSlot{std::nullopt, 3}, emptyId{"", 3};
    const AllySlot slot{};
    const AccessRights rights{.ForOthers = Shared::Estate::AccessRights::Enter};
    const InventoryOrder ownOrder{std::nullopt, {"A", "B"}};
    const InventoryOrder boxOrder{PropKey{"e", {1, 2}}, {"A", "B"}};
    const InventoryUpdated updated{.EntityId = "p"};
    const ItemTodoCondition condition{.TagId = "t", .ItemLevel = 2};
    const MannequinDisplayInfo mannequin{};
    const Party party{};
    const GetLatestChatLog chatLog{Shared::Chat::ChannelType::Region, 10, std::nullopt};
    const Chunk chunk{Point2(256, 300), {}};
    const LeaderboardContent row{"u", 1, std::nullopt};
    const Leaderboard noRows{};
    const Purchase purchase{.Id = "i", .CommodityId = "c"};
    const Purchase emotion{.Id = "i", .CommodityId = "c", .Content = EmotionPurchaseContent{"e"}};
    const GuideProgress progress{255};
    const POICount count{200, 0, 0, 0};
    const DeregisterUser deregister{};
    const Keepalive keepalive{};
    const ArtifactDigest digest{};
    const CraftEstimationInfo estimation{5, std::nullopt};
    const MissionInfos missions{};
    const PersonalIslandInfo island{.EstateCellArea = {Point2(3, 4), Point2(300, 7)}};
    const OpenMap noVoucher{};
    const GardenDiff noGarden{Point2(1, 2), {}};
    const PersonalRegionInfo noRegion{};
    const VehicleProjectileFired fired{.EntityId = "e", .TargetPosition = {12.5f, 13.5f}};
    const WarehouseUpdated noOrder{.EntityId = "w"};
    const WarehouseUpdated emptyOrder{.EntityId = "w", .ItemOrder = std::vector<std::string>{}};
    const WarpAcceleratorsInRegion noAccelerators{};

    const Case cases[] = {
        // Beard alone of its strings goes out as nil, and its lists as arrays, where PlayerDisplay writes nil.
        {change, "9f a0a0a0 90 90 a0a0a0a0 00 00 a0 c0 00 ca00000000"},
        // The same three fields in two orders.
        {capsulated, "93 920102 03 920405"},
        {placed, "93 920102 920405 03"},
        {destructing, "92 ca3fc00000 ccff"},
        // A tile as two signed integers, which keeps what a Point2 could not carry.
        {occupied, "94 a161 ff d200011170 c0"},
        {ownSlot, "92 c0 03"},
        {emptyId, "92 a0 03"},
        {slot, "95 c0 c2 c0 00 c0"},
        {rights, "93 01 c0 c0"},
        {ownOrder, "92 c0 92a141a142"},
        {boxOrder, "92 92a165920102 92a141a142"},
        // The removed ids are a list and go out empty; the order is optional and goes out as nil.
        {updated, "95 a170 90 90 c0 c0"},
        {condition, "95 a174 c0 c0 c0 02"},
        {mannequin, "94 c0 c0 c0 c0"},
        {party, "92 c0 c0"},
        {chatLog, "93 00 0a c0"},
        // Chunk coordinates are the low bytes.
        {chunk, "92 92002c a0"},
        {row, "93 a175 cb3ff0000000000000 c0"},
        {noRows, "91 90"},
        {purchase, "97 a169 a163 cb0000000000000000 c0 cb0000000000000000 c0 c0"},
        {emotion, "97 a169 a163 cb0000000000000000 c0 cb0000000000000000 92ce043fde6fa165 c0"},
        {progress, "91 ccff"},
        {count, "94 ccc8 00 00 00"},
        {deregister, "90"},
        {deregister, "91 cd07cf", true},
        {keepalive, "91 ccfe", true},
        // A record without a code ignores the hint.
        {digest, "94 a0 a0 a0 920000", true},
        {estimation, "92 05 c0"},
        // Failure reasons are an optional map, the activation times a map that goes out empty.
        {missions, "95 90 80 c0 00 c0"},
        // The cell area is two byte points; the tile count is an ordinary tile.
        {island, "9a a0 92a000 a0 a0 a0 a0 920000 92920304922c07 80 80"},
        {noVoucher, "91 c0"},
        {noGarden, "92 920102 a0"},
        {noRegion, "92 c0 c0"},
        // A thrown stone's target is a world position of whole units, its halves rounded to the even one.
        {fired, "9b a165 920c0e ca00000000 cb0000000000000000 cb0000000000000000 cb0000000000000000 "
                "cb0000000000000000 cb0000000000000000 cb0000000000000000 ca00000000 cb0000000000000000"},
        // A warehouse section's missing order is nil, an empty one an empty array.
        {noOrder, "98 a177 90 90 c0 c0 a0 00 00"},
        {emptyOrder, "98 a177 90 90 90 c0 a0 00 00"},
        {noAccelerators, "92 ce014226c4 c0", true},
    };
    for (const auto& [record, hex, hint] : cases)
        EXPECT_EQ(ToHex(Packed(record, hint)), ToHex(FromHex(hex)))
            << ToString(record) << (hint ? " with its code" : "");

    // Of PlayerDisplay's strings, the looks that a player may lack go out as nil, and so do its three colour lists.
    EXPECT_THAT(ToHex(Packed(PlayerDisplay{})),
                testing::StartsWith(ToHex(FromHex("dc001d a0a0a0a0a0a0a0 c0c0c0 c0c0c0 c0c0c0c0 00 00 c0c0"))));
}

TEST(RecordForms, ValuesAreReadAsTheProtocolTakesThem) {
    const std::string_view cases[][3] = {
        {"Emigrated", "91 32", "91 32"}, // a gap below Season2
        {"Emigrated", "91 65", "91 ff"},
        {"Evicted", "91 04", "91 ff"},
        {"NearestPOI", "92 07 c0", "92 ff c0"},
        {"OpenMap", "91 c0", "91 c0"},
        // A licence category beyond the last, Other, is none.
        {"PersonalRegion", "94 96a0a0a000c0cb0000000000000000 a0 00 920004",
         "94 96a0a0a000c0cb0000000000000000 a0 00 9200ff"},
        {"GetLatestChatLog", "93 07 0a c0", "93 ff 0a c0"},
        {"AccessRights", "93 41 81 01 7f c0", "93 01 81 01 3f c0"},
        {"MemberRole", "95 01 c0 02 3f 02", "95 01 c0 02 1f ff"},
        {"AllySlot", "95 c0 c2 c0 04 c0", "95 c0 c2 c0 ff c0"},
        {"ClearedUnstableFactors", "91 81 920314 05", "91 81 9203ff 05"},
        // A mail of a type beyond the last is of none; its money keeps its currencies, and a missing text is nil.
        {"Mail", "9e a0 00 a0 09 c0 82 0164 0232 90 90 c2 c2 c0 c0 c0 c2",
         "9e a0 cb0000000000000000 a0 ff c0 82 0164 0232 90 90 c2 c2 c0 c0 c0 c2"},
        {"Purchase", "97 a0 a0 00 c0 00 9107 c0",
         "97 a0 a0 cb0000000000000000 c0 cb0000000000000000 c0 c0"}, // an unknown content is dropped
        {"WarehouseUpdated", "98 a0 90 90 c0 c0 a0 00 00", "98 a0 90 90 c0 c0 a0 00 00"},
        {"WarehouseUpdated", "98 a0 90 90 90 c0 a0 00 00", "98 a0 90 90 90 c0 a0 00 00"},
        // A preset beyond the last, or below the first, is none; one in the gap before Season2 stays.
        {"Equipments", "92 00 81 65 95 80 c2 c0 c0 c0", "92 00 81 ff 95 80 c2 c0 c0 c0"},
        {"Equipments", "92 00 81 fb 95 80 c2 c0 c0 c0", "92 00 81 ff 95 80 c2 c0 c0 c0"},
        {"Equipments", "92 00 81 07 95 80 c2 c0 c0 c0", "92 00 81 07 95 80 c2 c0 c0 c0"},
        // A result beyond great success is none; a skill category in a gap stays, an ability past the last does not.
        {"Collected", "94 90 04 95 00 00 01 ca00000000 cd0143 c2", "94 90 ff 95 00 00 01 ca00000000 ff c2"},
    };
    for (const auto& [name, input, output] : cases) EXPECT_EQ(RoundTrip(name, input), ToHex(FromHex(output))) << name;
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unexpected type code: 7"));
    EXPECT_THAT(RoundTrip("POICount", "94 cd0100 00 00 00"), testing::HasSubstr("does not fit"));
    EXPECT_THAT(RoundTrip("BattleLog", "91 81a178c0"), testing::HasSubstr("Expected String"));
    // A reward step's state beyond the last is none.
    const std::string reward = ToHex(Packed(RewardInfo{}));
    EXPECT_EQ(RoundTrip("QuestScoreReward", "930503" + reward), "9305ff" + reward);
    // Two currencies outside the range read as the same none, as a key sent twice.
    EXPECT_THAT(RoundTrip("Mail", "9e a0 00 a0 00 c0 82 0864 0932 90 90 c2 c2 c0 c0 c0 c2"),
                testing::HasSubstr("A map has a key twice"));
    // Two presets outside the range read as the same none, as a key sent twice.
    EXPECT_THAT(RoundTrip("Equipments", "92 00 82 65 95 80 c2 c0 c0 c0 fb 95 80 c2 c0 c0 c0"),
                testing::HasSubstr("A map has a key twice"));
}

// A chat line nests its body with the body's code in front, whatever the line's own hint; a party's members are
// pairs of a status, written without its code, and the accepted flag.
TEST(RecordForms, AChatLineAndAPartyNestTheirRecords) {
    const Message_ talk{.EntityId = "p", .Body = RadioTalk{"hi"}};
    EXPECT_EQ(ToHex(Packed(talk)), ToHex(FromHex("94 a170 cb0000000000000000 92cd0a29a26869 c0")));
    EXPECT_EQ(ToHex(Packed(talk, true)), ToHex(Packed(talk))) << "a nested record ignores the hint";
    ASSERT_TRUE(Unpacked<Message_>(Packed(talk)).Body.As<RadioTalk>());

    const Message_ translated{.Body = TranslatedRadioTalk{.Text = "안녕"}, .Speaker = RadioId{"Friday"}};
    EXPECT_THAT(ToHex(Packed(translated)), testing::HasSubstr(ToHex(FromHex("94cd80d2"))));
    const auto back = Unpacked<Message_>(Packed(translated));
    ASSERT_TRUE(back.Body.As<TranslatedRadioTalk>());
    EXPECT_EQ(back.Body.As<TranslatedRadioTalk>()->Text, "안녕");
    ASSERT_TRUE(back.Speaker);
    const auto silent = Unpacked<Message_>(Packed(Message_{.Speaker = RadioId{"Friday"}}));
    EXPECT_FALSE(silent.Body);
    EXPECT_TRUE(silent.Speaker) << "the speaker after a missing body";

    EXPECT_EQ(ToHex(Packed(GetParty{}, true)), ToHex(FromHex("91 cd4e21")));
    EXPECT_EQ(ToHex(Packed(GetParty{})), ToHex(FromHex("90")));
    const PartierStatus far{.EntityId = "m", .Tile = Point2(65535, 0)};
    EXPECT_EQ(Unpacked<PartierStatus>(Packed(far)).Tile, Point2(65535, 0));
    const Party party{.Id = "x", .Info = PartyInfo{.LeaderStatus = far, .MemberStatus = {{far, false}, {far, true}}}};
    const std::string info = ToHex(Packed(*party.Info));
    EXPECT_THAT(info, testing::StartsWith(ToHex(FromHex("93"))));
    EXPECT_THAT(info, testing::HasSubstr(ToHex(FromHex("92 98 a16d"))))
        << "a member is a pair whose status is an array of eight without its code";
    const auto members = Unpacked<Party>(Packed(party)).Info->MemberStatus;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_FALSE(members[0].second);
    EXPECT_TRUE(members[1].second);
}

// The clan's battle and its tax carry codes of their own, but a warphole nests them without.
TEST(RecordForms, AClanRecordCarriesItsCodeOnlyAtTheTop) {
    EXPECT_EQ(ToHex(Packed(ClanInfoUpdated{})), ToHex(FromHex("90")));
    EXPECT_EQ(ToHex(Packed(ClanInfoUpdated{}, true)), ToHex(FromHex("91 ce000aa7ea")));
    EXPECT_THAT(ToHex(Packed(ClanBattle{}, true)), testing::StartsWith(ToHex(FromHex("97 ce0023b872"))));
    const ClanCargoWarphole warphole{.BattleInfo = ClanBattle{}};
    EXPECT_THAT(ToHex(Packed(warphole)), testing::HasSubstr(ToHex(FromHex("00 96 00"))))
        << "the battle as an array of six after the defended days";
    EXPECT_EQ(ToHex(Packed(DonateToClanFund{})), ToHex(FromHex("91 80")));
    EXPECT_EQ(RoundTrip("DonateToClanFund", "91 81 0964"), ToHex(FromHex("91 81 ff64")));
    EXPECT_THAT(RoundTrip("DonateToClanFund", "91 82 0001 0002"), testing::HasSubstr("key twice"));
}

// Optional fields of the session, fight and shop records go out as nil and their lists as arrays; an enumeration read
// outside its names is none; a request without a code or fields still writes its place.
TEST(RecordForms, SessionFightAndShopRecordsKeepTheirEdges) {
    const AnimalDisplay bare{}, gathered{.CollectibleDisplay = CollectibleDisplay{}};
    const AttackAlerted unaimed{}, centred{.Center = WorldPosition{12.6f, 3.4f}};
    const EpicNPC idle{}, needing{.Need = std::pair<std::string, int>{"", 3}};
    const GetSoldProducts thirdPage{.Sort = SortCondition{Shared::Market::ProductSortField::Price}, .Skip = 100};
    const LevelUpEffect levelUp{Shared::System::RewardEffect{1}, 5};
    const LimitedAcquisition acquired{{3, 10}, 0};
    const Location sample{.Position = {10.5f, 11.5f}};
    const Abort noText{};
    const CheatFlags noFlags{};
    const BattleScenario noScenario{};
    const Dashed dashed{};
    const GetPurchases purchases{};
    const GetExpiredProducts onArrival{};
    const GetPersonalProducts personal{};
    const GetSimilarProducts similar{};
    const GetRepairImmediateCost repair{.Tile = {300, 2}};
    const LeaveParty leave{};
    const MakeParty make{};
    const Case cases[] = {
        {noText, "91 c0"},
        {noFlags, "91 80"},
        {bare, "93 a0 ca00000000 c0"},
        // A nested display goes without its code.
        {gathered, "93 a0 ca00000000 92 a0 90"},
        {unaimed, "99 a0 cb0000000000000000 cb0000000000000000 00 c0 c0 c0 c0 c0"},
        {centred, "99 a0 cb0000000000000000 cb0000000000000000 00 c0 c0 920d03 c0 c0"},
        {idle, "93 00 c2 c0"},
        {needing, "93 00 c2 92a003"},
        {noScenario, "92 90 90"},
        {dashed, "90"},
        {dashed, "91 cd09bb", true},
        {purchases, "90"},
        {purchases, "91 ce0007c9bd", true},
        {onArrival, "92 c0 00"},
        {onArrival, "93 cd1397 c0 00", true},
        {thirdPage, "92 9200c2 64"},
        {personal, "92 c0 00", true},
        {similar, "94 a0 00 90 c0"},
        {repair, "92 a0 92cd012c02"},
        {sample, "95 920a0c ca00000000 cb0000000000000000 00 ca00000000"},
        {leave, "90"},
        {leave, "91 cd4e28", true},
        {make, "91 cd4e23", true},
        {levelUp, "93 cd080e 01 05", true},
        {acquired, "92 92030a cb0000000000000000"},
    };
    for (const auto& [record, hex, hint] : cases)
        EXPECT_EQ(ToHex(Packed(record, hint)), ToHex(FromHex(hex)))
            << ToString(record) << (hint ? " with its code" : "");

    const std::string_view read[][3] = {
        {"Emigrated", "91 64", "91 64"},
        {"Emigrated", "91 fe", "91 ff"},
        {"Error", "92 a0 a178", "92 a0 a178"},
        {"Error", "92 a0 c0", "92 a0 c0"},
        {"Damage", "96 09 00 08 04 10 20", "96 ff 00 ff ff ff 00"},
        {"Damage", "96 ff 00 ff ff ff 41", "96 ff 00 ff ff ff 41"},
        {"EpicNPC", "93 02 c2 c0", "93 ff c2 c0"},
        {"FatigueVelocities", "94 81 0cca3f800000 c0 80 c0", "94 81 ffca3f800000 c0 80 c0"},
        {"GetSkipResearchCost", "91 0b", "91 0b"},
        {"GetSkipResearchCost", "91 10", "91 ff"},
        {"LevelUpEffect", "92 18 05", "92 ff 05"},
        {"QuestCategory", "95 a0 c0 64 c0 00", "95 a0 c0 64 c0 00"},
        {"QuestCategory", "95 a0 c0 32 c0 00", "95 a0 c0 32 c0 00"},
        {"QuestCategory", "95 a0 c0 66 c0 00", "95 a0 c0 ff c0 00"},
        {"QuestCategory", "95 a0 c0 fe c0 00", "95 a0 c0 ff c0 00"},
        {"QuestCategory", "95 a0 c0 c0 c0 00", "95 a0 c0 c0 c0 00"},
    };
    for (const auto& [name, input, output] : read) EXPECT_EQ(RoundTrip(name, input), ToHex(FromHex(output))) << name;
    // A listing's state below the first name, or past the last, is none.
    const auto product = [](std::string_view state) {
        return Concat("9d a0 a0 cb0000000000000000 cb0000000000000000 cb0000000000000000 c0 00 00 00 90 ", state,
                      " 00 ca00000000");
    };
    for (const auto& [state, back] : {std::pair("00", "ff"), std::pair("0c", "ff"), std::pair("04", "04")})
        EXPECT_EQ(RoundTrip("Product", product(state)), ToHex(FromHex(product(back)))) << state;
    EXPECT_THAT(RoundTrip("FatigueVelocities", "94 82 0cca3f800000 0dca3f800000 c0 80 c0"),
                testing::HasSubstr("key twice"));
    EXPECT_THAT(RoundTrip("CombatInteraction", "93 a0 a0 82 a16101 a16102"), testing::HasSubstr("key twice"));

    const Mannequin worn{.EntityId = "m", .Head = Item{.Id = "hat"}};
    const std::string mannequin = ToHex(Packed(Touched{.Mannequin = worn}));
    EXPECT_THAT(mannequin, testing::EndsWith(ToHex(Packed(worn)))) << "the mannequin goes last, without its code";
    EXPECT_THAT(ToHex(Packed(worn)), testing::StartsWith(ToHex(FromHex("93 a16d dc"))));
    EXPECT_THAT(ToHex(Packed(worn)), testing::EndsWith("c0"));
    EXPECT_EQ(ToString(ProtectedItems{}), "<ProtectedItems ItemIds=List[0]>");
    EXPECT_FALSE(Unpacked<AppearPlayer>(Packed(AppearPlayer{})).Musician);
    EXPECT_THAT(ToHex(Packed(AppearAnimal{})), testing::EndsWith("c0c0")) << "no role, no enemy";
}

// A reward's effect and a guide offer's goal and step go with the code of the record that they hold, and are read back
// by it; a code that the field does not list is told and leaves the field empty, and what follows in place.
TEST(RecordForms, ARewardAndAGuideOfferPickTheirRecordsByCode) {
    const auto packedDefault = [](std::string_view name) {
        const RecordType& type = *FindRecord(name);
        const auto record = type.Create();
        return ToHex(Packed({type, record.get()}, true));
    };
    const std::string reward = ToHex(Packed(RewardInfo{}));
    const std::pair<std::uint32_t, std::string_view> effects[] = {
        {2061, "HuntRewardEffect"},
        {2062, "LevelUpEffect"},
        {2064, "CategoryLevelUpRewardEffect"},
        {2078, "MissionCompletedEffect"},
        {2079, "ExplorePOIEffect"},
        {2082, "RepairEffect"},
        {2083, "AdviceCompletedEffect"},
        {2084, "AttendanceTakenEffect"},
        {2086, "PetLevelUpEffect"},
        {2087, "PetTaskFinishedEffect"},
        {20620, "ResistanceLevelUpEffect"},
        {20621, "PioneerGradeUpEffect"},
        {240003, "ArchipelagoRegionRewardsEffect"},
        {20871, "RankingRewardEffect"},
        {2060, "TamingCompletedEffect"},
        {19843572, "DailyMissionCompletedEffect"},
        {2063, "SkillRewardEffect"},
        {2066, "OfferCompletedEffect"},
        {2068, "FactionLevelUpEffect"},
        {222212, "S02SupplyRewardsEffect"},
        {29875326, "OpenRewardBoxEffect"},
        {20841, "AttachmentReceivedEffect"},
        {21112517, "WarpAccelerationRewardsEffect"},
    };
    for (const auto& [code, name] : effects) {
        EXPECT_EQ(FindRecord(name)->Code, code) << name;
        // Read back as that effect, not as none; an offer's template of no type comes back as the invalid one.
        const std::string read = RoundTrip("Rewarded", "92" + packedDefault(name) + reward);
        EXPECT_TRUE(read.starts_with("92") && !read.starts_with("92c0") && read.ends_with(reward)) << name << read;
        EXPECT_EQ(RoundTrip("Rewarded", read), read) << name;
        EXPECT_EQ(TakeErrors(), "") << name;
    }
    EXPECT_EQ(ToHex(Packed(Rewarded{}, true)), ToHex(FromHex("93 cd0811 c0")) + reward);
    EXPECT_EQ(ToHex(Packed(Rewarded{.Effect = RepairEffect{.ItemId = "i"}})),
              ToHex(FromHex("92 95cd0822 00 00 a169 c0")) + reward);
    EXPECT_EQ(RoundTrip("Rewarded", "92 93cd08250000" + reward), "92c0" + reward);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unexpected type code: 2085"));

    // The template's type, its goal, its step, then progress 2, easy, 5 points, watched.
    const auto offer = [](const std::string& goal, const std::string& step) {
        return "97 01" + goal + step + "02 00 05 c3";
    };
    const std::pair<std::uint32_t, std::string_view> goals[] = {
        {2513, "HuntGoal"}, {3510, "CraftGoal"}, {3511, "BuildGoal"}, {3512, "SkillGoal"}};
    const std::pair<std::uint32_t, std::string_view> steps[] = {{3520, "CraftTodo"},      {3521, "BuildTodo"},
                                                                {3522, "LearnSkillTodo"}, {3523, "GetSlotItemTodo"},
                                                                {3524, "GetToolTodo"},    {3526, "UseActionTodo"}};
    for (const auto& [code, name] : goals) {
        EXPECT_EQ(FindRecord(name)->Code, code) << name;
        const std::string template_ = ToHex(FromHex(offer(packedDefault(name), "c0")));
        EXPECT_EQ(RoundTrip("TodoTemplate", template_), template_) << name;
    }
    const std::string hunt = packedDefault("HuntGoal");
    for (const auto& [code, name] : steps) {
        EXPECT_EQ(FindRecord(name)->Code, code) << name;
        const std::string template_ = ToHex(FromHex(offer(hunt, packedDefault(name))));
        EXPECT_EQ(RoundTrip("TodoTemplate", template_), template_) << name;
    }
    EXPECT_EQ(RoundTrip("TodoTemplate", offer(hunt, "91cd0dc5")), ToHex(FromHex(offer(hunt, "c0"))));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unexpected type code: 3525"));
}

} // namespace
} // namespace Tarvish::Messages
