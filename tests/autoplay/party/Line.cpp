/*
 * Carries frames between one guest's TCP connection and the game server, by way of two queues
 * whose parcels fall due lag_ frames after they were filed. In a turn Deliver writes the due bytes
 * to the guest, and after the guest has played, Collect reads what it reports as sent and forwards
 * the due frames to the server. Byte counts, not real time, tell either side how much to wait for.
 */
#include "autoplay/party/Line.h"

#include <poll.h>
#include <asio/write.hpp>

#include <array>
#include <limits>

using asio::ip::tcp;

namespace {

// Port 0 lets the system choose. reuse_address has to be set before bind, or the listener could
// not share the reservation's port.
void Bind(tcp::acceptor& acceptor, int port) {
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
}

// A connection that was made to a listener since closed never comes; the guest finds that out by itself.
bool HasCaller(tcp::acceptor& listener) {
    constexpr int kMilliseconds = 1000;
    pollfd wanted{listener.native_handle(), POLLIN, 0};
    return listener.is_open() && poll(&wanted, 1, kMilliseconds) > 0;
}

}  // namespace

Line::Line(const std::int64_t& now, int lag) : now_(now), lag_(lag) {
    Bind(reservation_, 0);
    port_ = reservation_.local_endpoint().port();
}

void Line::Serve(server::GameServer* server) {
    // The old server is not told of the cut, and with 0 frames of downtime the next one can be
    // reached at once.
    if (!server) Cut(0, false);
    server_ = server;
}

void Line::Cut(std::int64_t frames, bool serverNotices) {
    downUntil_ = now_ + frames;
    listener_.close();
    Close(serverNotices);
}

void Line::Collect(const Traffic& traffic) {
    // Another port means that the guest has left this connection. What it sent before is read to
    // the end and forwarded regardless of lag, and only then is the server told.
    if (socket_.is_open() && traffic.localPort != guestPort_) {
        while (Read()) {
        }
        Forward(std::numeric_limits<std::int64_t>::max());
        Close(true);
    }
    if (traffic.localPort != 0 && traffic.localPort != guestPort_) Accept(traffic.localPort);
    while (socket_.is_open() && bytesRead_ < traffic.bytesSent && Read()) {
    }
    Forward(now_);
}

void Line::Deliver(Turn& turn) {
    ListenIfUp();
    for (; socket_.is_open() && !toGuest_.empty() && toGuest_.front().due <= now_; toGuest_.pop_front()) {
        // A guest that has hung up says so at the end of its turn.
        asio::error_code ignored;
        bytesWritten_ += asio::write(socket_, asio::buffer(toGuest_.front().bytes), ignored);
    }
    turn.serverPort = port_;
    turn.connection = guestPort_;
    turn.bytesDelivered = bytesWritten_;
    turn.isClosed = !socket_.is_open();
    // By the end of the turn the guest has seen it closed, and may have the same port again.
    if (turn.isClosed) guestPort_ = 0;
}

void Line::ListenIfUp() {
    if (listener_.is_open() || !server_ || now_ < downUntil_) return;
    Bind(listener_, port_);
    listener_.listen();
}

void Line::Accept(int guestPort) {
    // The port starts as 0, so the body runs first. Callers left over from earlier attempts are
    // dropped until the right one comes or none is waiting.
    for (tcp::endpoint caller; caller.port() != guestPort; listener_.accept(socket_, caller)) {
        socket_.close();
        if (!HasCaller(listener_)) return;
    }
    socket_.set_option(tcp::no_delay(true));
    guestPort_ = guestPort;
    bytesRead_ = bytesWritten_ = 0;
    splitter_ = {};
    toGuest_.clear();
    connection_ = server_->Connect([this, guestPort](ByteView frame) {
        // A server that was not told of a cut may go on sending to the old connection; those
        // frames end here.
        if (guestPort != guestPort_) return;
        if (onFrame) onFrame("gets", frame);
        Inject(frame);
    });
}

bool Line::Read() {
    std::array<std::uint8_t, SocketInfo::MaxSizeOfPacket> buffer;
    asio::error_code error;
    const std::size_t size = socket_.read_some(asio::buffer(buffer), error);
    bytesRead_ += size;
    // One read may bring several frames or part of one, and the splitter keeps the remainder.
    splitter_.Append({buffer.data(), size});
    while (std::optional<Bytes> frame = splitter_.Next()) toServer_.push_back({now_ + lag_, std::move(*frame)});
    return !error || error == asio::error::interrupted;
}

void Line::Forward(std::int64_t dueBy) {
    while (!toServer_.empty() && toServer_.front().due <= dueBy) {
        const Bytes frame = std::move(toServer_.front().bytes);
        toServer_.pop_front();
        if (onFrame) onFrame("sends", frame);
        // Close empties toServer_, which also ends this loop.
        if (!server_->Receive(connection_, frame)) Close(true);
    }
}

void Line::Close(bool serverNotices) {
    if (!socket_.is_open()) return;
    socket_.close();
    toServer_.clear();
    if (serverNotices) server_->Disconnect(connection_);
}
