/*
 * Answers the game's gateway requests from inside the gallery: a small HTTP server on loopback
 * returns fixed JSON, table files and emblem pictures. The first SamplePlayers builds the one
 * Gateway, whose constructor registers the routes, binds a port and starts the thread that
 * listens. Each SamplePlayers then points GameManager::GatewayUrl at that port and puts the former
 * address back when it goes. Times in the answers are worked out once, from the server time at
 * which the Gateway was built. Await steps frames so that the game can send its requests and take
 * in the answers.
 */
#include "SampleGateway.h"

#include "app/GameManager.h"
#include "core/logging/Debug.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"

#include <chrono>
#include <httplib.h>
#include <memory>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>

namespace Tarvish::Gallery {

namespace {

// Each entry is the inside of a JSON object, without its braces, which the Gateway constructor
// adds. The constructor also takes the route from the first text beginning with "sample_", so
// entity_id must come before any other such text. An entry without clan or without some display
// fields is valid JSON all the same.
constexpr const char* Players[] = {
    R"("entity_id": "sample_friday", "freq": 42, "name": "Friday", "level": 18,
       "clan": {"clan_id": "c1", "clan_name": "Tidewatchers"},
       "display": {"Hair": "Models/PC/Male/Hair/m_hair_spiky_01.prefab", "Body": "Models/PC/Male/Body/m_body_farmer.fbx",
                   "BodyColor": ["5C7FA8", "3E4E66", "A07C50"], "Portrait": 2, "PortraitBg": 3,
                   "PortraitBgColor": "8FB6E2", "SkinColor": "E8B894",
                   "HairColor": "4A3426", "EyeColor": "35588F", "LipColor": "AA6C5E"})",
    R"("entity_id": "sample_turtle", "freq": 7, "name": "바다거북", "level": 31,
       "clan": {"clan_id": "c2", "clan_name": "산호초 부족"},
       "display": {"Portrait": 5, "PortraitBg": 1, "PortraitBgColor": "9CC58A", "SkinColor": "C98E6A",
                   "HairColor": "1E1A17", "EyeColor": "3B2A1E", "LipColor": "9A5A4E"})",
    R"("entity_id": "sample_mira", "freq": 1204, "name": "Mira", "level": 9,
       "display": {"DefaultBody": "Models/PC/Female/Body/f_body_nothing.FBX",
                   "DefaultInner": "Models/PC/Female/Inner/f_inner_basic.FBX",
                   "Hair": "Models/PC/Female/Hair/f_hair_ponytail", "Body": "Models/PC/Female/Body/f_body_farmer.fbx",
                   "BodyColor": ["8F9A68", "5C6B40", "A07C50"], "Portrait": 8, "PortraitBg": 4,
                   "PortraitBgColor": "E2B86F", "SkinColor": "F0C8A8", "HairColor": "B5562C",
                   "EyeColor": "4E7A3A", "LipColor": "C0707A"})",
    R"("entity_id": "sample_hana", "freq": 310, "name": "하나", "level": 24,
       "clan": {"clan_id": "c1", "clan_name": "Tidewatchers"},
       "display": {"DefaultBody": "Models/PC/Female/Body/f_body_nothing.FBX", "Portrait": 11, "PortraitBg": 2,
                   "PortraitBgColor": "C89AD8", "SkinColor": "EAC0A0", "HairColor": "2A211C",
                   "EyeColor": "2F2A26", "LipColor": "B76A6A"})",
    R"("entity_id": "sample_me", "freq": 12, "name": "Robin", "level": 12,
       "clan": {"clan_id": "c1", "clan_name": "Tidewatchers"},
       "display": {"Portrait": 4, "PortraitBg": 7, "PortraitBgColor": "E28EA0", "SkinColor": "EFC7A6",
                   "HairColor": "7C5A96", "EyeColor": "35588F", "LipColor": "AA6C5E"})",
    R"("entity_id": "sample_wren", "freq": 12, "name": "Wren", "level": 5,
       "display": {"Portrait": 6, "PortraitBg": 2, "PortraitBgColor": "A8C8E8", "SkinColor": "EFC7A6",
                   "HairColor": "3A2A22", "EyeColor": "4E7A3A", "LipColor": "AA6C5E"})",
    R"("entity_id": "sample_oskar", "freq": 88, "name": "Oskar", "level": 3,
       "display": {"Portrait": 14, "PortraitBg": 5, "PortraitBgColor": "7FB0B5", "SkinColor": "D9A77F",
                   "HairColor": "D8C27A", "EyeColor": "4A6A8A", "LipColor": "A86660"})",
};

