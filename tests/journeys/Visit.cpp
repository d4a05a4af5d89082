// Two games on two devices. `visit` starts its host, `welcome`, and the two take their cues from each other.
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/player/WorldLineRenderer.h"
#include "app/GameManager.h"
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "logic/explore/Region.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "offline/server/Server.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/LocalNetwork.h"
#include "support/client/journey/OtherGame.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "ui/framework/display/ScreenAreaManager.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/emotions/EmoticonEffect.h"
#include "ui/screens/emotions/EmoticonEffectControl.h"
#include "ui/screens/emotions/EmoticonWidget.h"
#include "ui/screens/emotions/EmotionSelector.h"
#include "ui/screens/emotions/MotionWidget.h"
#include "ui/screens/hud/plates/PlayerFloatingControl.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <iostream>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using Interaction = InteractionData::Interaction;

const Road::Castaway Host{.Name = "Robin", .Island = 1};
const Road::Castaway Visitor{.Name = "Friday", .Island = 0};

/// For whatever depends on the other process, or on a dead link being noticed.
constexpr double LongPatience = 240;
/// Positions travel rounded.
constexpr float SamePlace = 5;
constexpr float InView = 600;

Vector2 PlaceOf(const PlayerBehavior& character) {
    const Vector3 place = Terrain::Util::ClientPositionToWorldPosition(character.CurrentPosition());
    return {place.x, place.z};
}

/// A character as one of the two games shows it.
struct Sighting {
    std::string Name;
    std::string Look;
    std::string Island;
    Vector2 Place;
    FIELDS(Name, Look, Island, Place)

    static Sighting Of(const PlayerBehavior& character) {
        return {character.GetName(), Json::Write(character.Display), GameManager::Region->TemplateId,
                PlaceOf(character)};
    }
    static Sighting OfSelf() { return Of(PlayerController::Player()); }

    bool Matches(const Sighting& other) const {
        return Name == other.Name && Look == other.Look && Island == other.Island &&
               glm::distance(Place, other.Place) < SamePlace;
    }
};

/// What the two players would call to each other across the room: files in a folder beside the host's data.
class Cues {
public:
    Cues(Player& player, fs::path folder, OtherGame* other = nullptr)
        : _player(player), _folder(std::move(folder)), _other(other) {}

    /// Tells the other where and how the own character stands.
    void Give(std::string_view cue) const {
        _player.Expect(!Files::Write(_folder / cue, Json::Write(Sighting::OfSelf())), "to be able to give a cue");
    }

    bool IsGiven(std::string_view cue) const {
        _player.Expect(!_other || !_other->HasEnded(), "the other game to go on");
        return fs::exists(_folder / cue);
    }

    Sighting Await(std::string_view cue) const {
        _player.WaitUntil(Concat("the cue ", cue), [&] { return IsGiven(cue); }, LongPatience);
        return Json::Parse<Sighting>(Files::Read(_folder / cue).value());
    }

private:
    Player& _player;
    fs::path _folder;
    OtherGame* _other;
};

void ExpectToSee(Player& player, const Sighting& expected) {
    player.WaitUntil("one other player", Companion);
    try {
        player.WaitUntil("", [&] { return Companion() && Sighting::Of(*Companion()).Matches(expected); });
    } catch (const std::runtime_error&) {
        if (Companion()) std::cout << "Seen: " << Json::Write(Sighting::Of(*Companion())) << '\n';
        player.Expect(false, "to see " + Json::Write(expected));
    }
}

void ExpectNotice(Player& player, const std::string& name, bool isPresent, std::string_view picture) {
    player.WaitUntil(
        Concat(name, isPresent ? " to come" : " to go"), [&] { return (Companion() != nullptr) == isPresent; },
        LongPatience);
    Road::AwaitWholeMessage(player, player.WaitFor(Concat("AlarmGroup/'", name, "'")));
    player.Look(picture);
}

