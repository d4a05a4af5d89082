// What other players wrote shows on the island as they typed it: markup in a visitor's name, title and tribe over its
// head, in its speech bubble, on its profile with its islands, on a board and over the drawing of it, on a tribe's
// card, in the name of a pet on the pasture and in that of a structure on each of its screens, in the name of a party's
// leader, in a notice and in the name of a score in every list that offers it is drawn as its characters, never read.
#include "actors/ai/GrazingPetManager.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/parts/MessageBoard.h"
#include "app/GameManager.h"
#include "audio/music/MusicManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "logic/clan/Clan.h"
#include "logic/combat/CombatSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/Inventory.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/music/Music.h"
#include "logic/party/PartySystem.h"
#include "net/Connections.h"
#include "net/messages/music/Concerts.h"
#include "net/messages/music/Music.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/session/Developer.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Party.h"
#include "net/messages/structures/ArtifactActions.h"
#include "offline/world/World.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/lists/GenericSelector.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChattingInputControl.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatInspector.h"
#include "ui/screens/combat/CombatInspectors.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/inventory/InventoryContainerBase.h"
#include "ui/screens/inventory/InventoryGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicNodeWidget.h"
#include "ui/screens/music/concert/ConcertPopup.h"
#include "ui/screens/party/PartyGroup.h"
#include "ui/screens/pets/DomesticCageGroup.h"
#include "ui/screens/pets/GrowCageGroup.h"
#include "ui/screens/pixelart/DrawPixelGroup.h"
#include "ui/screens/repair/RepairGroup.h"
#include "ui/screens/repair/RepairResultWidget.h"
#include "ui/screens/research/ResearchGroup.h"
#include "ui/screens/settings/ConfigGroup.h"
#include "ui/screens/social/PlayerInfoPopup.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/timeline/TimelineLogGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

/// Its link would open the shop, were it read as markup.
constexpr std::string_view Typed = "[b]Hana[/b] [ff0000]<em>x</em>[-] [icon=gem] [size=90] <ref>ui://Shop,s</ref>";
/// The visitor's name as the host gives it to everybody: as the name page would have let it be made, without the signs
/// of markup and no longer than the name field, but with the brackets of tags, which a label must still show as typed.
constexpr std::string_view Named = "bHana/b ff0000<em>x<";

/// What a label draws once its markup is read.
std::string Drawn(Node* node) {
    auto* label = node ? node->Get<UILabel>() : nullptr;
    return label ? label->Tokens().ToRawText() : "(no label)";
}

/// What a label draws of that markup.
std::string DrawnText(const std::string& markup) {
    auto* label = Node::Create("Label")->Add<UILabel>();
    label->SetText(markup);
    return label->Tokens().ToRawText();
}

/// Every line that the labels under a node draw, the hidden ones too.
std::string ShownUnder(Node& node) {
    std::string shown;
    for (UILabel* label : node.GetAllInChildren<UILabel>(Inactive::Include))
        shown += label->Tokens().ToRawText() + "\n";
    return shown;
}

