// The title as a returning player sees it: two islands to choose from, a few characters, and the start-up download.
#include "SampleGateway.h"
#include "Samples.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "net/messages/players/Entities.h"
#include "offline/clusters/Account.h"
#include "offline/saves/PlayerContext.h"
#include "offline/saves/WorldContext.h"
#include "ui/framework/controls/gauges/PrerequisiteLoader.h"
#include "ui/screens/prologue/PrologueWaitDownloadGroup.h"
#include "ui/screens/title/login/TitleMenuGroup.h"
#include "ui/screens/title/menu/TitleMenuUserControlBase.h"
#include "ui/screens/title/scene/TitleLoadingGroup.h"
#include "ui/screens/title/slots/TitlePlayerSelectionGroupBase.h"

namespace Tarvish::Gallery {

namespace {

constexpr std::string_view ClusterList = R"({
    "clusters": {"east": {"name": {"en_US": "East", "ko_KR": "동쪽 섬"}}}
})";

void OfferServers(Node& screen) {
    // A saved world makes a second island to choose from, beside the creative one.
    Offline::WorldContext{.Path = Offline::WorldContext::MakePath(0, "east")}.Save();
    auto& control = *screen.GetInChildren<TitleMenuUserControlBase>();
    control.TryUpdateClusters(ClusterList);
    control.IsLoginProcess = true;
    control.OnStateChanged(LoginState::SelectCluster);
    control.ShowCluster({}, {}, {}, false);
    // The buttons fade in a second after the title comes up.
    for (int frame = 0; frame < 30; ++frame) Frame::Step(0.1);
}

/// The title's own message box over the island list: a question with two buttons, or a report with one.
void AskOverServers(Node& screen, bool question) {
    OfferServers(screen);
    auto& control = *screen.GetInChildren<TitleMenuUserControlBase>();
    using L10N::T::_;
    if (question) {
        control.ShowMessageBox({
            .Title = Concat("<em>Mira</em> ", _("캐릭터를 삭제하시겠습니까?")),
            .Text = _("해당 캐릭터에 속한 창작섬과 건축물, 아이템이 모두 삭제되며, 복구할 수 없습니다.\n\n정말 "
                      "삭제하시겠습니까?"),
            .OnOk = {Forever(), [] {}},
            .OnCancel = {Forever(), [] {}},
        });
    } else {
        control.ShowMessageBox({.Title = _("삭제 실패"), .Text = _("캐릭터를 삭제하지 못했습니다.")});
    }
    // The PC's box fades in over its blurred backdrop.
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.1);
}

/// The title's box hides every other screen until it is closed, the popups' holder among them: left open, it would keep
/// every later popup out of the pictures.
void CloseBoxOverServers(Node& screen) {
    screen.GetInChildren<TitleMenuUserControlBase>()->CloseMessageBox();
}

/// The island's name in the picture's language, as the title hands the list its cluster's name.
std::string EastName() {
    return LocalizeSystem::LocaleLanguage() == "ko" ? "동쪽 섬" : "East";
}

