// The mailbox with system mails and a letter from another player, as the game server sends it, and one mail read.
#include "SampleGateway.h"
#include "Samples.h"

#include "SampleWorld.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/mail/Mail.h"
#include "logic/mail/MailSystem.h"
#include "net/Connections.h"
#include "net/messages/social/Mail.h"
#include "ui/screens/mail/MailGroup.h"
#include "ui/screens/mail/SunsetMailPopup.h"

namespace Tarvish::Gallery {

namespace {

using Shared::Mailing::MailType;

/// The operators write to each player in the player's language; a player's own letter is as they wrote it.
std::string Operators(const char* korean, const char* english) {
    // The test is for "ko" alone, so a player whose language is neither Korean nor English gets
    // the English text too.
    return LocalizeSystem::LocaleLanguage() == "ko" ? korean : english;
}

Messages::Mails Mailbox() {
    // The clock is read once, so the times of all four mails are offsets from one moment and their
    // order and distances stay the same in every run.
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Sent a minute ago and good for 3 * 86400 = 259200 seconds, three days. Accepted and Read are
    // not set here, unlike in the mail after it.
    Messages::Mail reward{
        .Id = "m1",
        .SentAt = now - 60,
        .MailType = MailType::Event,
        .Text = Operators("수확 축제 보상\n축제에 함께해 주셔서 고맙습니다. 작은 선물을 보내 드립니다.",
                          "Harvest festival reward\nThank you for joining the festival. Here is a little something."),
        .ExpiresAt = now + 3 * 86400};
    // Money and vouchers are added after the braces, and have to be in before the return below,
    // which builds the lists from the finished records.
    reward.Money[Shared::Economy::Currency::TStone] = 1200;
    reward.AttachedVouchers.push_back({.VoucherId = "revive", .Count = 2});
    // The opposite case to the reward: already read and accepted, with 400 seconds left, under
    // seven minutes. Its AcceptedEntityId is the same id that sends the letter below.
    Messages::Mail returned{
        .Id = "m2",
        .SentAt = now - 7200,
        .MailType = MailType::MarketUnregistered,
        .Text = Operators("등록한 물건이 팔리지 않고 기간이 끝났습니다.", "Your listing ended without a buyer."),
        .Accepted = true,
        .Read = true,
        .ExpiresAt = now + 400,
        .AcceptedEntityId = std::string("sample_friday")};
    returned.Money[Shared::Economy::Currency::Gem] = 30;
    // A mail with nothing attached and no ExpiresAt, read a day after it was sent but still
    // highlighted.
    Messages::Mail notice{.Id = "m3",
                          .SentAt = now - 86400,
                          .MailType = MailType::Normal,
                          .Text = Operators("섬 점검 안내\n내일 아침에는 배가 다니지 않습니다.",
                                            "Island maintenance\nThe ferry will not run tomorrow morning."),
                          .Read = true,
                          .Highlighted = true};
    // The one mail here with a SenderId. Its text does not go through Operators, so it stays
    // Korean in every language.
    Messages::Mail letter{.Id = "u1",
                          .SentAt = now - 300,
                          .SenderId = "sample_friday",
                          .MailType = MailType::Normal,
                          .Text = "바다거북에게\n다리 짓는 거 도와줘서 고마워! 내일 또 만나."};
    // System mails and player letters travel in separate lists of the same message, so a new
    // sample mail must be put in the list of its kind.
    return {._Mails = {reward, returned, notice}, .UserMails = {letter}};
}

void Fill() {
    // The message is handed straight to the frontend's handler, so the mailbox fills without a
    // server sending anything.
    Connections::Frontend().Handle(Mailbox());
    SamplePlayers::Await();
}

void ShowList(Node& screen) {
    Yaml::Util::Loader::Load();
    // Declared before Fill and kept until the function ends, so it spans both waits: the one
    // inside Fill and the one after the list opens.
    const SamplePlayers players;
    Fill();
    screen.Get<MailGroup>()->OpenOn(MailGroup::CategoryType::All);
    // The wait in Fill ended before the group was open; this one covers what opening it sets
    // going.
    SamplePlayers::Await();
}

void ShowLetter(Node& screen) {
    Yaml::Util::Loader::Load();
    const SamplePlayers players;
    Fill();
    auto& group = *screen.Get<MailGroup>();
    group.OpenOn(MailGroup::CategoryType::All);
    // Three steps of 0.05 give the opened list 0.15 seconds of frames before a mail is shown over
    // it.
    for (int frame = 0; frame < 3; ++frame) Frame::Step(0.05);
    // Taking front() needs a mailbox that is not empty, which Fill has seen to. Which mail comes
    // first is up to the order MailSystem keeps, not to Mailbox.
    group.ShowMail(MailSystem::Instance()->Mails().front());
    SamplePlayers::Await();
}

/// The operators' sunset letter, on its letter page or on the page that writes back; with gifts, more than a row of
/// them.
void ShowSunsetLetter(Node& node, bool reply, bool gifts = false) {
    Yaml::Util::Loader::Load();
    LoadModels();
    // The letter is written to the player, by name, and the reply page shows their figure, as the game has them once
    // they have landed.
    PlayerBehavior& me = BeLocalPlayer("sample_me");
    // Name and look are filled in before the popup is set and shown below, so both pages find them
    // complete.
    me.PlayerName = "Robin";
    me.Display.Hair = "Models/PC/Male/Hair/m_hair_spiky_01.prefab";
    me.Display.Body = "Models/PC/Male/Body/m_body_farmer.fbx";
    me.Display.BodyColor = {{"7C5A96", "3E4E66", "A07C50"}};
    me.Display.SkinColor = "EFC7A6";
    me.Display.HairColor = "7C5A96";
    Messages::Mail record{.Id = "gm1",
                          .SentAt = Connections::Frontend().GetPredictedServerTime(),
                          .MailType = MailType::Gm,
                          .Text =
                              Operators("해 질 녘의 편지\n물결이 당신의 뗏목을 무사히 섬까지 데려다주었어요. 절벽에서 "
                                        "당신이 처음 피운 불을 지켜보았는데, 참 멋진 불이었어요.\n섬사람들",
                                        "A letter at sunset\nThe tide brought your raft safely to the island. We "
                                        "watched you build your first fire from the cliffs, and it was a fine "
                                        "fire.\nThe islanders")};
    // This sum is in every variant, so the plain letter and the reply also come with one
    // attachment.
    record.Money[Shared::Economy::Currency::TStone] = 300;
    // Six vouchers and two more currencies join the sum above, nine attachments in place of one.
    if (gifts) {
        for (const char* voucher : {"open_map", "revive", "untrain", "balloon", "crater_stone", "warp_rush"})
            record.AttachedVouchers.push_back({.VoucherId = voucher, .Count = 1});
        record.Money[Shared::Economy::Currency::Gem] = 20;
        record.Money[Shared::Economy::Currency::RPiece] = 5;
    }
    auto& popup = *node.Get<SunsetMailPopup>();
    // The mail is built from the record only here, after the optional gifts; anything added to the
    // record later could come too late for the popup.
    popup.Set(std::make_shared<Logic::Mail::Mail>(record, true));
    popup.Show();
    // The reply page is turned to from the shown letter, so Show comes first in both cases.
    if (reply) popup.ShowReplyPage();
    // Six steps of 0.1 run 0.6 seconds of frames, so the picture is not taken at the popup's very
    // first moment.
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.1);
}

// Initialising this constant registers the samples at program start. The && chain stops at the
// first AddSample that returns false, leaving those after it unregistered. The filling functions
// are only handed over here, and each variant name tells apart the samples of one template.
const bool registered =
    AddSample(
        "Popup/SunsetMailPopup", [](Node& node) { ShowSunsetLetter(node, false); }, "letter") &&
    AddSample(
        "Popup/SunsetMailPopup", [](Node& node) { ShowSunsetLetter(node, true); }, "reply") &&
    AddSample(
        "Popup/SunsetMailPopup", [](Node& node) { ShowSunsetLetter(node, false, true); }, "gifts") &&
    AddSample("ui/screens/mail/MailGroup", ShowList, "list") &&
    AddSample("ui/screens/mail/MailGroup", ShowLetter, "letter");

} // namespace

} // namespace Tarvish::Gallery