/// How many times the alarms show the typed text as it was typed.
int TimesToldAsTyped() {
    int times = 0;
    for (UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
        if (label->Tokens().ToRawText().find(Typed) != std::string::npos) ++times;
    return times;
}

void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

class OthersWords : public IslandSession {
protected:
    void Arrive() { LandPastTheCurtain(); }

    /// A visitor whose every word is markup.
    IslandClient Visit() {
        auto visitor = MakeVisitor(std::string(Typed));
        visitor.AppearPlayer.Title._Title = std::string(Typed);
        visitor.AppearPlayer.Member = {.ClanId = "tribe", .ClanName = std::string(Typed), .RoleId = 1};
        IslandClient client(*Island);
        client.LogIn(Island->OpenSession(&visitor, "192.168.0.7"));
        Pass(1);
        return client;
    }
};

PlayerFloatingControl* PlateOfAVisitor() {
    for (PlayerFloatingControl* plate : Scene::FindAll<PlayerFloatingControl>()) {
        if (plate->Target && !plate->Target->IsLocalPlayer()) return plate;
    }
    return nullptr;
}

TEST_F(OthersWords, OverAVisitorsHead) {
    Arrive();
    const auto visitor = Visit();
    PlayerFloatingControl* plate = PlateOfAVisitor();
    ASSERT_NE(plate, nullptr);
    Node& node = *plate->GetNode();
    EXPECT_EQ(Drawn(node.FindDescendant("Name")), Named);
    // A local island gives no titles or tribes: none that the visitor's own record claims is shown.
    EXPECT_EQ(Drawn(node.FindDescendant("Title")), "");
    EXPECT_EQ(Drawn(node.FindDescendant("Clan")), "");
    // Those that a server gives, as another player wrote them, are shown as typed.
    PlayerBehavior& them = *plate->Target;
    auto& players = *PlayerManager::Instance();
    them.Clan = {.EntityId = them.EntityId, .ClanId = "tribe", .ClanName = std::string(Typed), .RoleId = 1};
    players.PlayerClanChanged.Raise(&them);
    them.Title._Title = std::string(Typed);
    players.PlayerTitleChanged.Raise(&them);
    Pass(0.2);
    EXPECT_EQ(Drawn(node.FindDescendant("Title")), Typed);
    EXPECT_EQ(Drawn(node.FindDescendant("Clan")), Concat("<", Typed, ">"));
    Look("others_words_plate");
}

TEST_F(OthersWords, InASpeechBubble) {
    Arrive();
    auto visitor = Visit();
    // A bubble holds a short line, and the start of a long name.
    const std::string words = "[b]Hi[/b] <em>[ff0000]x";
    visitor.Send(
        Messages::SayInExclusiveChannel{.Message = {.EntityId = visitor.EntityId, .Body = Messages::RadioTalk{words}},
                                        .ChannelType = Shared::Chat::ChannelType::Region});
    Pass(0.5);
    const auto& bubbles = UIManager::FindScript<ChatBubbleGroup>()->ActiveBubbles();
    const auto said = std::ranges::find(bubbles, visitor.EntityId, &ChatBubble::Id);
    ASSERT_NE(said, bubbles.end());
    Node& bubble = *(*said)->GetNode();
    // A chat line's colour and size codes are dropped from every line, as in the chat window; its tags show.
    EXPECT_EQ(Drawn(bubble.Find("Box/Comment")), "Hi <em>x");
    EXPECT_THAT(Drawn(bubble.Find("Box/Name")), testing::StartsWith("bHana/b ff0000<em>"));
    Look("others_words_bubble");
}

TEST_F(OthersWords, OverAFoeInAFight) {
    Arrive();
    const auto visitor = Visit();
    const auto foe = CombatSystem::Instance()->DamageableEntities().Get(visitor.EntityId);
    ASSERT_NE(foe, nullptr);
    // A local island has no fights, so the combat screen is made only when asked for.
    ASSERT_NE(UIManager::FindScript<CombatGroup>(), nullptr);
    auto inspectors = Scene::FindAll<CombatInspector>(Inactive::Include);
    ASSERT_FALSE(inspectors.empty());
    inspectors.front()->Set(foe, true);
    EXPECT_EQ(Drawn(inspectors.front()->GetNode()->Find("Name")), Named);
}

TEST_F(OthersWords, AFoeKeepsItsGaugeAcrossFillingsAndOnlyTheTargetIsLarge) {
    Arrive();
    const auto visitor = Visit();
    const auto foe = CombatSystem::Instance()->DamageableEntities().Get(visitor.EntityId);
    ASSERT_NE(foe, nullptr);
    auto* screen = UIManager::FindScript<CombatGroup>();
    ASSERT_NE(screen, nullptr);
    CombatInspectors& inspectors = screen->Inspectors();
    const auto fill = [&] {
        inspectors.BeginSetting();
        inspectors.AddEnemey(foe);
        inspectors.EndSetting();
        std::vector<CombatInspector*> shown;
        for (auto* inspector : Scene::FindAll<CombatInspector>(Inactive::Include))
            if (inspector->GetNode()->IsActiveSelf() && inspector->Target == foe) shown.push_back(inspector);
        return shown;
    };
    const auto first = fill();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(fill(), first) << "the same gauge object, not a new one";

    CombatInspector& gauge = *first.front();
    inspectors.TargetChaged(foe);
    EXPECT_TRUE(gauge.IsSelected());
    EXPECT_EQ(gauge.GetNode()->LocalScale(), Vector3(1));
    EXPECT_TRUE(gauge.GetNode()->Find("Name")->IsActiveSelf()) << "the target writes its name";
    inspectors.TargetChaged(nullptr);
    EXPECT_FALSE(gauge.IsSelected());
    EXPECT_EQ(gauge.GetNode()->LocalScale(), Vector3(CombatInspector::UnselectedScale));
    EXPECT_FALSE(gauge.GetNode()->Find("Name")->IsActiveSelf());
}

TEST_F(OthersWords, OnABoard) {
    Arrive();
    auto visitor = Visit();
    const Point2 here = Me().CurrentTile();
    visitor.Command(Concat("prop 6050 position:", here.x + 2, ",", here.y + 2));
    Pass(1);
    Artifact* board = nullptr;
    for (Artifact* artifact : ArtifactManager::Instance()->GetArtifacts()) {
        if (artifact->GetArtifactComponent<MessageBoard>()) board = artifact;
    }
    ASSERT_NE(board, nullptr);
    visitor.Ask(Messages::Scribble{.EntityId = board->EntityId,
                                   .Type = Shared::MessageBoard::Drawing::Text,
                                   .Data = Bytes(Typed.begin(), Typed.end())});
    Pass(1);
    ASSERT_EQ(board->GetArtifactComponent<MessageBoard>()->Text(), Typed);

    board->GetArtifactComponent<MessageBoard>()->MessageTooltip();
    Pass(0.2);
    auto* tooltip = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(Drawn(tooltip->GetNode()->FindDescendant("Text")), Typed);
    Look("others_words_board");

    // Drawn on, under the name that its owner gave it.
    Messages::ArtifactState named = board->ArtifactState;
    named.EntityId = board->EntityId;
    named.ChangedName = std::string(Typed);
    Island->Game.Island().BroadCast(named);
    Pass(0.5);
    Logic::Interactions::ArtifactInteractions::ScribbleDrawing(*board);
    Pass(0.2);
    // The words on it would go.
    ASSERT_TRUE(UIManager::GetMessageBox()->IsShow());
    UIManager::GetMessageBox()->ClickOkButton();
    Pass(0.5);
    auto* drawing = UIManager::FindScript<UI::DrawPixelGroup>();
    ASSERT_TRUE(drawing && drawing->IsOpened());
    EXPECT_THAT(ShownUnder(*drawing->GetNode()), testing::HasSubstr(std::string(Typed)));
    UIBase::CloseAllUI();
    Pass(0.5);
}

TEST_F(OthersWords, InAPetsName) {
    Arrive();
    Island->Game.Island().AddGrazedPet({.EntityId = "pet", .EntityType = 2001, .Name = std::string(Typed)});
    Pass(0.5);
    GrazingPetManager* pasture = PetManager::Instance()->Grazing();
    ASSERT_TRUE(pasture && pasture->Pets());
    InteractionObject touched;
    touched.SetEntityId("pet");
    bool veto = false;
    pasture->OnPreTouchTarget(touched, veto);
    ASSERT_TRUE(veto);
    // As the ring names what it was opened on.
    InteractionMenuListWidgetBase& ring = *UIManager::FindScript<InteractionGroup>()->InteractionMenu();
    ring.SetTargetName(InteractionSystem::Instance()->MenuList().Name);
    EXPECT_EQ(Drawn(ring.GetNode()->FindDescendant("Name")), Typed);
}

TEST_F(OthersWords, InAStructuresName) {
    Arrive();
    const Point2 here = Me().CurrentTile();
    auto visitor = Visit();
    const Point2 open = Island->OpenGround(1, {2, 2}, here).at(0);
    visitor.Command(Concat("prop 6001 size:2,2 tile:plank pillar:wood wall:wood position:", open.x, ",", open.y));
    Pass(1);
    ASSERT_FALSE(ArtifactManager::Instance()->GetArtifacts().empty());
    Artifact& house = *ArtifactManager::Instance()->GetArtifacts().front();
    // Its owner named it so.
    Messages::ArtifactState named = house.ArtifactState;
    named.EntityId = house.EntityId;
    named.ChangedName = std::string(Typed);
    Island->Game.Island().BroadCast(named);
    Pass(0.5);
    ASSERT_EQ(house.LocalizedName(), Typed);

    Logic::Interactions::ArtifactInteractions::DestructArtifact(house);
    Pass(0.2);
    ASSERT_TRUE(UIManager::GetMessageBox()->IsShow());
    std::string shown;
    for (UILabel* label : UIManager::GetMessageBox()->GetNode()->GetAllInChildren<UILabel>())
        shown += label->Tokens().ToRawText() + "\n";
    EXPECT_THAT(shown, testing::HasSubstr(std::string(Typed))) << shown;
    Look("others_words_structure");
    UIManager::GetMessageBox()->Close();

    // The structure's information panel titles it with the name as typed.
    auto* info = UIManager::FindScript<ArtifactInfoGroup>();
    ASSERT_NE(info, nullptr);
    info->MainWidget().SetArtifact(&house);
    info->MainWidget().Refresh();
    EXPECT_THAT(Drawn(info->MainWidget().GetNode()->Find("Head/Title/Text")), testing::HasSubstr(std::string(Typed)));

    // The bag's tab for what it holds, and the button that puts things in it.
    Inventory held;
    held.Type = Inventory::InventoryType::Artifact;
    held.OwnerId = house.EntityId;
    EXPECT_EQ(DrawnText(InventoryContainerBase::TargetInventoryName(&held, "")), Typed);
    // Taking things out of it.
    UIManager::FindScript<InventoryGroup>()->OpenPickUpPopup(house);
    Pass(0.5);
    auto* taking = UIManager::Popup()->FindMadeTooltip<PopupItemSelector>();
    ASSERT_NE(taking, nullptr);
    EXPECT_THAT(ShownUnder(*taking->GetNode()), testing::HasSubstr(std::string(Typed)));
    taking->Hide();
    Pass(0.5);
    // Its history, its research and its repair.
    auto* history = UIManager::FindScript<TimelineLogGroup>();
    ASSERT_NE(history, nullptr);
    history->OpenForArtifact(&house);
    Pass(0.5);
    EXPECT_THAT(ShownUnder(*history->GetNode()), testing::HasSubstr(std::string(Typed)));
    auto* research = UIManager::FindScript<ResearchGroup>();
    ASSERT_NE(research, nullptr);
    research->Open(house);
    Pass(0.5);
    EXPECT_THAT(ShownUnder(*research->GetNode()), testing::HasSubstr(std::string(Typed)));
    UIBase::CloseAllUI();
    Pass(0.5);
    // What a structure holds and what it researches only an online server tells.
    const std::string unanswered = TakeErrors();
    EXPECT_THAT(unanswered, testing::HasSubstr("GetInventory"));
    EXPECT_THAT(unanswered, testing::HasSubstr("GetAvailablePersonalResearch"));
    auto* repair = UIManager::FindScript<RepairGroup>();
    ASSERT_NE(repair, nullptr);
    auto* repaired = repair->GetNode()->GetInChildren<RepairResultWidget>(Inactive::Include);
    ASSERT_NE(repaired, nullptr);
    repaired->Refresh(house);
    EXPECT_THAT(ShownUnder(*repaired->GetNode()), testing::HasSubstr(std::string(Typed)));
    // A pen or a cage that its owner named.
    house.ArtifactState.DomesticCage.emplace();
    auto* pen = UIManager::FindScript<DomesticCageGroup>();
    ASSERT_NE(pen, nullptr);
    pen->Open(house);
    Pass(0.5);
    EXPECT_THAT(ShownUnder(*pen->GetNode()), testing::HasSubstr(std::string(Typed)));
    UIBase::CloseAllUI();
    Pass(0.5);
    house.ArtifactState.DomesticCage.reset();
    house.ArtifactState.Cage = Messages::GrowCage{};
    auto* cage = UIManager::FindScript<GrowCageGroup>();
    ASSERT_NE(cage, nullptr);
    cage->Open(house);
    Pass(0.5);
    EXPECT_THAT(ShownUnder(*cage->GetNode()), testing::HasSubstr(std::string(Typed)));
    UIBase::CloseAllUI();
    Pass(0.5);
}

TEST_F(OthersWords, OnAProfile) {
    Arrive();
    auto other = std::make_shared<PlayerInfo>();
    other->Valid = true;
    other->EntityId = "other";
    other->Name = other->ClanName = std::string(Typed);
    other->ClanId = "tribe";
    // Where it is, and the island it goes home to.
    other->Region.emplace().Name = std::string(Typed);
    other->ReturningRegion.emplace().Name = std::string(Typed);
    auto* profile = UIManager::Popup()->Tooltip<PlayerInfoPopup>();
    ASSERT_NE(profile, nullptr);
    profile->Set(other);
    profile->ShowCentred();
    Pass(0.2);
    EXPECT_EQ(Drawn(profile->GetNode()->Find("Upper/Name")), Typed);
    for (const char* label : {"Upper/Clan", "Upper/Region", "Upper/Return"})
        EXPECT_EQ(Drawn(profile->GetNode()->Find(label)), Typed) << label;
    Look("others_words_profile");
}

TEST_F(OthersWords, OnATribesCard) {
    Arrive();
    auto clan = std::make_shared<Logic::Clan::Clan>();
    clan->Id = "tribe";
    clan->Name = std::string(Typed);
    clan->Mainland = std::string(Typed);
    clan->Intro = std::string(Typed);
    auto* card = UIManager::Popup()->Tooltip<UI::ClanInfoPopup>();
    ASSERT_NE(card, nullptr);
    card->SetForClan(clan, true);
    card->Show();
    Pass(0.2);
    for (const char* label : {"Heading", "Content/Region/Value", "Content/Intro/Text"})
        EXPECT_EQ(Drawn(card->GetNode()->Find(label)), Typed) << label;
    Look("others_words_tribe_card");
}

TEST_F(OthersWords, APartysLeader) {
    Arrive();
    const auto status = [](std::string id) {
        return Messages::PartierStatus{
            .EntityId = std::move(id), .Health = {80, 100}, .Energy = {60, 100}, .IsOnline = true, .ExpiresAt = 1e12};
    };
    Messages::PartyInfo party{.LeaderRadioId = {std::string(Typed), 42}, .LeaderStatus = status("leader")};
    party.MemberStatus.push_back({status(GameManager::PlayerId), false});
    // Invited while another screen is up: a notice tells who invited, and so does the party's screen.
    UIManager::Open<ConfigGroup>();
    Pass(0.5);
    PartySystem::Instance()->OnParty(Messages::Party{.Info = party});
    Pass(0.5);
    std::string told;
    for (UILabel* label : UIManager::Alarm()->GetNode()->GetAllInChildren<UILabel>())
        told += label->Tokens().ToRawText() + "\n";
    EXPECT_THAT(told, testing::HasSubstr(std::string(Typed))) << told;
    auto* screen = UIManager::Open<PartyGroup>();
    ASSERT_NE(screen, nullptr);
    Pass(0.5);
    EXPECT_THAT(Drawn(screen->GetNode()->Find("Content/None/Text")), testing::HasSubstr(std::string(Typed)));
    Look("others_words_party_invitation");

    // Once in it, the party is named for its leader.
    party.MemberStatus.front().second = true;
    PartySystem::Instance()->OnParty(Messages::Party{.Info = party});
    Pass(0.5);
    EXPECT_THAT(Drawn(screen->GetNode()->Find("Content/Party/Head/Name")), testing::HasSubstr(std::string(Typed)));
    PartySystem::Instance()->OnParty(Messages::Party{});
}

TEST_F(OthersWords, InANotice) {
    Arrive();
    const auto visitor = Visit();
    // Once the notice of the visitor's arrival, which names it, has gone.
    Pass(10);
    const int before = TimesToldAsTyped();
    // A notice of the island's channel in a player's words, as a local server would pass it on.
    Island->Game.Island().BroadCast(Messages::SayInExclusiveChannel{
        .Message = {.EntityId = visitor.EntityId, .Body = Messages::RadioNotice{std::string(Typed)}},
        .ChannelType = Shared::Chat::ChannelType::Region});
    Pass(0.5);
    EXPECT_EQ(TimesToldAsTyped(), before + 1);
    Look("others_words_notice");
}

/// The popup of a list to choose from that is shown.
GenericSelector* ShownSelector() {
    for (GenericSelector* selector : Scene::FindAll<GenericSelector>(Inactive::Include))
        if (selector->IsVisible()) return selector;
    return nullptr;
}

/// Every line that the list to choose from shows.
std::string Offered() {
    GenericSelector* selector = ShownSelector();
    if (!selector) return "(no list)";
    std::string shown;
    for (UILabel* label : selector->GetNode()->GetAllInChildren<UILabel>()) shown += label->Tokens().ToRawText() + "\n";
    return shown;
}

void CloseSelector() {
    if (GenericSelector* selector = ShownSelector()) selector->Hide();
    Pass(0.5);
}

TEST_F(OthersWords, InTheListsOfScores) {
    Arrive();
    // A score kept under the name that another player gave it.
    Logic::Music::Music score;
    score.Name = std::string(Typed);
    score.Notes = {{60, 0, 1, 0, true}, {60, 192, 0, 0, false}};
    bool saved = false;
    MusicManager::SaveMusic(0, score.ToMessage(), [&](bool done) { saved = done; });
    Pass(0.5);
    ASSERT_TRUE(saved);

    // The chat's list of scores to share.
    ChattingInputControl::ShareMusicSheet();
    Pass(0.5);
    EXPECT_THAT(Offered(), testing::HasSubstr(std::string(Typed)));
    CloseSelector();

    // The sheets that the leader of a concert chooses from.
    auto* concert = PopupGroup::Take<ConcertPopup>();
    ASSERT_NE(concert, nullptr);
    concert->Set(Messages::PropKey{.EntityId = "stage"}, Messages::Bandstand{.Host = GameManager::PlayerId});
    concert->Show();
    Pass(0.5);
    Node* sheet = concert->GetNode()->FindDescendant("Row_0");
    ASSERT_NE(sheet, nullptr);
    Click(*sheet->Find("Sheet"));
    Pass(0.5);
    EXPECT_THAT(Offered(), testing::HasSubstr(std::string(Typed)));
    CloseSelector();
    concert->Hide();

    // The developer's preview of an ensemble asks for an instrument for each score, under its name.
    UIUtility::OpenUri({}, "ui://Music/ConcertTest");
    Pass(0.5);
    EXPECT_THAT(Offered(), testing::HasSubstr(std::string(Typed)));
    CloseSelector();

    // Playing it with no instrument in the bag: no list, but a word on where instruments are.
    auto* music = UIManager::Open<MusicEditorGroup>();
    ASSERT_NE(music, nullptr);
    Pass(1);
    const auto rows = music->GetNode()->GetAllInChildren<MusicNodeWidget>();
    ASSERT_FALSE(rows.empty());
    Click(*rows.front()->GetNode()->Find("Play"));
    Pass(0.5);
    EXPECT_EQ(Offered(), "(no list)");
    ASSERT_TRUE(UIManager::GetMessageBox()->IsShow());
    UIManager::GetMessageBox()->ClickCancelButton();
    Pass(0.5);

    // With an instrument that came under the name its seller gave it.
    Connections::Frontend().Send(Messages::Cheat{"it instrument_guitar 1"});
    Pass(0.5);
    const auto& bag = InventorySystem::Instance()->PlayerItemList();
    const auto guitar = std::ranges::find(bag, std::string("instrument_guitar"), &ItemData::PrototypeId);
    ASSERT_NE(guitar, bag.end());
    (*guitar)->Name = "[i]Guitar[/i] [icon=gem]";
    Click(*rows.front()->GetNode()->Find("Play"));
    Pass(0.5);
    // The bag's instruments to choose from, under the score's name; the guitar chosen shows its card, under its
    // seller's name.
    auto* choosing = UIManager::Popup()->FindMadeTooltip<PopupItemSelector>();
    ASSERT_NE(choosing, nullptr);
    ASSERT_TRUE(choosing->IsVisible());
    EXPECT_THAT(ShownUnder(*choosing->GetNode()), testing::HasSubstr(std::string(Typed)));
    const auto icons = choosing->GetNode()->GetAllInChildren<ItemIconWidget>();
    ASSERT_FALSE(icons.empty());
    Click(*icons.front()->GetNode());
    Pass(0.5);
    std::string cards;
    for (ItemInfoTooltip* card : Scene::FindAll<ItemInfoTooltip>())
        if (card->IsVisible()) cards += ShownUnder(*card->GetNode());
    EXPECT_THAT(cards, testing::HasSubstr("[i]Guitar[/i] [icon=gem]"));
    Look("others_words_scores");
    choosing->Hide();
    Pass(0.5);
}

} // namespace
} // namespace Tarvish::Testing
