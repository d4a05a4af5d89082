// A tribe founded against the online test world and run by its chief: the founding cost paid and the name given, the
// six tabs of a member; a donation to the fund, a new notice and a new name; an emblem drawn in the pixel-art editor,
// sent as a 32 x 32 PNG and shown from the emblem atlas pixel for pixel on the tribe's pages, its card and its flag on
// the world map; an applicant refused and another admitted, a role added, an alliance accepted, and the tribe's
// history.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Landowner.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/Base64.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/MapSteps.h"
#include "journeys/PixelArtSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/clan/Clan.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/players/Entities.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/clan/ClanAllyPage.h"
#include "ui/screens/clan/ClanGroup.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/clan/ClanMemberNode.h"
#include "ui/screens/map/MapFlagIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/pixelart/DrawableCanvas.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "ui/screens/social/emblems/EmblemTexture.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <algorithm>
#include <cstring>

namespace Tarvish::Testing {
namespace {

using namespace PixelArtSteps;
using L10N::T::_;

// Drives the game's own screens through clicks and typing, and checks each act twice: by the
// record that the test world heard and by what the screen or the game's state shows afterwards. A
// Tribe value holds what the gateway should say, and TribeJson turns it into the answer served at
// the tribe's address. The steps change that value and serve it anew before the click that makes
// the game ask. They share one world and one open screen, so their order matters: each begins
// where the one before it ended.
constexpr const char* TribeId = "c9";
// The world's push of the marker and the lookups of it in the artifact manager and on the map all
// go by this id, so it is named once. The tribe's id, by contrast, also stands written out in the
// JSON texts and in the "/clans/c9" addresses below, and a change to it has to reach those as
// well.
constexpr const char* MarkerId = "marker";
constexpr const char* EstateId = "estate-guild";

// Counts over all that the world has heard so far, not since the last step, and only whole names
// match. A wait for a count of 1 therefore holds only while that record is sent once in the
// journey: a second send of the same kind in a later step would have to wait for 2.
int CountHeard(const Online::OnlineWorld& world, std::string_view record) {
    return static_cast<int>(std::ranges::count(world.FrontendHeard(), record));
}

std::string Tab(std::string_view caption) {
    return Concat("ClanGroup/Tabs/", Player::Label(caption));
}

/// What the gateway says of the tribe as the journey changes it.
struct Tribe {
    // The defaults describe the tribe as it is just after its founding: TribeJson({}) is the
    // answer served then, and this name has to stay the one that Found types and looks for.
    std::string Name = "Driftwood Guild";
    std::string Notice;
    // Read together with OskarPutOut. With neither set he is an applicant, with this one alone he
    // is a member, and with both he is in neither list. OskarPutOut without this one changes
    // nothing.
    bool OskarAdmitted = false;
    bool MiraRefused = false;
    bool HasNetmenders = false;
    bool OskarPutOut = false;
};

// Builds the whole answer from the flags at the moment of the call. What is served is a snapshot,
// so a later change to the Tribe reaches the game only after another call and another SetWeb.
JsonValue TribeJson(const Tribe& tribe) {
    const double now = Connections::Frontend().GetPredictedServerTime();
    JsonValue json = JsonValue::Parse(
        R"({"id": "c9", "level": 1, "exp": 0, "capacity": 10, "mainland": "Saltmarsh",
            "intro": "Menders of nets and boats.",
            "role_infos": {"0": {"id": 0, "grade": 0, "user_type": 1, "permissions": 31, "name": "Chief"},
                           "1": {"id": 1, "grade": 1, "permissions": 0, "name": "Islander"}}})");
    json.Set("name", tribe.Name);
    json.Set("notice", tribe.Notice);
    // A new tribe may change its name and its emblem for an hour.
    json.Set("renameable_until", now + 3600);
    // Both ends are reckoned from the server time at this call, so each answer served anew moves
    // them on to a full hour again.
    json.Set("emblem_changeable_until", now + 3600);
    // A member is a pair of entity id and role id, the latter a key of role_infos: 0 makes Robin
    // the Chief, and the 1 beside Oskar below makes him an Islander.
    JsonValue robin(JsonValue::Array{"online-robin", 0});
    JsonValue::Array members{robin};
    JsonValue::Array appliers;
    if (!tribe.OskarAdmitted)
        appliers.push_back("online-oskar");
    else if (!tribe.OskarPutOut)
        members.push_back(JsonValue(JsonValue::Array{"online-oskar", 1}));
    // Mira is never put among the members, so her refusal takes her out of the answer altogether.
    if (!tribe.MiraRefused) appliers.push_back("online-mira");
    if (tribe.HasNetmenders) {
        // The role table is taken out, given its third role and put back whole under the same key.
        // The name and grade are those that AddARole expects the game to send for the role it
        // makes.
        JsonValue roles = json["role_infos"];
        roles.Set("2", JsonValue::Parse(R"({"id": 2, "grade": 2, "permissions": 1, "name": "Netmender"})"));
        json.Set("role_infos", std::move(roles));
    }
    json.Set("members", JsonValue(std::move(members)));
    json.Set("appliers", JsonValue(std::move(appliers)));
    return json;
}

/// Keeps the emblem and the role that the game sends, and has the gateway serve the emblem from then on, as a server
/// does.
class Sent final : public Network::IConnectionHook {
public:
    // The connection is handed this object's own address, so the object has to stay where it was
    // built for as long as the hook is in place; the destructor takes the hook away.
    explicit Sent(Online::OnlineWorld& world) : _world(world) { Connections::Frontend().AddHook(this); }
    ~Sent() { Connections::Frontend().RemoveHook(this); }
    // A copy would not have been added as a hook, yet its destructor would still ask for a
    // removal. Declaring this also keeps the compiler from supplying a move.
    Sent(const Sent&) = delete;

    // Looks at each message on its way out and picks out two kinds by type. It answers false for
    // every one of them, and the messages still reach the world: DrawTheEmblem and AddARole wait
    // to hear the same records there.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* role = msg.As<Messages::SetMemberRoleInfo>()) Role = role->Info;
        if (const auto* emblem = msg.As<Messages::SetClanEmblem>()) {
            // The bytes are kept first because the web answer is encoded from the kept copy. This
            // happens while the message is being sent, so the picture is already served when the
            // game, told of its new emblem, comes to fetch it.
            Png = emblem->Emblem;
            _world.SetWeb("/clans/c9/emblem.png",
                          JsonValue(JsonValue::Object{{"png_base64", JsonValue(Base64::Encode(Png))}}));
        }
        return false;
    }