/// Waits for a stretch, longer than two movement records, in which the other moves in every frame and never leaps.
/// A busy machine may spoil some stretches; playback that stutters spoils them all.
void ExpectSmoothWalk(Player& player) {
    constexpr double StretchSeconds = 1.2;
    constexpr float SlowestWalk = 100, FastestWalk = 1000;
    Vector2 before = PlaceOf(*Companion());
    double stretch = 0;
    const auto hasGlided = [&] {
        player.Expect(Companion(), "the other to stay");
        const Vector2 now = PlaceOf(*Companion());
        const float speed = glm::distance(std::exchange(before, now), now) / Time::RealDelta();
        stretch = speed > SlowestWalk && speed < FastestWalk ? stretch + Time::RealDelta() : 0;
        return stretch > StretchSeconds;
    };
    player.WaitUntil("the other to walk smoothly", hasGlided, LongPatience / 2);
}

void WalkUntilSeen(Player& player, const Cues& cues, const std::string& who) {
    constexpr double LegSeconds = 2;
    player.Step("walking to and fro");
    cues.Give(who + "_walks");
    do {
        for (const KeyCode key : {KeyCode::W, KeyCode::S}) player.Hold(key, LegSeconds);
    } while (!cues.IsGiven(who + "_was_seen"));
    player.Hold(who == "host" ? KeyCode::A : KeyCode::D, 0.4);
    player.Wait(1);
    cues.Give(who + "_stands");
}

void WatchWalk(Player& player, const Cues& cues, const std::string& who) {
    player.Step("watching the " + who + " walk");
    cues.Await(who + "_walks");
    ExpectSmoothWalk(player);
    player.WaitUntil("the other to pass by", [] {
        return Companion() && glm::distance(PlaceOf(*Companion()), PlaceOf(PlayerController::Player())) < InView;
    });
    player.Look(who + "_walking");
    cues.Give(who + "_was_seen");
    ExpectToSee(player, cues.Await(who + "_stands"));
    player.Look(who + "_standing");
}

/// A client that puts its character far off in one leap, as a hostile one may, is put back where the host holds it,
/// behind the teleport's curtain, and is seen there.
void LeapAcrossTheIsland(Player& player, const Cues& cues) {
    constexpr float Leap = 40 * Terrain::Util::SingleTileSize;
    player.Step("leaping across the island");
    const Vector2 from = PlaceOf(PlayerController::Player());
    PlayerController::Instance()->Teleport(PlayerController::Player().GetNode()->Position() + Vector3(Leap, 0, 0),
                                           PlayerController::TeleportType::Unknown, true);
    player.Expect(glm::distance(PlaceOf(PlayerController::Player()), from) > Leap / 2, "to have leapt");
    player.WaitUntil(
        "to be put back",
        [&] {
            return !UIManager::IsLoadingCurtain() &&
                   glm::distance(PlaceOf(PlayerController::Player()), from) < Leap / 2;
        },
        LongPatience);
    player.Wait(1);
    player.Look("put_back");
    cues.Give("visitor_put_back");
}

void AskForAnAddress(Player& player) {
    Road::ChooseFromMenu(player, "Connect");
    player.Click("GenericSelector/" + Player::Label("직접 입력"));
    player.Click("GenericSelector/Confirm");
    player.WaitFor("TextInputPopup/Input");
    player.Wait(0.5);
}

void SetOutFor(Player& player, std::string_view address) {
    player.Step(Concat("typing ", address));
    AskForAnAddress(player);
    // Escape in the field gives the prompt up, as it does any popup.
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("TextInputPopup/Input");
    AskForAnAddress(player);
    player.Type(address);
    player.Look("address");
    player.Click("TextInputPopup/Confirm");
    ConfirmVoyage(player, address);
}

void SurviveCutLink(Player& player) {
    player.Step("losing the link");
    const Sighting before = Sighting::OfSelf();
    LocalNetwork::SetPlugged(false);
    player.WaitFor("ReconnectCurtain/" + Player::Label("게임 서버와 연결 중 입니다"), LongPatience);
    player.Wait(0.5); // The first attempt fails.
    player.Look("reconnecting");
    LocalNetwork::SetPlugged(true);
    player.WaitUntilGone("ReconnectCurtain");
    player.Expect(GameManager::IsReady && Sighting::OfSelf().Matches(before), "to stand where the link was lost");
}