/// Who is online, and for the others how long ago they left.
std::string Statuses(double now) {
    // The cast drops the fraction, so the JSON gets a whole number: with now at 1000000.5,
    // ago(600) gives 999400.
    const auto ago = [now](double seconds) { return std::to_string(static_cast<long long>(now - seconds)); };
    // The three absences are ten minutes, 25 hours and about 46 days. sample_me and sample_wren
    // have no entry here.
    return Concat(R"({"sample_friday": {"online": true}, "sample_hana": {"online": true},)",
                  R"("sample_turtle": {"online": false, "disconnected_at": )", ago(600), "},",
                  R"("sample_mira": {"online": false, "disconnected_at": )", ago(90000), "},",
                  R"("sample_oskar": {"online": false, "disconnected_at": )", ago(4000000), "}}");
}

// The thread and some route helpers work through this object's address, so it has to stay in place
// while the server runs; SamplePlayers keeps it on the heap for that.
struct Gateway {
    httplib::Server Server;
    std::thread Thread;
    // Stays -1 until the bind succeeds; SamplePlayers reads it to build the address.
    int Port = -1;

    // All routes are registered before the thread starts, because the server reads its list of
    // handlers without a lock while it answers.
    explicit Gateway(double now) {
        for (const char* player : Players) {
            const std::string body = Concat("{", player, "}");
            // Cuts the id out of the JSON, from the first "sample_" up to the next quote. For
            // Friday the text starts at 15 and the quote is at 28, which leaves the 13 characters
            // of sample_friday.
            const std::string id =
                body.substr(body.find("sample_"), body.find('"', body.find("sample_")) - body.find("sample_"));
            // The handler keeps its own copy of the body, since the local one ends with this turn
            // of the loop and requests come much later.
            Server.Get(Concat("/players/", id), [body](const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "application/json");
            });
        }
        // The statuses are put together here, once, and not for each request, so the times of
        // leaving stay fixed however long the gallery runs.
        Server.Get("/online_statuses",
                   [statuses = Statuses(now)](const httplib::Request&, httplib::Response& response) {
                       response.set_content(statuses, "application/json");
                   });
        // A route has to match the whole path, so this one does not take requests for /players/
        // followed by an id. The request is not read: the same two players come back whatever it
        // asks.
        Server.Get("/players", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"players": [{"entity_id": "sample_mira", "freq": 1204, "name": "Mira"},
                                                  {"entity_id": "sample_oskar", "freq": 88, "name": "Oskar"}]})",
                                 "application/json");
        });
        // The gallery player's account: Robin and a second character, Wren.
        Server.Post("/accounts", [](const httplib::Request&, httplib::Response& response) {
            // Names and levels repeat those of sample_me and sample_wren in Players, and
            // player_slot_count equals the number of characters listed; change them together.
            response.set_content(R"({"players": [
                {"player_entity_id": "sample_me", "player_name": "Robin", "player_level": 12},
                {"player_entity_id": "sample_wren", "player_name": "Wren", "player_level": 5}],
                "max_player_slot_count": 3, "player_slot_count": 2})",
                                 "application/json");
        });
        // A warp-rush ranking of the sample players, with the player's own place below them.
        Server.Get(R"(/ranking/([a-z_]+)/([^/]*))", [](const httplib::Request& request, httplib::Response& response) {
            // The revision asked for is sent back as RevisionId, or an empty one when the request
            // has none.
            const std::string revision = request.has_param("rev") ? request.get_param_value("rev") : "";
            // The rows stand in falling order of their first score, from 1840 to 410, and the
            // player's own 275 at rank 12 fits below them. Both parts of the path are ignored, so
            // every ranking shows these rows.
            response.set_content(
                Concat(R"({"At": 1, "RevisionId": ")", revision, R"(", "HighScores": [)",
                       R"({"EntityId": "sample_hana", "Name": "하나", "Freq": 310, "Scores": [1840, 922, 0]},)",
                       R"({"EntityId": "sample_friday", "Name": "Friday", "Freq": 42, "Scores": [1502, 870, 0]},)",
                       R"({"EntityId": "sample_turtle", "Name": "바다거북", "Freq": 7, "Scores": [1320, 640, 0]},)",
                       R"({"EntityId": "sample_mira", "Name": "Mira", "Freq": 1204, "Scores": [980, 512, 0]},)",
                       R"({"EntityId": "sample_oskar", "Name": "Oskar", "Freq": 88, "Scores": [410, 233, 0]}],)",
                       R"("MyRecord": {"Rank": 12, "Scores": [275, 140, 0]}})"),
                "application/json");
        });
        ServeClans();
        // Takes the same now as the statuses, so that both count back from one moment.
        ServeTimelines(now);
        ServePrototypes();
        ServeTables();
        // The game's table load opens a connection for each of its many tables at once. Kept open after its
        // answer, a connection would hold one of the few answering threads for seconds while it idles; and the
        // library listens with a queue of five, beyond which the kernel drops connections that come back only
        // after its retransmission back-off, of seconds.
        Server.set_keep_alive_max_count(1);
        // Receives the listening socket's descriptor, which the library hands out only to the
        // socket options callback; -1 means that the callback has not run.
        int listening = -1;
        // Setting a callback replaces the library's default one, so the defaults have to be
        // applied by hand here.
        Server.set_socket_options([&listening](socket_t socket) {
            httplib::default_socket_options(socket);
            listening = socket;
        });
        // The system picks a free port, so that no fixed number can be taken already.
        Port = Server.bind_to_any_port("127.0.0.1");
        // The callback above refers to a local variable of this constructor. Putting the default
        // back removes that reference before the variable ends.
        Server.set_socket_options(httplib::default_socket_options);
        // Calling listen again on a socket that already listens only changes the length of its
        // queue, here to the system's maximum. It needs the descriptor, so both failures of the
        // bind are ruled out first.
        if (Port < 0 || listening < 0 || ::listen(listening, SOMAXCONN) != 0)
            throw std::runtime_error("The sample gateway cannot listen on loopback");
        // listen_after_bind returns only when the server stops, hence a thread of its own. It
        // starts after the last throw, since unwinding with a joinable thread would end the
        // program. The wait that follows keeps the port from being used before the server runs.
        Thread = std::thread([this] { Server.listen_after_bind(); });
        while (!Server.is_running()) std::this_thread::yield();
        // The library's own statics come to be with the first request. Asking once here makes them older than this
        // gateway, so that they outlive it when the program ends and its last requests still read them.
        httplib::Client("127.0.0.1", Port).Get("/online_statuses");
    }

    /// The game's own tables, as a gateway serves them: a sample that loads the tables while this gateway stands for
    /// the online one asks it for them.
    void ServeTables() {
        // The group also takes slashes, so a table in a subfolder works: /assets/a/b reads
        // offline/assets/a/b.json. The file is read anew for each request.
        Server.Get(R"(/assets/(.+))", [](const httplib::Request& request, httplib::Response& response) {
            const auto table = Content::Read(Concat("offline/assets/", request.matches[1].str(), ".json"));
            // A table without a file gets a plain 404 and no body.
            if (!table) {
                response.status = 404;
                return;
            }
            response.set_content(*table, "application/json");
        });
    }

    /// The cards of items that the shop's samples preview.
    void ServePrototypes() {
        // Only this item at this level has a route; any other prototype gets the library's 404.
        Server.Get("/prototypes/reins_reedrunner/5", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                R"({"name": {"갈대달림이 고삐": null}, "icon": "icon_item_reins_reedrunner", "level": 5,
                                     "performance": [{"id": "reins", "nums": {"pet_entity_type": 3002}}]})",
                "application/json");
        });
    }

    /// The sample tribes: Friday's and Hana's, which the gallery's player leads, and two others with their emblems.
    void ServeClans() {
        // Registers a fixed JSON answer; the handler owns a copy of the body, so callers may pass
        // temporaries.
        const auto json = [this](const std::string& path, std::string body) {
            Server.Get(path, [body](const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "application/json");
            });
        };
        // Level, capacity and mainland appear again in each tribe's own answer below, so a change
        // here has to be made there too.
        json("/clans", R"({"clans": [
            {"id": "c1", "name": "Tidewatchers", "level": 6, "member_count": 18, "capacity": 30, "mainland": "Driftwood Isle"},
            {"id": "c2", "name": "산호초 부족", "level": 4, "member_count": 7, "capacity": 20, "mainland": "Saltmarsh"},
            {"id": "c3", "name": "Stonefang", "level": 9, "member_count": 26, "capacity": 40, "mainland": "Greyback"},
            {"id": "c4", "name": "Sunspear", "level": 2, "member_count": 4, "capacity": 15, "mainland": "Amber Bay"}]})");
        // The second value of each member is a key of role_infos: sample_hana's 3 leads to
        // Islander. In this raw string the \n of the notice stays two characters, which the JSON
        // reader turns into a line break.
        json("/clans/c1", R"({"id": "c1", "name": "Tidewatchers", "level": 6, "exp": 30500, "fund": 125400,
            "capacity": 30, "mainland": "Driftwood Isle", "intro": "We sail at dawn and share every catch.",
            "notice": "Reef cleanup on the east shore this weekend.\nBring a net, and bring a friend!",
            "members": [["sample_me", 0], ["sample_friday", 1], ["sample_hana", 3], ["sample_turtle", 2]],
            "appliers": ["sample_mira", "sample_oskar"],
            "role_infos": {"0": {"id": 0, "grade": 0, "user_type": 1, "permissions": 31, "name": "Chief"},
                           "1": {"id": 1, "grade": 1, "permissions": 7, "name": "Elder"},
                           "2": {"id": 2, "grade": 2, "permissions": 1, "name": "Scout"},
                           "3": {"id": 3, "grade": 3, "permissions": 0, "name": "Islander"}}})");
        json("/clans/c2", R"({"id": "c2", "name": "산호초 부족", "level": 4, "member_count": 7, "capacity": 20,
            "mainland": "Saltmarsh", "intro": "남쪽 산호초의 어부와 목수들입니다."})");
        // This tribe and c4 come without intro, notice, members or roles, so the screen is also
        // seen with a sparse answer.
        json("/clans/c3", R"({"id": "c3", "name": "Stonefang", "level": 9, "member_count": 26, "capacity": 40,
            "mainland": "Greyback"})");
        json("/clans/c4", R"({"id": "c4", "name": "Sunspear", "level": 2, "member_count": 4, "capacity": 15,
            "mainland": "Amber Bay"})");
        // c4 is left out on purpose of the routes: a request for its emblem ends in a 404.
        for (const auto& [id, emblem] :
             {std::pair{"c1", "tidewatchers"}, std::pair{"c2", "coral"}, std::pair{"c3", "stonefang"}}) {
            // Pictures are read once, at registration, unlike the tables. A missing file skips the
            // route and leaves the other emblems working.
            const auto picture = Content::Read(Concat("ui/emblems/", emblem, ".png"));
            if (!picture) continue;
            Server.Get(Concat("/clans/", id, "/emblem.png"),
                       [body = *picture](const httplib::Request&, httplib::Response& response) {
                           response.set_content(body, "image/png");
                       });
        }
    }

    /// A page of the gallery player's history, of the tribe Tidewatchers' and of an estate's, with times before now.
    void ServeTimelines(double now) {
        // Builds one log entry, dated ago seconds before now. extra goes in just before the
        // closing brace, so it must be empty or begin with its own comma.
        const auto log = [now](int type, int ago, const char* agent, const char* target, const char* extra = "") {
            return Concat(R"({"Type": )", type, R"(, "At": )", static_cast<long long>(now) - ago,
                          R"(, "AgentEntityId": ")", agent, R"(", "TargetEntityId": ")", target, R"(")", extra, "}");
        };
        // Makes such an extra. Callers pass its c_str() straight into log, which is valid because
        // the temporary string lives until that whole expression ends.
        const auto structure = [](const char* prototype) {
            return Concat(R"(, "TargetArtifact": {"PrototypeId": ")", prototype,
                          R"(", "EntityId": "s1", "RegionId": "1", "Tile": [40, 0, 52]})");
        };
        // Wraps entries that the caller has already joined with commas. The query is not read, so
        // a request for another page gets this one again.
        const auto page = [this](const std::string& path, const std::string& logs) {
            Server.Get(path, [body = Concat(R"({"logs": [)", logs,
                                            R"(], "current_page": 0, "max_page": 1, "page_size": 20})")](
                                 const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "application/json");
            });
        };
        // Entries run from newest to oldest, from two minutes to two days ago, and new ones should
        // keep that order.
        page("/entities/sample_me/play_timeline",
             Concat(log(1, 120, "sample_me", "", structure("house_modular").c_str()), ",",
                    log(2, 1800, "sample_friday", "", structure("campfire").c_str()), ",",
                    log(3, 5400, "sample_turtle", "", structure("fence_wood").c_str()), ",",
                    log(200, 7200, "sample_hana", "", R"(, "Params": ["1200"])"), ",", log(19, 86400, "sample_me", ""),
                    ",", log(21, 172800, "sample_oskar", "sample_me")));
        // The last entry has neither agent nor target, which are sent as empty strings and not
        // left out.
        page("/clans/c1/timeline", Concat(log(103, 600, "sample_me", "sample_hana"), ",",
                                          log(113, 3600, "sample_friday", "", R"(, "Params": ["5000", "3"])"), ",",
                                          log(101, 7200, "sample_me", ""), ",", log(100, 90000, "", "")));
        page("/entities/estate-1/estate_timeline",
             Concat(log(29, 300, "sample_mira", ""), ",",
                    log(4, 900, "sample_mira", "", structure("warehouse").c_str()), ",",
                    log(30, 1000, "sample_mira", "")));
    }

    // Stopping makes listen_after_bind return, so it has to come before the join, which would
    // otherwise wait forever. Without the join, destroying the running thread would end the
    // program.
    ~Gateway() {
        Server.stop();
        Thread.join();
    }
};