    // Empty until the game sends an emblem, and replaced whole by the next one sent.
    std::vector<std::uint8_t> Png;
    // Holds the last role sent, and no value before the first, which tells a role never sent from
    // one sent with wrong contents.
    std::optional<Messages::MemberRole> Role;

private:
    // Held by reference, so the world has to outlive this object; in the journey it is declared
    // earlier and thus destroyed later.
    Online::OnlineWorld& _world;
};

/// The tribe's cell in the atlas, once it has one.
std::optional<Point2> TribeCell() {
    UI::EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
    // An emblem not yet in the atlas answers later, when this call has long returned.
    const auto found = std::make_shared<std::optional<Point2>>();
    // The slot is shared between this call and the callback, so an answer that comes late writes
    // to memory that is still alive. That answer is lost to the caller, but the wait calls again
    // on later tries, and each call asks afresh with a slot of its own.
    if (atlas) ClanSystem::GetEmblem(TribeId, {Forever(), [found](Point2 cell) { *found = cell; }});
    // A cell with a negative coordinate counts as no cell, just like an answer that has not come,
    // so a caller that gets a value can use it to index the atlas.
    return *found && (*found)->x >= 0 && (*found)->y >= 0 ? *found : std::nullopt;
}

// Needs an atlas in place and a cell from TribeCell, since neither is checked here, and a picture
// at least as large as one cell.
bool AtlasHolds(Point2 cell, const Image& picture) {
    const Image& atlas = ClanSystem::EmblemAtlas()->Texture()->Pixels();
    constexpr int Side = UI::EmblemAtlas::EmblemSize;
    // The cell is counted in cells, not pixels, and a pixel takes 4 bytes. With a side of 32, cell
    // (2, 3) starts at atlas row 3 * 32 = 96 and at byte 2 * 32 * 4 = 256 of each row, and 128
    // bytes are compared per row.
    for (int y = 0; y < Side; ++y)
        if (std::memcmp(atlas.Row(cell.y * Side + y) + static_cast<size_t>(cell.x) * Side * 4, picture.Row(y),
                        Side * 4) != 0)
            return false;
    return true;
}

/// Whether a widget under that node shows the cell through the atlas's texture.
bool ShowsCell(const Node* root, Point2 cell) {
    UI::EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
    // A missing node is a plain no, so that a wait may hand over the result of a Find directly and
    // go on trying until the page has been built.
    if (!root || !atlas) return false;
    for (const UI::EmblemTexture* shown : root->GetAllInChildren<UI::EmblemTexture>()) {
        // The cell noted by the component is not enough: the widget beside it must also draw the
        // atlas's own texture and exactly that cell's part of it. Otherwise a widget that knows
        // its cell but still shows something else would pass.
        const UITexture* texture = shown->GetNode()->Get<UITexture>();
        if (shown->Pos() == cell && texture && texture->GetMainTexture() == atlas->Texture() &&
            texture->GetUvRect() == atlas->GetUvRect(cell))
            return true;
    }
    return false;
}

void OpenClanScreen(Player& player) {
    Road::ChooseFromMenu(player, "Clan");
    player.WaitFor("ClanGroup/Tabs");
}

// Both journeys begin with this. It returns only when the game itself holds the new tribe, and it
// leaves the tribe's screen open on the information page, where RunTheInformation starts.
void Found(Player& player, Online::OnlineWorld& world) {
    player.Step("founding a tribe");
    OpenClanScreen(player);
    player.WaitFor(Concat("ClanGroup/Make/Buttons/Found/", Player::Label("부족 창설")));
    player.Click("ClanGroup/Make/Buttons/Found");
    player.WaitFor("TextInputPopup/Input");
    player.Click("TextInputPopup/Input");
    player.Type("Driftwood Guild");
    player.Click("TextInputPopup/Confirm");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Look("found_confirm");
    // The empty braces make a Tribe with its defaults. The answer has to be in place before the
    // confirming click below, since the game may ask for its new tribe as soon as the founding is
    // granted.
    world.SetWeb("/clans/c9", TribeJson({}));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the founding sent", [&] { return CountHeard(world, "MakeClan") == 1; });
    // The wait above shows only that the request went out; this one shows its effect, the tribe's
    // id in the game's own state. The tabs of a member are looked for only after that.
    player.WaitUntil("the player in the new tribe", [] {
        const auto& clan = ClanSystem::Instance()->PlayerClan();
        return clan && clan->Id == TribeId;
    });
    for (const char* caption : {"정보", "부족관리", "레벨", "이력", "검색", "동맹"}) player.WaitFor(Tab(caption));
    // The absence is tested after the six tabs have been seen, when the strip has been made over
    // for a member; tested earlier, it could fail on a strip not yet changed.
    player.Expect(!player.Find(Tab("창설")), "no founding tab for a member");
    player.WaitFor("ClanGroup/Info/Card/'Driftwood Guild'");
    player.Wait(0.5);
    player.Look("founded");
}

void RunTheInformation(Player& player, Online::OnlineWorld& world, Tribe& tribe) {
    player.Step("giving to the tribe's fund");
    player.Click("ClanGroup/Info/Card/Fund/Donate");
    player.WaitFor("NumberInputPopup/Content/Key5");
    // The keypad puts digits one after another: 5 and then 00 make the 500 that the fund has to
    // show.
    for (const char* key : {"Key5", "Key00"}) player.Click(Concat("NumberInputPopup/Content/", key));
    player.Click("NumberInputPopup/Content/Confirm");
    player.WaitUntilGone("NumberInputPopup/Content/Key5");
    player.WaitUntil("the gift sent", [&] { return CountHeard(world, "DonateToClanFund") == 1; });
    // TribeJson has no figure for the fund, so the 500 cannot come from the answer served here.
    // The text is searched rather than compared whole, which leaves room for whatever else the
    // label writes beside the number.
    player.WaitUntil("the fund of 500",
                     [&] { return player.Read("ClanGroup/Info/Card/Fund/Amount").find("500") != std::string::npos; });

    player.Step("writing the tribe's notice");
    player.Click("ClanGroup/Info/Boards/Notice/Edit");
    player.WaitFor("ClanGroup/Info/Boards/Notice/Editor/Input");
    player.Click("ClanGroup/Info/Boards/Notice/Editor/Input");
    player.Type("Meet at the docks at dusk.");
    player.Look("notice_editing");
    // The same words as typed above go into the served answer before Send is clicked, so that the
    // tribe as the game reads it again agrees with the notice just written. Left until after the
    // click, the game could read the old answer, with an empty notice.
    tribe.Notice = "Meet at the docks at dusk.";
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.Click("ClanGroup/Info/Boards/Notice/Editor/Send");
    player.WaitUntil("the notice sent", [&] { return CountHeard(world, "SetClanInfo") == 1; });
    player.WaitUntilGone("ClanGroup/Info/Boards/Notice/Editor/Input");
    player.WaitFor("ClanGroup/Info/Boards/Notice/'Meet at the docks at dusk.'");

    player.Step("renaming the tribe while it may");
    player.Click("ClanGroup/Info/Card/Rename");
    player.WaitFor("TextInputPopup/Input");
    // The field offers the present name chosen whole, so that what is typed takes its place.
    player.Click("TextInputPopup/Input");
    player.Type("Driftwood Kin");
    player.Click("TextInputPopup/Confirm");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    // From here on the tribe goes by this name, and FindTheCard has it written out in its own
    // list; the two have to stay alike.
    tribe.Name = "Driftwood Kin";
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the new name sent", [&] { return CountHeard(world, "RenameClan") == 1; });
    player.WaitFor("ClanGroup/Info/Card/'Driftwood Kin'");
    player.Wait(0.5);
    player.Look("information");
}