/// The host says that it closes its island, and the visitor is taken home and told so.
void ExpectHostToQuit(Player& player, OtherGame& host) {
    player.Step("losing the host");
    host.AskToQuit();
    player.WaitUntil(
        "to be sent home",
        [&] {
            player.Expect(!player.Find("ReconnectCurtain"), "not to try to come back to a closed island");
            return !GameManager::VisitEndedMsg.empty();
        },
        LongPatience);
    ExpectSentHome(player, "섬 주인이 섬을 닫았습니다.", "host_gone", LongPatience,
                   "방문이 끝나 내 섬으로 돌아왔습니다.");
    player.WaitUntil("the host to end", [&] { return host.HasEnded(); }, LongPatience);
}

/// On the PC the log-out key asks a visitor whether to go home, and takes them there; the phone goes by its title.
void LeaveForHome(Player& player) {
    if (player.IsMobile()) {
        Road::ReturnToTitle(player);
        Road::ReachIsland(player);
        return;
    }
    player.Step("leaving the visit by the log-out key");
    player.Press(KeyCode::F8);
    player.WaitFor("MessageBox/" + Player::Label("방문을 그만두고 내 섬으로 돌아가시겠습니까?"));
    player.Look("leave_question");
    player.Click("MessageBox/" + Player::Label("확인"));
    ExpectSentHome(player, "방문을 그만두었습니다.", "left_by_key", LongPatience);
}

void ExpectNoTraceIn(Player& player, const fs::path& folder, const std::string& entityId) {
    bool hasSave = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string text = Files::Read(entry.path()).value_or("");
        hasSave |= text.find(Host.Name) != text.npos;
        player.Expect(text.find(entityId) == text.npos && text.find(Visitor.Name) == text.npos,
                      Concat("nothing of the visitor in ", entry.path().native()));
    }
    player.Expect(hasSave, "the host to have saved its own character");
}

/// As a player talks: Enter opens the chat, the line is typed, and Enter sends it.
void Say(Player& player, std::string_view text) {
    player.Press(KeyCode::Return);
    player.Type(text);
    player.Press(KeyCode::Return);
}

bool Heard(std::string_view text) {
    return std::ranges::any_of(SocialSystem::Instance()->ChattingList(), [&](const auto& line) {
        return line->EntityId != GameManager::PlayerId && line->FindText() == text;
    });
}

/// The bubble of an emoticon beside that player's body, if one shows.
const UI::InGame::EmoticonEffect* BubbleOver(const PlayerBehavior& character) {
    const auto* control = UIManager::FindScript<UI::InGame::EmoticonEffectControl>();
    if (!control) return nullptr;
    const Node* body = character.GetBodyPartTransform(Shared::Battle::BodyPart::Body, true);
    for (const auto* bubble : control->Shown())
        if (bubble->GetNode()->IsActive() && bubble->Target.Get() == (body ? body : character.GetNode())) return bubble;
    return nullptr;
}

/// The communication button opens the selector; its first emoticon bubbles over the own head, and its first motion
/// plays on the own figure.
void Emote(Player& player) {
    player.Step("emoting");
    const std::string button = player.Find("BottomLeftMenuGroup_PC/Emotion") ? "BottomLeftMenuGroup_PC/Emotion"
                                                                             : "BottomLeftMenuGroup/Emotion";
    player.Click(button);
    player.WaitUntil("the selector", [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && selector->State() == TooltipBase::VisibleState::Show;
    });
    auto& selector = *UIManager::Popup()->FindTooltip<EmotionSelector>();
    const auto* first = SocialSystem::Instance()->Emotional().FirstAvailableEmoticon();
    player.Expect(first && selector.FindNode(first->Key), "a favourite emoticon in the selector");
    player.ClickAt(Player::CenterOf(*selector.FindNode(first->Key)->GetNode()));
    player.WaitUntil("the emoticon over the own head", [] { return BubbleOver(PlayerController::Player()); });
    player.Look("emoticon_over_head");
    const auto* motion = selector.GetNode()->GetInChildren<MotionWidget>();
    player.Expect(motion && motion->Data(), "a motion in the selector");
    player.ClickAt(Player::CenterOf(*motion->GetNode()));
    player.WaitUntil("the motion to play", [] {
        const auto* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return clip && clip->Clip.starts_with("Emotion_");
    });
    player.Look("motion");
}

