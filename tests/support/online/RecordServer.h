// One server of the online test world on a loopback port: it speaks frames to one client at a time and does what its
// script says. A request that the script names but does not grant is refused; one that it does not know is answered
// by nothing and noted as an error.
#pragma once

#include "engine/io/sockets/Tcp.h"
#include "net/FrameStream.h"
#include "support/online/Fixture.h"
#include "support/online/Tamper.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Tarvish::Testing::Online {

class RecordServer {
public:
    /// Answers a request of the server's own, such as Auth, with the records to send: the first is the reply, or empty
    /// for none.
    using OwnAnswer = std::function<std::vector<Messages::AnyRecord>(const Messages::RecordView& request)>;

    RecordServer(std::string name, const Script& script);

    uint16_t Port() const { return _listener.Port(); }
    /// Requests that the server answers before the script: by record name. A later answer to the same request wins.
    void Own(std::string request, OwnAnswer answer);
    /// From now on every request that it names is changed so before it is handled.
    void TamperWith(Tamper tamper) { _tamper = std::move(tamper); }
    /// From now on the timed pushes run; a new connection starts them again.
    void StartPushes();
    /// Sends a record to the client that is connected now, if any.
    void PushNow(Messages::RecordView record);

    /// The client gave up waiting for the answer to its request of that number: an error, unless the script left that
    /// request unanswered on purpose (`"unanswered": true`, `"leaves_open": true`) or takes it without an answer
    /// (`accepts`, where the script's `leaves_unanswered` names it).
    void GaveUp(uint32_t seq);
    /// Accepts, reads, answers and pushes what is due; never waits.
    void Process();
    /// What went wrong since the last call, one line each.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// The names of the requests that were handled, in order.
    const std::vector<std::string>& Heard() const { return _heard; }
    /// The names of the requests that were answered or accepted, not refused, in order: what changed the server.
    const std::vector<std::string>& Granted() const { return _granted; }
    /// Whether a request of that name was granted whose fields hold those of `when` (any, when it is null).
    bool WasGranted(std::string_view request, const JsonValue& when) const;
    /// The requests that were refused because no reply of the script matched them: the name and the fields' JSON.
    const std::vector<std::string>& Refused() const { return _refused; }
    bool IsConnected() const { return _stream && _stream->IsOpen(); }
    /// Closes the client's connection, as a server that goes away does; the next one is accepted as usual.
    void Drop() { _stream.reset(); }
    /// The locale that the player logged in with; what the server sends is in its language.
    std::string Locale;
    /// Told of every record that it sends, before its texts are put into the player's language.
    std::function<void(const Messages::RecordView& record)> Sent;

private:
    void Handle(const Network::Packet& packet);
    /// The request as the tamper changes it, or as it came where it cannot be changed so.
    std::shared_ptr<void> Tampered(const Messages::RecordType& type, std::shared_ptr<void> record) const;
    void Send(const Messages::RecordView& record, uint32_t replyOf);
    /// Opens a reply of several frames to the request `replyOf`, or closes the open one.
    void SendMark(uint32_t replyOf);
    void StartPushesAfter(std::string_view request, const JsonValue& fields);

    std::string _name;
    const Script& _script;
    TcpListener _listener;
    std::unique_ptr<Network::FrameStream> _stream;
    std::vector<std::pair<std::string, OwnAnswer>> _own;
    std::optional<Tamper> _tamper;
    std::vector<int> _uses;
    /// When each push of the script is due, by its index; none for one not yet started or already sent.
    std::vector<std::optional<double>> _due;
    std::vector<std::string> _errors;
    std::vector<std::string> _heard;
    std::vector<std::string> _granted;
    /// The fields of each granted request, beside its name in `_granted`.
    std::vector<JsonValue> _grantedFields;
    std::vector<std::string> _refused;
    uint32_t _sequenceNumber = 1;
    /// How the server took each request of the connection now open, by its number: its name, and whether leaving it
    /// unanswered is what the script means.
    std::unordered_map<uint32_t, std::pair<std::string, bool>> _taken;
};

} // namespace Tarvish::Testing::Online
