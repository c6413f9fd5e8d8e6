// The server under whatever its clients may send: bytes into up to four connections of a whole server, whose accounts
// are in a database in memory, and whose clock moves as the input says.
//
// A parcel's head holds the connection in its low two bits and, above them, the seconds that pass before its bytes
// arrive. A connection that the server closes is opened anew by the next parcel for it.
#include <array>
#include <cstdlib>
#include <optional>

#include "fuzz/FuzzTarget.h"
#include "fuzz/Parcels.h"
#include "server/ManualClock.h"
#include "server/core/Log.h"
#include "server/host/GameServer.h"

namespace {

constexpr int kConnections = 4;
constexpr int kConnectionBits = 2;
// Time passes in these steps, as the server's loop would see it.
constexpr double kTickSeconds = 0.25;
// After the last parcel: for the computer players, the watchdogs and the deadlines of rooms.
constexpr int kSecondsToSettle = 60;

// Every frame that the server sends must be one that the client can cut from its stream.
void CheckSent(ByteView frame) {
    FrameSplitter splitter;
    splitter.Append(frame);
    const std::optional<Bytes> cut = splitter.Next();
    if (cut && cut->size() == frame.size() && frame[0] == PacketInfo::PacketStartNumber &&
        ByteConverter::ToInt(frame, PacketInfo::PacketSizePosition) == std::ssize(frame)) {
        return;
    }
    fmt::print(stderr, "The server has sent a malformed frame of {} bytes\n", frame.size());
    std::abort();
}

const server::Settings& FuzzSettings() {
    static const server::Settings settings = [] {
        server::Settings loaded =
            server::Settings::Load(ZARN_SOURCE_DIR "/content/" + std::string(server::Settings::kFile));
        loaded.seed = 1;
        return loaded;
    }();
    return settings;
}

class FuzzedServer {
public:
    FuzzedServer() : server_(FuzzSettings(), ":memory:", clock_) {}

    void Take(ByteView input) {
        for (const Parcel& parcel : ParcelsOf(input)) {
            Pass(parcel.head >> kConnectionBits);
            std::optional<server::ConnectionId>& connection = connections_[parcel.head % kConnections];
            if (!connection) connection = server_.Connect(CheckSent);
            if (!server_.Receive(*connection, parcel.bytes)) connection.reset();
        }
        Pass(kSecondsToSettle);
    }

private:
    void Pass(int seconds) {
        for (double left = seconds; left > 0; left -= kTickSeconds) {
            clock_.elapsed += server::Seconds(kTickSeconds);
            server_.Update();
        }
    }

    ManualClock clock_;
    server::GameServer server_;
    std::array<std::optional<server::ConnectionId>, kConnections> connections_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    server::Log::SetLevel(std::getenv("ZARN_TEST_LOG") ? server::Log::Level::Info : server::Log::Level::Off);
    FuzzedServer().Take({data, size});
    return 0;
}