/// The pen of the selector that the emote left open draws a stroke on the ground beside the own figure; the button
/// puts the pen down again.
void DrawOnTheGround(Player& player) {
    player.Step("drawing on the ground");
    const std::string button = player.Find("BottomLeftMenuGroup_PC/Emotion") ? "BottomLeftMenuGroup_PC/Emotion"
                                                                             : "BottomLeftMenuGroup/Emotion";
    const auto selectorShown = [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && selector->State() == TooltipBase::VisibleState::Show;
    };
    if (!selectorShown()) player.Click(button);
    player.WaitUntil("the selector", selectorShown);
    player.ClickAt(Player::CenterOf(*UIManager::Popup()->FindTooltip<EmotionSelector>()->GetNode()->Find("Pen")));
    player.WaitUntil("the drawing mode", [] { return InputSystem::Instance()->DrawMode(); });
    const Vector2 feet(MainCamera::WorldToScreenPos(PlayerController::Player().CurrentPosition()));
    // Up to the right of the figure, clear of the chat window on the left, where the visitor sees it on the grass.
    player.Drag(feet + Vector2(160, 80), feet + Vector2(360, 150));
    player.WaitUntil("the stroke on the ground",
                     [] { return PlayerController::Player().GetWorldLineRenderer().IsDrawing(); });
    // Long enough for the stroke's last points to be handed over.
    player.Wait(0.8);
    player.Look("own_stroke");
    player.Click(button);
    player.WaitUntil("the pen put down", [] { return !InputSystem::Instance()->DrawMode(); });
}

/// Names that stand over their players, readable: not under a ring, nor where the interface covers them (the card,
/// the minimap), where a name is hidden until its player walks clear.
void ExpectPlatesShown(Player& player, int count, std::string_view when) {
    const std::vector<Box2> hud = ScreenAreaManager::Instance()->Covered();
    int shown = 0;
    for (const PlayerFloatingControl* plate : Scene::FindAll<PlayerFloatingControl>()) {
        const auto* widget = plate->GetNode()->Get<UIWidget>();
        const Rect words = plate->Words();
        const Box2 box{words.Min(), words.Max()};
        const bool covered = std::ranges::any_of(hud, [&](const Box2& area) { return area.Overlaps(box); });
        shown += plate->GetNode()->IsActive() && widget && (widget->GetAlpha() > 0.5f || covered);
    }
    player.Expect(shown == count, Concat(count, " names over the players ", when, ", not ", shown));
}

/// A click or a tap on the other player's figure offers the profile, which shows that player's name and nothing that
/// only the online service answers; the names over both players are there again when it closes.
void LookAtTheProfileOf(Player& player, const std::string& name, std::string_view picture) {
    player.Step(Concat("looking at ", name, "'s profile"));
    player.WaitUntil("the own gesture to end", [] {
        const auto* clip = PlayerController::MotionUpdater().CurrentClipInfo();
        return !clip || !clip->Clip.starts_with("Emotion_");
    });
    const PlayerBehavior* other = Companion();
    player.Expect(other && other->GetName() == name, Concat(name, " in sight"));
    const Vector2 middle(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(other->GetNode())));
    // The emotion selector that an emote left open takes the first click outside it, as any tooltip does, to close.
    const auto selectorShown = [] {
        const auto* selector = UIManager::Popup()->FindTooltip<EmotionSelector>();
        return selector && selector->State() == TooltipBase::VisibleState::Show;
    };
    if (selectorShown()) {
        player.ClickAt(Ring::PointOn(player, *other->GetNode(), middle));
        player.WaitUntil("the emotion selector to close", [&] { return !selectorShown(); });
        player.Wait(0.5);
    }
    if (!Ring::Entry(Interaction::GetProfile)) player.ClickAt(Ring::PointOn(player, *other->GetNode(), middle));
    player.WaitUntil("the ring with the profile", [] { return Ring::Entry(Interaction::GetProfile); });
    player.Expect(Ring::Shown() == std::vector{Interaction::GetProfile}, "the profile alone in the ring");
    // The other's name under the ring all but fades, as any name there; the ring shows it.
    ExpectPlatesShown(player, 1, "with the ring open");
    player.ClickAt(Player::CenterOf(*Ring::Entry(Interaction::GetProfile)->GetNode()));
    player.WaitFor(Concat("PlayerInfoPopup/'", name, "'"));
    player.Wait(0.3);
    const std::string shown = player.Read("PlayerInfoPopup");
    for (const char* online : {"친구 요청", "1:1 무전", "신고", "파티 초대"})
        player.Expect(shown.find(L10N::T::_(online)) == std::string::npos, Concat("no ", L10N::T::_(online)));
    player.Look(picture);
    player.Press(KeyCode::Escape);
    player.WaitUntilGone(Concat("PlayerInfoPopup/'", name, "'"));
    player.Wait(0.3);
    ExpectPlatesShown(player, 2, "once the profile is closed");
}

} // namespace