/// Answers the emblem's cell.
Point2 DrawTheEmblem(Player& player, Online::OnlineWorld& world, const Sent& upload) {
    player.Step("drawing the tribe's emblem");
    player.Expect(player.Find("ClanGroup/Info/Card/Emblem/Editable") != nullptr, "the emblem open to the chief");
    player.Click("ClanGroup/Info/Card/Emblem");
    player.WaitUntil("the emblem's editor", [] { return Editor().IsOpened(); });
    player.Wait(0.5);
    // The coordinates used below run from 0 to 31 and take a canvas of this size for granted, and
    // there is one frame only, so Textures()[0] and Frames().front() are the whole emblem.
    player.Expect(Editor().Canvas()->Canvas()->Width() == 32 && Editor().Canvas()->Canvas()->Height() == 32 &&
                      Editor().Textures().size() == 1,
                  "one frame of 32 x 32");
    const Color32 stroke = ChooseColor(player, 13);
    // One stroke along y 8 from x 4 to 27, the next along x 16 from y 4 to 27. Their ends stop
    // short of the border and they enclose nothing, so a fill poured in at one corner can run
    // round them to every other pixel.
    player.Drag(PixelOnScreen(4, 8), PixelOnScreen(27, 8));
    player.Drag(PixelOnScreen(16, 4), PixelOnScreen(16, 27));
    player.Wait(0.3);
    ChooseTool(player, UI::ToolType::Bucket);
    const Color32 fill = ChooseColor(player, 22);
    player.ClickAt(PixelOnScreen(2, 30));
    // The pixel read, (0, 31), is not the one clicked, (2, 30), so the wait ends only when the
    // colour has spread. The check after it reads (16, 8), where the two strokes cross.
    player.WaitUntil("the fill", [&] { return PixelOf(Editor().Textures()[0]->Pixels(), 0, 31) == fill; });
    player.Expect(PixelOf(Editor().Textures()[0]->Pixels(), 16, 8) == stroke, "the strokes kept by the fill");
    player.Look("emblem_drawn");
    // Kept as a value while the editor is open, because sending closes the editor. Both the PNG
    // sent and the cell in the atlas are measured against it.
    const Image drawn = Frames().front();

    player.Step("sending the emblem");
    player.Click("DrawPixelGroup/Content/Side/Ok");
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Look("emblem_confirm");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the emblem sent", [&] { return CountHeard(world, "SetClanEmblem") == 1; });
    player.WaitUntil("the editor closed", [] { return !Editor().IsOpened(); });
    // Only a view of the bytes in the hook, without a copy. It is made after the sending has been
    // waited for, and it stays good as long as no other emblem replaces them.
    const std::string_view png(reinterpret_cast<const char*>(upload.Png.data()), upload.Png.size());
    const auto sent = Image::Decode(png);
    player.Expect(sent && sent->Width() == 32 && sent->Height() == 32, "a PNG of 32 x 32 sent");
    player.Expect(SamePixels(*sent, drawn), "the PNG as drawn");

    player.Step("the emblem back from the gateway through the atlas");
    std::optional<Point2> cell;
    // Each try asks for the cell again and leaves it in the outer variable, which the steps below
    // read. Having a cell is not enough to end the wait: its pixels must be those drawn, as a cell
    // could be given before the picture is in it.
    player.WaitUntil("the tribe's cell in the atlas", [&] { return (cell = TribeCell()) && AtlasHolds(*cell, drawn); });
    player.WaitUntil("the emblem on the information page",
                     [&] { return ShowsCell(player.Find("ClanGroup/Info/Card/Emblem"), *cell); });
    player.Expect(!player.Find("ClanGroup/Info/Card/Emblem/None"), "no empty sign any more");
    player.Wait(0.4);
    player.Look("emblem_shown");

    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("레벨"));
    player.WaitUntil("the emblem on the level page",
                     [&] { return ShowsCell(player.Find("ClanGroup/Level/Head/Emblem"), *cell); });
    player.Look("level");
    return *cell;
}

// A card that exists but is hidden answers null like one that was never made, so the same call
// serves to wait for the card to open and to wait for it to go.
UI::ClanInfoPopup* TribeCard() {
    auto* popup = UIManager::Popup()->FindTooltip<UI::ClanInfoPopup>();
    return popup && popup->IsVisible() ? popup : nullptr;
}

void FindTheCard(Player& player, Online::OnlineWorld& world, Point2 cell) {
    player.Step("the tribe's card from the list, with its emblem");
    // This entry of the list is written by hand and not made by TribeJson, so its name must follow
    // the renaming. The answer is tied to the keyword: the search below has to send exactly
    // Driftwood to get it.
    world.SetWeb("/clans", JsonValue::Parse(R"({"when": {"keyword": "Driftwood"}, "reply": {"clans": [{"id": "c9",
        "name": "Driftwood Kin", "level": 1, "member_count": 1, "capacity": 10, "mainland": "Saltmarsh",
        "intro": "Menders of nets and boats."}]}})"));
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("검색"));
    player.WaitFor("ClanGroup/List/Bar/Search");
    player.Click("ClanGroup/List/Bar/Search");
    player.Type("Driftwood");
    player.Click("ClanGroup/List/Bar/Find");
    player.WaitFor("ClanGroup/List/List/'Driftwood Kin'");
    player.WaitUntil("the emblem in the list", [&] { return ShowsCell(player.Find("ClanGroup/List/List"), cell); });
    player.Click("ClanGroup/List/List/'Driftwood Kin'");
    // The id is compared as well as the card's presence, so that the card of another tribe would
    // not do. Presence comes first in the condition, since TribeCard answers null until the card
    // is visible.
    player.WaitUntil("the tribe's card", [] { return TribeCard() && TribeCard()->Clan()->Id == TribeId; });
    player.WaitUntil("the emblem on the card", [&] { return ShowsCell(TribeCard()->GetNode(), cell); });
    player.Wait(0.4);
    player.Look("card");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the card put away", [] { return TribeCard() == nullptr; });
}

