/*
 * Plays the server's end of a single loopback connection for a client under test. Connections are
 * accepted late, when Send, Receive or HangUp first needs the peer, so Listen has to come first.
 * Received bytes gather in splitter_ until they make a whole frame, and a remainder waits there
 * for the next call.
 */
#include "game/FakeServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <utility>

#include "wire/FrameReader.h"

namespace {

constexpr int kOn = 1;
constexpr int kPatienceForConnection = 5000;
constexpr int kQuietMilliseconds = 20;

void Check(bool succeeded, const char* operation) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), operation);
}

bool IsReadable(int socket, int patienceMilliseconds) {
    pollfd request{socket, POLLIN, 0};
    return poll(&request, 1, patienceMilliseconds) > 0;
}

}  // namespace

void FakeServer::Listen() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Lets the same port be bound again soon after StopListening, while old connections linger.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    sockaddr_in address{AF_INET, htons(port_), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    Check(bind(listener_, generic, size) == 0 && listen(listener_, SocketInfo::BackLog) == 0, "listen");
    Check(getsockname(listener_, generic, &size) == 0, "getsockname");
    // A port of 0 lets the system choose; storing its choice makes a later Listen return to the
    // same port.
    port_ = ntohs(address.sin_port);
}

void FakeServer::StopListening() {
    HangUp();
    if (listener_ >= 0) close(std::exchange(listener_, -1));
}

void FakeServer::HangUp() {
    // Accepting first means that a client still waiting in the backlog is cut off too.
    if (Accept(0)) close(std::exchange(peer_, -1));
    // Half a frame from this peer must not run into the next one's bytes.
    splitter_ = {};
}

bool FakeServer::Accept(int patienceMilliseconds) {
    if (peer_ < 0 && listener_ >= 0 && IsReadable(listener_, patienceMilliseconds)) {
        peer_ = accept(listener_, nullptr, nullptr);
        setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    }
    return peer_ >= 0;
}

void FakeServer::Send(ByteView bytes) {
    Check(Accept(kPatienceForConnection), "accept");
    // MSG_NOSIGNAL turns a closed peer into an error here instead of a SIGPIPE that would end the
    // process.
    Check(send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
}

std::optional<Bytes> FakeServer::Receive(int patienceMilliseconds) {
    while (true) {
        if (std::optional<Bytes> frame = splitter_.Next()) return frame;
        // The patience holds for each wait, not for the whole call.
        if (!Accept(patienceMilliseconds) || !IsReadable(peer_, patienceMilliseconds)) return std::nullopt;

        std::array<std::uint8_t, SocketInfo::MaxSizeOfPacket> chunk{};
        const ssize_t count = recv(peer_, chunk.data(), chunk.size(), 0);
        if (count <= 0) {
            HangUp();
            return std::nullopt;
        }
        splitter_.Append(ByteView(chunk).first(count));
    }
}

// Frames of other types that come before the wanted one are discarded.
std::optional<Bytes> FakeServer::Receive(EPacketType type) {
    std::optional<Bytes> frame = Receive();
    while (frame && FrameReader(*frame).Type() != type) frame = Receive();
    return frame;
}

std::vector<Bytes> FakeServer::Drain() {
    std::vector<Bytes> frames;
    // Ends at the first 20 milliseconds without a whole frame.
    while (std::optional<Bytes> frame = Receive(kQuietMilliseconds)) {
        if (FrameReader(*frame).Type() != EPacketType::InternetConnectionCheckPacket) frames.push_back(*frame);
    }
    return frames;
}

std::vector<EPacketType> FakeServer::DrainTypes() {
    std::vector<EPacketType> types;
    for (const Bytes& frame : Drain()) types.push_back(FrameReader(frame).Type());
    return types;
}