JOURNEY(welcome) {
    const Cues cues(player, Files::DataFolder().parent_path());
    Road::ReachIsland(player, Host);
    player.KeepsRealTime = true;
    cues.Give("host_landed");
    Road::Walk(player, 0.4);
    cues.Give("host_waits");

    player.Step("receiving the visitor");
    ExpectNotice(player, Visitor.Name, true, "arrival");
    ExpectToSee(player, cues.Await("visitor_landed"));
    WalkUntilSeen(player, cues, "host");
    WatchWalk(player, cues, "visitor");

    player.Step("talking with the visitor");
    Say(player, "어서 와, [b]프라이데이[/b]");
    cues.Give("host_spoke");
    player.WaitUntil("to hear the visitor", [] { return Heard("반가워요"); }, LongPatience);
    Emote(player);
    cues.Give("host_emoted");
    DrawOnTheGround(player);
    cues.Give("host_drew");
    // The visitor stands still, watching the emoticon, while the host looks at who has come.
    LookAtTheProfileOf(player, Visitor.Name, "visitor_profile");
    cues.Give("host_is_done");

    player.Step("seeing the visitor off");
    ExpectNotice(player, Visitor.Name, false, "leaving");
    player.Step("receiving the visitor again");
    ExpectNotice(player, Visitor.Name, true, "second_arrival");
    cues.Await("link_is_back");
    WatchWalk(player, cues, "reconnected");
    player.Step("seeing the visitor put back");
    ExpectToSee(player, cues.Await("visitor_put_back"));
    player.Look("visitor_put_back");
    cues.Give("host_may_quit");
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

JOURNEY(visit) {
    HostDevice host(player, {"welcome"});
    const Cues cues(player, host.Folder(), &host.Game);
    Road::ReachIsland(player, Visitor);
    Road::Walk(player, 1);
    const Sighting atHome = Sighting::OfSelf();
    const std::string id = GameManager::PlayerId;
    player.KeepsRealTime = true;

    // A new character stands at the island's entry point.
    const Sighting entry = cues.Await("host_landed");
    const auto expectToLand = [&](const Sighting& other) {
        player.Expect(Sighting::OfSelf().Matches({atHome.Name, atHome.Look, entry.Island, entry.Place}),
                      "to land, unchanged, at the entry point of the host's island");
        ExpectToSee(player, other);
    };
    const auto expectToBeHome = [&] {
        player.Expect(Sighting::OfSelf().Matches(atHome) && !Companion(), "to find the own island as it was left");
    };

    const Sighting waiting = cues.Await("host_waits");
    VisitByFinder(player, Host.Name);
    expectToLand(waiting);
    player.Look("landed");
    cues.Give("visitor_landed");
    WatchWalk(player, cues, "host");
    WalkUntilSeen(player, cues, "visitor");
    player.Step("talking with the host");
    cues.Await("host_spoke");
    player.WaitUntil("to hear the host", [] { return Heard("어서 와, 프라이데이"); }, LongPatience);
    player.Look("host_speaks");
    Say(player, "반가워요");

    player.Step("seeing the host's emoticon");
    cues.Await("host_emoted");
    player.WaitUntil(
        "the emoticon over the host's head", [] { return Companion() && BubbleOver(*Companion()); }, LongPatience);
    player.WaitUntil("the emoticon's icon line", [] {
        return std::ranges::any_of(SocialSystem::Instance()->ChattingList(), [](const auto& line) {
            return line->EntityId != GameManager::PlayerId && SocialSystem::IsEmoticonLine(line->FindText());
        });
    });
    player.Look("host_emoticon");

    player.Step("seeing the host's stroke on the ground");
    cues.Await("host_drew");
    player.WaitUntil(
        "the host's stroke", [] { return Companion() && Companion()->GetWorldLineRenderer().IsDrawing(); },
        LongPatience);
    player.Look("host_stroke");
    const Sighting resting = cues.Await("host_is_done");
    LookAtTheProfileOf(player, Host.Name, "host_profile");
    LeaveForHome(player);
    expectToBeHome();

    SetOutFor(player, LocalNetwork::HostAddress);
    Road::StepAshore(player);
    expectToLand(resting);
    Road::Walk(player, 0.5);
    SurviveCutLink(player);
    ExpectToSee(player, resting);
    cues.Give("link_is_back");
    WalkUntilSeen(player, cues, "reconnected");
    LeapAcrossTheIsland(player, cues);

    cues.Await("host_may_quit");
    ExpectHostToQuit(player, host.Game);
    ExpectNoTraceIn(player, host.Data(), id);
    player.KeepsRealTime = false;
    expectToBeHome();
}

/// The host needs no part of its own: any journey that stays on its island can be visited.
JOURNEY(visit_staying) {
    HostDevice host(player, {"first_landing", "--stay", "600"});
    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;

    // A mistyped address costs no more than the way home, where the player is told why.
    const Sighting atHome = Sighting::OfSelf();
    SetOutFor(player, "10.77.0.9");
    player.WaitUntil("to be sent home", [] { return !GameManager::VisitEndedMsg.empty(); }, LongPatience);
    player.Look("nobody_there");
    const std::string reason = GameManager::VisitEndedMsg;
    Road::StepAshore(player);
    player.WaitFor(Concat("MessageBox/'", reason.substr(0, reason.find('\n')), "'"));
    player.Look("nobody_there_home");
    // The visit never began, and the heading does not say that it ended.
    const std::string heading = L10N::T::_("방문을 시작하지 못해 내 섬으로 돌아왔습니다.");
    player.Expect(player.Read("MessageBox").find(heading) != std::string::npos,
                  Concat("the heading \"", heading, "\""));
    player.Click("MessageBox/" + Player::Label("확인"));
    player.Expect(Sighting::OfSelf().Matches(atHome), "to be home again");

    // The address box offers the last address, and what the player types after clicking into it takes its place;
    // blanks pasted with it are no part of the address.
    player.WaitUntil("the host to stay", [&] { return host.Game.HasSaid("\nstaying\n"); }, LongPatience);
    player.Step("typing the right address");
    AskForAnAddress(player);
    const std::string field = "TextInputPopup/Input";
    player.Expect(player.Read(field).find("10.77.0.9") != std::string::npos, "the last address to be offered");
    player.Click(field);
    const std::string pasted = Concat(" ", LocalNetwork::HostAddress, " ");
    player.Type(pasted);
    player.Look("address_retyped");
    player.Expect(player.Read(field) == pasted, "the typed address to replace the last one");
    player.Click("TextInputPopup/Confirm");
    ConfirmVoyage(player, LocalNetwork::HostAddress);
    Road::StepAshore(player);
    player.WaitUntil("to see the host", [] { return Companion() && Companion()->GetName() == Host.Name; });
    player.WaitUntil("to read the host's name over the host's head",
                     [&] { return player.Read("PlayerFloatingGroup").find(Host.Name) != std::string::npos; });
    player.Look("host_plate");
    ExpectHostToQuit(player, host.Game);
}

/// A host whose game hangs while the visitor waits on it, and is then killed: the visitor's request is given up with
/// the connection, and the visitor is told that the host was lost and taken home, free to move.
JOURNEY(visit_host_killed) {
    HostDevice host(player, {"first_landing", "--stay", "600"});
    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    const Sighting atHome = Sighting::OfSelf();
    player.WaitUntil("the host to stay", [&] { return host.Game.HasSaid("\nstaying\n"); }, LongPatience);
    SetOutFor(player, LocalNetwork::HostAddress);
    Road::StepAshore(player);
    player.WaitUntil("to see the host", [] { return Companion() && Companion()->GetName() == Host.Name; });
    player.Wait(1);

    player.Step("touching the host as its game hangs");
    host.Game.Pause();
    const PlayerBehavior* other = Companion();
    const Vector2 middle(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(other->GetNode())));
    player.ClickAt(Ring::PointOn(player, *other->GetNode(), middle));
    player.WaitUntil("the touch to wait on the host", [] { return Connections::Frontend().UnansweredSeconds() > 0; });
    player.Wait(1);
    player.Look("host_hangs");
    player.Expect(!Ring::Entry(Interaction::GetProfile), "no ring before the host answers");

    player.Step("losing the host's game");
    const double killedAt = Time::Real();
    host.Game.Kill();
    player.WaitUntil("the visit to be given up", [] { return !GameManager::VisitEndedMsg.empty(); }, LongPatience);
    player.Expect(Time::Real() - killedAt < GameManager::VisitPatienceSeconds + 2,
                  Concat("the visit given up within its patience, not after ", Time::Real() - killedAt, " s"));
    ExpectSentHome(player, "섬 주인과의 연결이 끊어졌습니다.", "host_killed", LongPatience);
    player.Expect(Sighting::OfSelf().Matches(atHome), "to find the own island as it was left");
    player.Expect(!Connections::Frontend().UnansweredSeconds(), "nothing left waiting on the own island");
    const Vector2 before = PlaceOf(PlayerController::Player());
    Road::Walk(player, 0.5);
    player.Expect(glm::distance(PlaceOf(PlayerController::Player()), before) > 1, "free to walk at home");
    player.Look("home_after_host_killed");
}