// Looks through the rows that the screen has at this moment and answers null if the screen or the
// row is not there. The callers ask again each time instead of keeping a row, since the list
// changes as applicants come and go.
UI::ClanMemberNode* RowOf(std::string_view entityId) {
    auto* screen = UIManager::FindScript<UI::ClanGroup>();
    if (!screen) return nullptr;
    for (auto* row : screen->GetNode()->GetAllInChildren<UI::ClanMemberNode>())
        if (row->Member().EntityId == entityId) return row;
    return nullptr;
}

// Mira is refused before Oskar is admitted, so the badge can be followed from 2 to 1 to 0, with
// one cause for each step.
void AdmitTheApplicant(Player& player, Online::OnlineWorld& world, Tribe& tribe) {
    player.Step("the applicants to the tribe");
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("부족관리"));
    player.WaitFor("ClanGroup/Members/List/'Robin'");
    player.Click(Concat("ClanGroup/Members/Tabs/", Player::Label("가입대기")));
    // Waits for the Accept button to be active, not just for the row to exist: the same kind of
    // row serves members too, and only the button tells that it is laid out for an applicant.
    player.WaitUntil("Oskar's application", [] {
        const auto* row = RowOf("online-oskar");
        return row && row->GetNode()->FindDescendant("Accept")->IsActive();
    });
    player.WaitFor("ClanGroup/Members/List/'Oskar'");
    player.WaitFor("ClanGroup/Members/List/'Mira'");
    player.Expect(ClanSystem::Instance()->Applicants.Count() == 2, "the tribe's badge of two applicants");
    player.Expect(!RowOf("online-mira")->GetNode()->FindDescendant("Rank")->IsActive(),
                  "no role beside an applicant, but the buttons");
    // Last seen more than a month ago.
    player.WaitUntil("Mira seen long ago", [] {
        const auto* seen = RowOf("online-mira")->GetNode()->FindDescendant("Connect")->Get<UILabel>();
        return seen && seen->GetText() == L10N::T::_("오래 전");
    });
    player.Wait(0.4);
    player.Look("applicants");

    player.Step("an applicant refused");
    // Refusing asks first, naming the applicant; admitting does not.
    player.ClickAt(Player::CenterOf(*RowOf("online-mira")->GetNode()->FindDescendant("Reject")));
    player.WaitUntil("the question naming Mira", [&] { return Strings::Contains(player.Read("MessageBox"), "Mira"); });
    // Read between the question and its answer. The later wait for 1 could not tell a refusal sent
    // too early from one sent on the yes.
    player.Expect(CountHeard(world, "DropClanApplier") == 0, "nothing sent before the answer");
    player.Look("applicant_refusal");
    tribe.MiraRefused = true;
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the refusal sent", [&] { return CountHeard(world, "DropClanApplier") == 1; });
    Road::ExpectNotRefused(player, world, "DropClanApplier");
    player.WaitUntilGone("ClanGroup/Members/List/'Mira'");
    player.WaitUntil("the badge of one applicant to admit",
                     [] { return ClanSystem::Instance()->Applicants.Count() == 1; });
    // Gone from the applicants is not the whole of it: an admission would clear the row and lower
    // the badge just as well, so the list of members is looked at too.
    player.Expect(!ClanSystem::Instance()->PlayerClan()->GetMember("online-mira"), "Mira no member");

    player.Step("an applicant admitted");
    tribe.OskarAdmitted = true;
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.ClickAt(Player::CenterOf(*RowOf("online-oskar")->GetNode()->FindDescendant("Accept")));
    player.WaitUntil("the admission sent", [&] { return CountHeard(world, "ApproveClanApplier") == 1; });
    Road::ExpectNotRefused(player, world, "ApproveClanApplier");
    // Waits for the role as well as the name: TribeJson pairs Oskar with role 1 once he is
    // admitted, and that is the role the list shows as Islander below.
    player.WaitUntil("Oskar a member", [] {
        const auto& clan = ClanSystem::Instance()->PlayerClan();
        const auto* oskar = clan ? clan->GetMember("online-oskar") : nullptr;
        return oskar && oskar->RoleId == 1;
    });
    player.WaitFor("ClanGroup/Members/NoApplier");
    player.WaitUntil("the tribe's badge off", [] { return ClanSystem::Instance()->Applicants.Count() == 0; });
    player.Click(Concat("ClanGroup/Members/Tabs/", Player::Label("부족원")));
    player.WaitFor("ClanGroup/Members/List/'Oskar'");
    player.WaitFor("ClanGroup/Members/List/'Islander'");
    player.Look("admitted");
}