/// The gateway answers every table at once, all of them well within this.
constexpr std::chrono::seconds TablesSeconds{5};

} // namespace

// The former address is saved before anything can fail, and replaced only once the gateway runs;
// if its constructor throws, the address is untouched. When two of these are nested, they must end
// in reverse order for the first address to come back.
SamplePlayers::SamplePlayers() : _gatewayUrl(GameManager::GatewayUrl) {
    // Built by the first SamplePlayers only, and destroyed at the program's end; later ones share
    // it, along with the times in its answers.
    static const auto gateway = std::make_unique<Gateway>(Connections::Frontend().GetPredictedServerTime());
    GameManager::GatewayUrl = Concat("http://127.0.0.1:", gateway->Port);
}

// Only the address changes back. The gateway goes on running, so requests already sent to it still
// get their answers.
SamplePlayers::~SamplePlayers() {
    GameManager::GatewayUrl = _gatewayUrl;
}

void SamplePlayers::Await() {
    using Tables = Yaml::Util::Loader;
    // A steady clock, so that a change of the system's time neither shortens nor stretches the
    // wait.
    const auto giveUp = std::chrono::steady_clock::now() + TablesSeconds;
    // Twenty frames always run, at least 200 milliseconds with the sleeps, for the players'
    // answers. Beyond them the loop goes on only while tables are loading and the deadline has not
    // passed.
    for (int frame = 0;
         frame < 20 || (Tables::LoadState() == Tables::State::Loading && std::chrono::steady_clock::now() < giveUp);
         ++frame) {
        Frame::Step(0.05);
        // Gives the server's threads real time to answer, which stepping frames alone might not.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A load that is still unfinished is logged and not thrown, so the sample goes on with the
    // tables it has.
    if (Tables::LoadState() == Tables::State::Loading)
        Debug::LogError("The tables asked of the sample gateway have not all come in");
}

} // namespace Tarvish::Gallery