namespace {

/// The host's marker of the one other player on its map.
const MapIndicator* VisitorMarker() {
    if (!MapIndicators::HasInstance()) return nullptr;
    for (const Ref<MapIndicator>& marker : MapIndicators::Instance()->Indicators())
        if (marker && marker->IndicatorKind == Logic::Map::IndicatorType::Player) return marker.Get();
    return nullptr;
}

/// A tile of the island so many tiles from the given one, along one of the axes or diagonals.
Point2 TileAway(Point2 from, int distance) {
    for (const Point2 step : {Point2(1, 0), Point2(0, 1), Point2(-1, 0), Point2(0, -1)}) {
        const Point2 tile = from + step * distance;
        if (tile.x > 2 && tile.y > 2 && tile.x < TerrainMeta::TileCount - 2 && tile.y < TerrainMeta::TileCount - 2)
            return tile;
    }
    return from;
}

} // namespace

/// A visitor stands 40 tiles from the host, then 60: on the host's minimap at the first, and only on its world map at
/// the second. The host then goes back to its title, comes back and goes again, and each time the visitor is taken home
/// and told that the host closed the island. `map_visited` is the host.
JOURNEY(map_visit) {
    HostDevice host(player, {"map_visited"});
    const Cues cues(player, host.Folder(), &host.Game);
    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;
    const Sighting landed = cues.Await("host_landed");
    VisitByFinder(player, Host.Name);
    const Point2 hostTile(landed.Place / 200.0f);
    for (const int distance : {40, 60}) {
        player.Step(Concat("standing ", distance, " tiles from the host"));
        const Point2 target = TileAway(hostTile, distance);
        player.Expect(target != hostTile, "room on the island");
        // What the world map's teleport sends.
        Connections::Frontend().Send(Messages::Cheat{Concat("m ", target.x, " ", target.y)});
        player.WaitUntil(
            Concat("to stand on ", target.ToString()),
            [&] {
                const Vector2 own = PlaceOf(PlayerController::Player()) / 200.0f;
                return glm::distance(own, target.ToVector2() + Vector2(0.5f)) < 1.5f;
            },
            LongPatience);
        player.Wait(1);
        cues.Give(Concat("visitor_at_", distance));
        cues.Await(Concat("host_saw_", distance));
    }
    // A host that goes back to its title closes its island as one that quits does, and again once it has come back.
    for (const std::string_view round : {"", "_again"}) {
        player.Step(round.empty() ? "losing the host to its title" : "losing the host to its title again");
        // As a player meets it: the first time with the skills' word on the screen and the question of F8 open, the
        // second time walking, then with the bag open (by keys, which only the PC has).
        const bool keys = !player.IsMobile();
        if (keys && round.empty()) {
            player.Press(KeyCode::K);
            player.Wait(0.3);
            player.Press(KeyCode::F8);
            player.WaitUntil("the question", [] { return UIManager::GetMessageBox()->IsShow(); });
            player.Look("skills_asked");
        }
        cues.Give(Concat("host_may_leave", round));
        if (keys && !round.empty()) {
            player.Hold(KeyCode::W, 1);
            player.Press(KeyCode::I);
        }
        player.WaitUntil(
            "to be sent home",
            [&] {
                player.Expect(!player.Find("ReconnectCurtain"), "not to try to come back to a closed island");
                return !GameManager::VisitEndedMsg.empty();
            },
            LongPatience);
        ExpectSentHome(player, "섬 주인이 섬을 닫았습니다.", Concat("host_at_its_title", round), LongPatience);
        if (!round.empty()) break;
        cues.Await("host_is_back");
        VisitByFinder(player, Host.Name);
    }
    host.Game.AskToQuit();
    player.WaitUntil("the host to end", [&] { return host.Game.HasEnded(); }, LongPatience);
}