/// The chief's own role holds every right: a tap on one of its boxes says so and leaves it on.
void KeepTheChiefsRights(Player& player) {
    player.Step("the chief's rights, which stay whole");
    // The first row is the chief's, the highest.
    player.Click("ClanRoleManageGroup/List/Roles/Edit");
    // Each right says what it allows.
    player.WaitFor(
        Concat("ClanRoleManageGroup/Editor/Rights/Research/", Player::Label("부족의 연구를 시작할 수 있습니다.")));
    // Robin holds the Chief role in TribeJson. The tap is meant to be turned down, so the message
    // is awaited first, and only then is the box read; read at once, it could still be unchanged
    // merely because nothing had happened yet.
    player.Click("ClanRoleManageGroup/Editor/Rights/Research");
    Road::ExpectMessageOver(
        player, player.WaitFor(Concat("AlarmGroup/", Player::Label("최고 관리자 등급은 권한을 수정할 수 없습니다."))),
        "ClanRoleManageGroup");
    const auto* research = player.Find("ClanRoleManageGroup/Editor/Rights/Research")->Get<Selectable>();
    player.Expect(research && research->IsSelected(), "the right to research still the chief's");

    player.Step("the rules of a role's name");
    player.Click("ClanRoleManageGroup/Editor/Help");
    const Node& rules = player.WaitFor(
        Concat("WidgetTooltipControl/'", TesselText::StripSymbols(LocalizeUtil::GetNameRoleDescription()), "'"));
    const Node& help = *player.Find("ClanRoleManageGroup/Editor/Help");
    // The y of the screen grows upwards here, so the smaller centre is the one lower down.
    player.Expect(Player::CenterOf(rules).y < Player::CenterOf(help).y, "the rules under the line that sums them up");
    player.Wait(0.3);
    // The message of the tap before, while it still shows, goes down under the rules rather than over them.
    if (const Node* message =
            player.Find(Concat("AlarmGroup/", Player::Label("최고 관리자 등급은 권한을 수정할 수 없습니다.")))) {
        const auto span = [](const Node& widget) {
            // Takes two opposite ends of the widget's height and sorts them, so the result is low
            // before high whichever end has the greater y.
            const float low = Player::PointOn(widget, {0, 0}).y, high = Player::PointOn(widget, {0, 1}).y;
            return std::pair(std::min(low, high), std::max(low, high));
        };
        const auto [messageLow, messageHigh] = span(*message);
        const auto [rulesLow, rulesHigh] = span(rules);
        // Clear means that one span ends before the other begins, and touching is allowed. A
        // message at 100-140 against rules at 150-260 passes, as 140 <= 150. One at 100-160 fails,
        // as 160 is above 150 and 100 is below 260.
        player.Expect(messageHigh <= rulesLow || messageLow >= rulesHigh,
                      Concat("the message clear of the rules (", messageLow, "-", messageHigh, " against ", rulesLow,
                             "-", rulesHigh, ")"));
    }
    player.Look("role_name_rules");
    // Back takes the explanation away first, then the editor.
    for (int press = 0; press < 3 && !player.Find("ClanRoleManageGroup/List/Add"); ++press) {
        // At most three presses, and none once the list's Add button is found. The half second
        // lets a closing view go before the next look, so that a press too many does not shut the
        // role manager, which AddARole goes on using.
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
    player.WaitFor("ClanRoleManageGroup/List/Add");
}

void AddARole(Player& player, Online::OnlineWorld& world, Tribe& tribe, const Sent& sent) {
    player.Step("a new role with the right to admit");
    player.Click("ClanGroup/Members/Manage");
    player.WaitFor("ClanRoleManageGroup/List/Roles/'Islander'");
    // Runs inside the manager opened just above and comes back to its list, where the Add button
    // below is.
    KeepTheChiefsRights(player);
    player.Click("ClanRoleManageGroup/List/Add");
    player.WaitFor("ClanRoleManageGroup/Editor/Name");
    // Saved without a name, the role is not sent, and the player is told what it lacks.
    player.Click("ClanRoleManageGroup/Editor/Buttons/Save");
    player.WaitFor(Concat("AlarmGroup/", Player::Label("등급명을 입력하세요")));
    // This also keeps the later wait honest: had the nameless role been sent, the count would
    // reach 1 without the named one.
    player.Expect(CountHeard(world, "SetMemberRoleInfo") == 0, "no role without a name sent");
    player.Click("ClanRoleManageGroup/Editor/Name");
    player.Type("Netmender");
    player.Click("ClanRoleManageGroup/Editor/Rights/ApproveMember");
    player.Wait(0.3);
    player.Look("role_editor");
    tribe.HasNetmenders = true;
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.Click("ClanRoleManageGroup/Editor/Buttons/Save");
    player.WaitUntil("the role sent", [&] { return CountHeard(world, "SetMemberRoleInfo") == 1; });
    // Grades 0 and 1 are taken by Chief and Islander, so the new role gets 2. The rights are
    // compared for equality, so any further right sent along with ApproveMember would fail the
    // check.
    player.Expect(sent.Role && sent.Role->Name == "Netmender" && sent.Role->Grade == 2 &&
                      sent.Role->Permissions == Shared::Clan::Permissions::ApproveMember,
                  "a role of the third grade that may admit");
    player.WaitFor("ClanRoleManageGroup/List/Roles/'Netmender'");
    player.Wait(0.4);
    player.Look("roles");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanRoleManageGroup/List");
}

/// The new role taken away again: the tribe's chief chooses where its members go, among every other role.
void RemoveTheRole(Player& player, Online::OnlineWorld& world, Tribe& tribe) {
    player.Step("a role removed, its members moved to another");
    player.Click("ClanGroup/Members/Manage");
    // The path finds the name's label, not the row. The climb that follows goes up from parent to
    // parent until one has an Edit child, which gives the button of this very role, and it ends in
    // null if there is none.
    Node* row = player.WaitFor("ClanRoleManageGroup/List/Roles/'Netmender'").Parent();
    while (row && !row->Find("Edit")) row = row->Parent();
    player.Expect(row != nullptr, "the role's row");
    player.ClickAt(Player::CenterOf(*row->Find("Edit")));
    player.Click("ClanRoleManageGroup/Editor/Buttons/Delete");
    player.WaitFor(Concat("GenericSelector/", Player::Label("부족원의 새로운 등급을 정해주세요.")));
    player.WaitFor("GenericSelector/List/'Islander'");
    player.Expect(player.Find("GenericSelector/List/'Chief'") && !player.Find("GenericSelector/List/'Netmender'"),
                  "every other role offered to a chief, and not the one removed");
    player.Expect(Strings::Contains(player.Read("GenericSelector/Info"), "Netmender"), "the removed role named above");
    player.Wait(0.3);
    player.Look("role_removal");
    // Turned back before the confirming click, so the tribe read after the removal has only Chief
    // and Islander again and the Netmender row can go from the list.
    tribe.HasNetmenders = false;
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.Click("GenericSelector/List/'Islander'");
    player.Click("GenericSelector/Confirm");
    player.WaitUntil("the removal sent", [&] { return CountHeard(world, "RemoveMemberRole") == 1; });
    Road::ExpectNotRefused(player, world, "RemoveMemberRole");
    player.WaitFor("ClanRoleManageGroup/List/Roles/'Islander'");
    player.WaitUntilGone("ClanRoleManageGroup/List/Roles/'Netmender'");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanRoleManageGroup/List");
}

/// The chief's own role offered to a member asks first, and says what it gives; putting a member out asks too.
void PutOutAMember(Player& player, Online::OnlineWorld& world, Tribe& tribe) {
    player.Step("the chief's role offered, and thought better of");
    // The buttons of the bar act on the member chosen here. The choice outlasts the cancelled
    // question below, as Kick is clicked later without choosing him again.
    player.Click("ClanGroup/Members/List/'Oskar'");
    player.Click("ClanGroup/Members/Bar/Promote");
    player.Click("GenericSelector/List/'Chief'");
    player.Click("GenericSelector/Confirm");
    // The words are translated and then stripped of their symbols, so that they can be looked for
    // in the box's text as read from the screen.
    const std::string gives =
        TesselText::StripSymbols(_("부족 내의 모든 권한을 보유하게 되며, 당신의 등급을 변경할 수 있습니다"));
    player.WaitUntil("the question of the chief's role", [&] {
        const std::string box = player.Read("MessageBox");
        return Strings::Contains(box, "Oskar") && Strings::Contains(box, gives);
    });
    player.Look("chief_role_question");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntilGone("MessageBox/Box");
    player.Expect(CountHeard(world, "SetClanMemberRole") == 0, "no role given without a yes");

    player.Step("a member put out of the tribe");
    player.Click("ClanGroup/Members/Bar/Kick");
    player.WaitUntil("the question naming Oskar",
                     [&] { return Strings::Contains(player.Read("MessageBox"), "Oskar"); });
    player.Expect(CountHeard(world, "KickClanMember") == 0, "nothing sent before the answer");
    player.Look("member_put_out");
    // OskarAdmitted stays true beside this. Were it set back to false instead, TribeJson would
    // list him among the applicants again rather than nowhere.
    tribe.OskarPutOut = true;
    world.SetWeb("/clans/c9", TribeJson(tribe));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the member put out", [&] { return CountHeard(world, "KickClanMember") == 1; });
    Road::ExpectNotRefused(player, world, "KickClanMember");
    player.WaitUntilGone("ClanGroup/Members/List/'Oskar'");
    player.Expect(!ClanSystem::Instance()->PlayerClan()->GetMember("online-oskar"), "Oskar no member");
}

/// Whether the alliance page's first slot stands so.
bool ShowsAlly(UI::ClanAllyPage::AllyState state) {
    // Needs the tribe's screen to be open, as the result of FindScript is used unchecked. A page
    // without entries answers false, so a wait goes on until the slots have arrived.
    const auto* page = UIManager::FindScript<UI::ClanGroup>()->GetNode()->GetInChildren<UI::ClanAllyPage>();
    return page && !page->Entries().empty() && page->Entries().front().State == state;
}

void AcceptTheAlliance(Player& player, Online::OnlineWorld& world) {
    player.Step("an alliance offered by another tribe, accepted");
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Pushed by the server and not fetched: one slot with an offer open for five more hours, and
    // one free. The slot has only the other tribe's id, so its name on the page has to come from
    // what the world serves for c1.
    world.Push(Messages::AllySlots{
        .Slots = {
            {.ClanId = "c1", .State = Shared::Clan::AllySlotState::BeenSuggested, .StateExpiresAt = now + 5 * 3600},
            {}}});
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("동맹"));
    player.WaitFor("ClanGroup/Ally/List/'Tidewatchers'");
    Node* name = player.Find("ClanGroup/Ally/List/'Tidewatchers'");
    Node* row = name ? name->Parent() : nullptr;
    player.Expect(row && row->FindDescendant("Action"), "the offer's button");
    player.Wait(0.4);
    player.Look("alliance_offered");
    player.ClickAt(Player::CenterOf(*row->FindDescendant("Action")));
    player.WaitFor(Concat("MessageBox/", Player::Label("수락")));
    player.Expect(player.Find(Concat("MessageBox/", Player::Label("다음에 결정"))) != nullptr, "the choice to wait");
    // The note names the time that the server gives every offer, not what is left of this one.
    const Node* note = player.Find("MessageBox/Comment/Text");
    const std::string answerWithin = TimedeltaFormatter::Format(OptionSystem::GetAllySuggestionExpireTime(), 2, "sec");
    player.Expect(note && Strings::Contains(note->Get<UILabel>()->GetText(), answerWithin),
                  "the note to give the time an offer waits for its answer");
    player.Look("alliance_prompt");
    player.Click(Concat("MessageBox/", Player::Label("수락")));
    player.WaitUntil("the acceptance sent", [&] { return CountHeard(world, "AcceptSuggestion") == 1; });
    Road::ExpectNotRefused(player, world, "AcceptSuggestion");
    // The server tells the alliance by the slots it sends once it grants the acceptance.
    player.WaitUntil("the alliance in force", [] {
        // An acceptance granted is not yet an alliance: the first slot must have been replaced by
        // one marked as an ally. The list may be missing or empty until then, hence the two tests
        // before front().
        const auto& allies = ClanSystem::Instance()->Allies();
        return allies && !allies->empty() && allies->front().IsAlly;
    });
    player.WaitUntil("the page showing the ally", [] { return ShowsAlly(UI::ClanAllyPage::AllyState::Ally); });
    player.WaitFor("ClanGroup/Ally/List/'Tidewatchers'");
    player.Look("alliance");

    player.Step("proposing to end the alliance");
    // Looked up anew, and not taken from the row found before the acceptance, since the page may
    // have rebuilt its rows when the new slots came.
    Node* ally = player.Find("ClanGroup/Ally/List/'Tidewatchers'")->Parent();
    Node* action = ally ? ally->FindDescendant("Action") : nullptr;
    player.Expect(action != nullptr, "the alliance's button");
    player.ClickAt(Player::CenterOf(*action));
    player.WaitFor(Concat("MessageBox/", Player::Label("동맹 파기 제안")));
    player.Expect(player.Find(Concat("MessageBox/", Player::Label("상대 부족에게 동맹 파기를 제안하시겠습니까?"))) !=
                      nullptr,
                  "the question whether to propose the break");
    player.Click(Concat("MessageBox/", Player::Label("동맹 파기 제안")));
    player.WaitUntil("the proposal sent", [&] { return CountHeard(world, "SuggestBreak") == 1; });
    Road::ExpectNotRefused(player, world, "SuggestBreak");
    player.WaitUntil("the page showing the break proposed",
                     [] { return ShowsAlly(UI::ClanAllyPage::AllyState::BreakSuggested); });
}