Logic::Clusters::Account& SampleAccount() {
    static Logic::Clusters::Account account = [] {
        Logic::Clusters::Account made;
        made.MaxPlayerSlotCount = 6;
        made.PlayerSlotCount = 4;
        // Each with a face and colours of its own, as a character made in the creator has them.
        const auto player = [](int level, const char* name, const char* id, int freq, bool isMale,
                               Messages::PlayerDisplay display) {
            Messages::AppearPlayer look{.EntityId = id, .Name = name, .Freq = freq, .Level = level};
            look.Display = std::move(display);
            look.EntityType =
                isMale ? Offline::PlayerContext::MaleEntityType : Offline::PlayerContext::FemaleEntityType;
            Logic::Clusters::PlayerInfo info{.PlayerLevel = level, .PlayerName = name, .PlayerEntityId = id};
            info.OfflineAppearance = std::make_shared<Messages::AppearPlayer>(look);
            return info;
        };
        const auto display = [](int portrait, int background, const char* backgroundColor, const char* skin,
                                const char* hair, const char* eyes, const char* lips) {
            return Messages::PlayerDisplay{.SkinColor = skin,
                                           .HairColor = hair,
                                           .EyeColor = eyes,
                                           .LipColor = lips,
                                           .Portrait = portrait,
                                           .PortraitBg = background,
                                           .PortraitBgColor = backgroundColor};
        };
        made.Players = {
            player(34, "Mina", "mina", 4417, false, display(8, 4, "E2B86F", "F0C8A8", "B5562C", "4E7A3A", "C0707A")),
            player(12, "Doyun", "doyun", 1203, true, display(2, 3, "8FB6E2", "E8B894", "4A3426", "35588F", "AA6C5E")),
            player(3, "Seo-yeon", "seoyeon", 8862, false,
                   display(11, 2, "C89AD8", "EAC0A0", "2A211C", "2F2A26", "B76A6A"))};
        return made;
    }();
    return account;
}

void OfferPlayers(Node& screen) {
    const Logic::Clusters::Account& account = SampleAccount();
    screen.GetInChildren<TitlePlayerSelectionGroupBase>()->Show(SampleAccount(), EastName(), account.PlayerSlotCount,
                                                                account.MaxPlayerSlotCount, {});
}

/// Online, an account's characters whose public records name no island or home: their cards leave those lines out.
void OfferOnlinePlayers(Node& screen) {
    const SamplePlayers players;
    Logic::Clusters::Account account;
    account.MaxPlayerSlotCount = 4;
    account.PlayerSlotCount = 3;
    account.Players = {{.PlayerLevel = 12, .PlayerName = "Robin", .PlayerEntityId = "sample_me"},
                       {.PlayerLevel = 5, .PlayerName = "Wren", .PlayerEntityId = "sample_wren"}};
    screen.GetInChildren<TitlePlayerSelectionGroupBase>()->Show(account, EastName(), account.PlayerSlotCount,
                                                                account.MaxPlayerSlotCount, {});
    SamplePlayers::Await();
}

void ShowProgress(PrerequisiteLoader& loader) {
    loader.GetNode()->SetActive(true);
    loader.TotalCount = 12;
    loader.ProgressChanged(5, 0, "models$trees");
}

void ShowDownload(Node& screen) {
    ShowProgress(*screen.Get<TitleLoadingGroup>()->ShowPrerequisiteLoader());
}

/// A new player reads notes from the island while the rest of the game downloads.
void ShowPrologueDownload(Node& screen) {
    Yaml::Util::Loader::Load();
    auto& waiting = *screen.Get<PrologueWaitDownloadGroup>();
    waiting.Show();
    ShowProgress(*waiting.PrerequsiteLoader);
}

const bool registered = AddSample("ui/screens/title/TitleMenuGroup", OfferServers) &&
                        AddSample({.Template = "ui/screens/title/TitleMenuGroup",
                                   .Variant = "question",
                                   .Fill = [](Node& screen) { AskOverServers(screen, true); },
                                   .Tidy = CloseBoxOverServers}) &&
                        AddSample({.Template = "ui/screens/title/TitleMenuGroup",
                                   .Variant = "report",
                                   .Fill = [](Node& screen) { AskOverServers(screen, false); },
                                   .Tidy = CloseBoxOverServers}) &&
                        AddSample("ui/screens/title/TitlePlayerSelectionGroup", OfferPlayers) &&
                        AddSample("ui/screens/title/TitlePlayerSelectionGroup", OfferOnlinePlayers, "online") &&
                        AddSample("ui/screens/title/TitleLoadingGroup", ShowDownload) &&
                        AddSample("ui/screens/prologue/PrologueWaitDownloadGroup", ShowPrologueDownload);

} // namespace

} // namespace Tarvish::Gallery