JOURNEY(map_visited) {
    const Cues cues(player, Files::DataFolder().parent_path());
    Road::ReachIsland(player, Host);
    player.KeepsRealTime = true;
    cues.Give("host_landed");

    player.Step("seeing the visitor on the minimap");
    cues.Await("visitor_at_40");
    player.WaitUntil(
        "the visitor's marker on the minimap",
        [] {
            const MapIndicator* marker = VisitorMarker();
            return marker && !marker->IsHidden && !MapContext::Instance()->IsWorldMapMode();
        },
        LongPatience);
    const Vector2 seen = Player::CenterOf(*VisitorMarker()->GetNode());
    const Node& frame = player.WaitFor("MinimapGroup/Frame");
    const Vector2 window = Player::CenterOf(frame);
    const float half = frame.Get<UIWidget>()->Width() / 2.0f;
    player.Expect(std::abs(seen.x - window.x) < half && std::abs(seen.y - window.y) < half,
                  "the visitor's marker inside the minimap");
    player.Look("visitor_at_40");
    cues.Give("host_saw_40");

    player.Step("losing the visitor from the minimap");
    cues.Await("visitor_at_60");
    player.WaitUntil(
        "the marker to leave the minimap",
        [] {
            const MapIndicator* marker = VisitorMarker();
            return marker && marker->HasHideFlag(MapIndicator::HideFlag::Minimap);
        },
        LongPatience);
    player.Look("visitor_at_60");

    player.Step("finding the visitor on the world map");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the visitor on the world map", [] {
        const MapIndicator* marker = VisitorMarker();
        return UIManager::FindScript<WorldMapGroup>()->IsOpened() && marker && !marker->IsHidden;
    });
    player.Wait(0.5);
    player.Look("visitor_on_world_map");
    cues.Give("host_saw_60");
    cues.Await("host_may_leave");
    player.Press(KeyCode::Escape);
    Road::ReturnToTitle(player);
    Road::ReachIsland(player, Host);
    player.Step("receiving the visitor again");
    cues.Give("host_is_back");
    ExpectNotice(player, Visitor.Name, true, "visitor_back");
    cues.Await("host_may_leave_again");
    Road::ReturnToTitle(player);
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

} // namespace Tarvish::Testing