void OfferAnAlliance(Player& player, Online::OnlineWorld& world) {
    player.Step("an alliance offered from a free slot, through the tribe list");
    // A list with a single free slot takes the place of the former slots, and with them of the
    // alliance whose end was just proposed. The same tribe can therefore be offered an alliance
    // again, and the offer lands in the first slot, the one ShowsAlly reads.
    world.Push(Messages::AllySlots{.Slots = {{}}});
    player.WaitFor(Concat("ClanGroup/Ally/List/", Player::Label("동맹 맺기")));
    player.Click(Concat("ClanGroup/Ally/List/", Player::Label("동맹 맺기")));
    player.WaitFor("ClanGroup/List/Bar/Search");
    // Replaces the list answer that FindTheCard served, and answers to the keyword Tide, the word
    // typed below.
    world.SetWeb("/clans", JsonValue::Parse(R"({"when": {"keyword": "Tide"}, "reply": {"clans": [{"id": "c1",
        "name": "Tidewatchers", "level": 6, "member_count": 18, "capacity": 30}]}})"));
    player.Click("ClanGroup/List/Bar/Search");
    player.Type("Tide");
    player.Click("ClanGroup/List/Bar/Find");
    player.WaitFor("ClanGroup/List/List/'Tidewatchers'");
    Node* row = player.Find("ClanGroup/List/List/'Tidewatchers'")->Parent();
    // In this list, opened from a free alliance slot, the row's Join button makes the offer of an
    // alliance; the question that follows has the caption for proposing.
    Node* join = row ? row->FindDescendant("Join") : nullptr;
    player.Expect(join != nullptr, "the row's button to offer an alliance");
    player.ClickAt(Player::CenterOf(*join));
    player.WaitFor(Concat("MessageBox/", Player::Label("제안")));
    player.Click(Concat("MessageBox/", Player::Label("제안")));
    player.WaitUntil("the offer sent", [&] { return CountHeard(world, "SuggestAlly") == 1; });
    Road::ExpectNotRefused(player, world, "SuggestAlly");
    // No tab is clicked here: the game is expected to go back to the alliance page by itself once
    // the offer has been made. The page must be active, not merely present in the screen.
    player.WaitUntil("the alliance page again", [] {
        const auto* page = UIManager::FindScript<UI::ClanGroup>()->GetNode()->GetInChildren<UI::ClanAllyPage>();
        return page && page->GetNode()->IsActive();
    });
    player.WaitUntil("the page showing the offer made",
                     [] { return ShowsAlly(UI::ClanAllyPage::AllyState::Suggested); });
}

void ReadTheHistory(Player& player, Online::OnlineWorld& world) {
    player.Step("the tribe's history");
    // Cut to whole seconds, so that the times stand in the JSON text as plain integers.
    const long long now = static_cast<long long>(Connections::Frontend().GetPredictedServerTime());
    // The page and its size are part of the address served, so they have to match what the game
    // asks for. The entries stand newest first, one from a minute ago and one from ten minutes
    // ago.
    world.SetWeb("/clans/c9/timeline?page=0&page_size=20",
                 JsonValue::Parse(Concat(R"({"logs": [{"Type": 103, "At": )", now - 60,
                                         R"(, "AgentEntityId": "online-robin", "TargetEntityId": "online-oskar"},
                                            {"Type": 114, "At": )",
                                         now - 600, R"(, "AgentEntityId": "online-robin"}],
                                         "current_page": 0, "max_page": 1, "page_size": 20})")));
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("이력"));
    // Built through the same translation as the game's text, with the name filled in, so the check
    // follows the language in use and also proves that online-robin was shown as Robin.
    const std::string founded = _("{0}님이 부족을 세웠습니다.", "Robin");
    player.WaitUntil("the founding in the history",
                     [&] { return player.Read("ClanGroup/Timeline").find(founded) != std::string::npos; });
    player.Wait(0.4);
    player.Look("history");
}

Messages::AppearArtifact Marker(Point2 tile) {
    // The artifact, its states and its display each have an id of their own, and all three are
    // given the same one. It is sent as completed, so no building has to be waited for.
    Messages::AppearArtifact appear{
        .EntityId = MarkerId, .EntityType = 6220, .IsAlive = true, .Tile = tile, .Size = {1, 1}, .Height = 1};
    appear.States.EntityId = MarkerId;
    appear.States.BuildingState = Shared::Building::BuildingState::Completed;
    appear.Display.EntityId = MarkerId;
    appear.Display.Parts = {{"common", "estate_marker"}};
    return appear;
}

/// The tribe's estate round the marker.
Messages::EstateGrids Held(Point2 tile) {
    Messages::EstateGrids grids;
    // Estates are held in cells of 4 x 4 tiles. A tile at (101, 58) falls in cell (25, 14), so the
    // loops give the estate the cells from (24, 13) to (26, 15), with the marker's cell in the
    // middle.
    const Point2 unit = tile / 4;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) grids.Cells[Messages::BytePoint2(unit + Point2(dx, dy))] = EstateId;
    // The cells name only the estate; this licence says whose it is, and the two are joined by
    // EstateId. Its size of 9 is the number of cells filled above, and its tile is the first of
    // the middle cell: (100, 56) for a marker at (101, 58).
    grids.EstateLicenses.push_back({.EstateId = EstateId,
                                    .Type = Shared::Estate::OwnerType::ClanEstate,
                                    .OwnerId = TribeId,
                                    .ActivatedAt = 1700000000,
                                    .Size = 9,
                                    .RegionId = "1",
                                    .Tile = unit * 4});
    return grids;
}

MapFlagIndicator* Flag() {
    // Null while the map has no indicators, when the marker has none of this type, and when the
    // one found is of another class, since a dynamic_cast of null gives null. Callers need to test
    // only once.
    return MapIndicators::HasInstance() ? dynamic_cast<MapFlagIndicator*>(MapIndicators::Instance()->GetIndicator(
                                              MarkerId, Logic::Map::IndicatorType::ClanFlag))
                                        : nullptr;
}

/// Where the marker stands.
Point2 FlyTheFlag(Player& player, Online::OnlineWorld& world, Point2 cell) {
    player.Step("the tribe's flag on the world map, with its emblem");
    // One tile away from the player along both axes, so the marker stands close by and does not
    // share the player's tile.
    const Point2 tile = PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(1, 1);
    world.Push(Marker(tile));
    world.Push(Held(tile));
    player.WaitUntil("the tribe's marker", [] {
        Artifact* marker = ArtifactManager::Instance()->Find(MarkerId);
        const Landowner* part = marker ? marker->GetArtifactComponent<Landowner>() : nullptr;
        // The tribe of the player himself counts as Ally here. Waiting for it makes sure that the
        // marker and the estate, two separate messages, have been brought together before the map
        // is opened.
        return part && part->CurrentOwner() == Landowner::Owner::Ally;
    });
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return UIManager::FindScript<WorldMapGroup>()->IsOpened(); });
    player.Wait(0.4);
    // The flag may be missing or hidden at the scale the map opens with, so the map is brought
    // nearer until it shows, at most six times. If it still does not, the wait below fails with
    // its own name.
    for (int tries = 0; tries < 6 && (!Flag() || Flag()->IsHidden); ++tries) MapSteps::ZoomIn(player);
    player.WaitUntil("the flag with the tribe's emblem", [&] {
        MapFlagIndicator* flag = Flag();
        // Flag() is fetched anew on every try. The tribe's id and an emblem shown are not enough:
        // the picture has to be the very cell that DrawTheEmblem found in the atlas.
        return flag && !flag->IsHidden && flag->ClanId() == TribeId && flag->ShowsEmblem() &&
               ShowsCell(flag->GetNode(), cell);
    });
    player.Wait(0.4);
    player.Look("map_flag");
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");
    return tile;
}

/// The tribe's estate comes under protection again: its banner says so, and the chat keeps the words.
void DefendTheStronghold(Player& player, Online::OnlineWorld& world, Point2 tile) {
    player.Step("the banner of a stronghold held, and its words in the chat");
    Messages::EstateGrids grids = Held(tile);
    // The licence from Held says nothing of protection, and FlyTheFlag has already pushed it so.
    // The same estate now comes with an hour of protection, and that change is what has to raise
    // the banner, so this step must come after that one.
    grids.EstateLicenses.front().ProtectedUntil = Connections::Frontend().GetPredictedServerTime() + 3600;
    world.Push(grids);
    // The chat puts the banner's title and its text into one line with a space between them, and
    // the line must equal this whole text.
    const std::string said = Concat(_("방어 성공"), " ", _("성공적으로 거점을 방어했습니다."));
    player.WaitUntil("the banner", [] {
        const Node* banner =
            UIManager::Alarm() ? UIManager::Alarm()->GetNode()->FindDescendant("DefenceSuccess") : nullptr;
        return banner && banner->IsActive();
    });
    // Read as soon as the banner is active, without a wait, so the line has to be in the chat by
    // the time the banner starts.
    player.Expect(std::ranges::any_of(SocialSystem::Instance()->ChattingList(),
                                      [&](const auto& line) {
                                          return line->Type == Shared::Chat::ChannelType::System &&
                                                 line->FindText() == said;
                                      }),
                  "the banner's words in the chat as it starts");
    player.Wait(0.6);
    player.Look("stronghold_defended");
}

} // namespace

JOURNEY(online_clan_chief) {
    Online::OnlineWorld world(Online::Fixture::Named("clan_chief"));
    // Set before the game connects, so the world is already serving when the road to the island
    // needs its answers.
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const Sent sent(world);
    // One value goes through all the steps and gathers their changes, so that each new answer
    // still has the notice, the name and the members of the steps before it.
    Tribe tribe;
    Found(player, world);
    RunTheInformation(player, world, tribe);
    const Point2 cell = DrawTheEmblem(player, world, sent);
    FindTheCard(player, world, cell);
    AdmitTheApplicant(player, world, tribe);
    AddARole(player, world, tribe, sent);
    RemoveTheRole(player, world, tribe);
    PutOutAMember(player, world, tribe);
    AcceptTheAlliance(player, world);
    OfferAnAlliance(player, world);
    ReadTheHistory(player, world);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanGroup/Tabs");
    Road::CloseMenu(player);
    // The inner call runs first: the flag is looked for on the map, and the tile it answers lets
    // the last step push the same estate again. The tribe's screen and the menu are closed above,
    // because the map is opened from the minimap.
    DefendTheStronghold(player, world, FlyTheFlag(player, world, cell));
    if (!WillStay()) Road::QuitFromMenu(player);
}

namespace {

/// Accepts the other tribe's offer from its row on the alliance page, after the question.
void AcceptTheOffer(Player& player) {
    player.WaitFor("ClanGroup/Ally/List/'Tidewatchers'");
    Node* row = player.Find("ClanGroup/Ally/List/'Tidewatchers'")->Parent();
    player.Expect(row && row->FindDescendant("Action"), "the offer's button");
    player.ClickAt(Player::CenterOf(*row->FindDescendant("Action")));
    player.WaitFor(Concat("MessageBox/", Player::Label("수락")));
    player.Click(Concat("MessageBox/", Player::Label("수락")));
    // Waits only for the question to close, not for any answer from the server, so it serves the
    // silent case and the answered one alike. It also means that a second call cannot take the
    // first one's question for its own.
    player.WaitUntilGone(Concat("MessageBox/", Player::Label("수락")));
}

} // namespace

JOURNEY(online_unanswered_alliance) {
    Online::OnlineWorld world(Online::Fixture::Named("unanswered_alliance"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    Found(player, world);

    player.Step("accepting an alliance while the server keeps silent");
    const double now = Connections::Frontend().GetPredictedServerTime();
    world.Push(Messages::AllySlots{
        .Slots = {
            {.ClanId = "c1", .State = Shared::Clan::AllySlotState::BeenSuggested, .StateExpiresAt = now + 5 * 3600},
            {}}});
    Road::ClickAlongStrip(player, "ClanGroup/Tabs", Tab("동맹"));
    AcceptTheOffer(player);
    // The first acceptance gets no answer, and the game is expected to give up on it.
    // AcceptTheOffer has returned by now, since it does not wait for a grant.
    ExpectGivenUp(player, world, "AcceptSuggestion", 1, "alliance_unanswered");
    // The slot is still there with its offer, which is what lets the same row be used again below.
    player.Expect(ClanSystem::Instance()->Allies() && !ClanSystem::Instance()->Allies()->front().IsAlly,
                  "no alliance without an answer");
    // The notice of the failure has to be gone before the second try, so that it neither lies in
    // the way nor is taken for a new one by the check that nothing was given up.
    AwaitNoticeGone(player);

    player.Step("accepting it again, which the server answers");
    AcceptTheOffer(player);
    // The count runs over the whole journey and the unanswered acceptance is one of the two, so a
    // wait for 1 would not tell the second from the first.
    player.WaitUntil("the acceptance granted", [&] { return world.TimesGranted("AcceptSuggestion") == 2; });
    Road::ExpectNotRefused(player, world, "AcceptSuggestion");
    // The server tells the alliance by the slots it sends once it grants the acceptance.
    player.WaitUntil("the alliance in force", [] {
        const auto& allies = ClanSystem::Instance()->Allies();
        return allies && !allies->empty() && allies->front().IsAlly;
    });
    ExpectNothingGivenUp(player, "for the answered acceptance");
    player.Wait(0.4);
    player.Look("alliance_answered");
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanGroup/Tabs");
    Road::CloseMenu(player);
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
