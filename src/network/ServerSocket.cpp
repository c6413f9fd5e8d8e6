/*
 * Runs one TCP connection on two threads. The owner's thread constructs the object, which begins
 * the connect, and repeats WaitForConnection until the state is Connected; only then is there a
 * stream for StartReceiving to read. The receive thread reads pieces, cuts them into frames and
 * hands these to the callback, while the owner goes on sending. Both threads share Parts, whose
 * state and received count are atomic for that reason. Either thread ends the connection through
 * ShutDown.
 */
#include "network/ServerSocket.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <optional>
#include <thread>

#include "network/IOBuffer.h"
#include "wire/FrameReader.h"

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {
constexpr std::chrono::seconds kConnectTimeout{3};
}

// Asio allows a socket's blocking receive, send and shutdown on different threads at once. Everything else happens
// before the receive thread starts or after it has ended.
struct ServerSocket::Parts {
    void ReceiveUntilLost(const std::function<void(Bytes)>& onFrame);
    void ShutDown();

    // Declared before the socket, which is built on it and has to be destroyed first.
    asio::io_context context;
    tcp::socket socket{context, tcp::v4()};
    Clock::time_point deadline = Clock::now() + kConnectTimeout;
    std::optional<std::error_code> outcome;
    std::atomic<State> state = State::Connecting;
    int localPort = 0;
    std::size_t bytesSent = 0;
    std::atomic<std::size_t> bytesReceived = 0;
    std::thread receiver;
};

ServerSocket::ServerSocket(const std::string& address, int port) : parts_(std::make_unique<Parts>()) {
    parts_->socket.set_option(tcp::no_delay(true));
    const tcp::endpoint server(asio::ip::make_address_v4(address), static_cast<std::uint16_t>(port));
    // The handler runs only while WaitForConnection drives the context, so outcome stays on the
    // owner's thread.
    parts_->socket.async_connect(server, [this](std::error_code outcome) { parts_->outcome = outcome; });
}

ServerSocket::~ServerSocket() {
    // The shutdown must come first: it wakes a blocked read, without which the join could wait
    // forever.
    parts_->ShutDown();
    if (parts_->receiver.joinable()) parts_->receiver.join();
}

ServerSocket::State ServerSocket::CurrentState() const {
    return parts_->state;
}

Traffic ServerSocket::TrafficSoFar() const {
    if (parts_->state != State::Connected) return {};
    return {parts_->localPort, parts_->bytesSent, parts_->bytesReceived};
}

void ServerSocket::WaitForConnection(std::chrono::milliseconds patience) {
    // With a patience of zero run_for runs no handler, so poll picks up an attempt that has
    // already finished.
    parts_->context.poll();
    parts_->context.run_for(patience);
    if (!parts_->outcome) {
        if (Clock::now() < parts_->deadline) return;
        parts_->outcome = asio::error::timed_out;
    }
    if (*parts_->outcome) throw std::system_error(*parts_->outcome);
    parts_->localPort = parts_->socket.local_endpoint().port();
    parts_->state = State::Connected;
}

void ServerSocket::StartReceiving(std::function<void(Bytes)> onFrame) {
    parts_->receiver = std::thread([&parts = *parts_, onFrame = std::move(onFrame)] {
        try {
            parts.ReceiveUntilLost(onFrame);
        } catch (const std::exception& error) {
            Log::Warning("e.Message : {}", error.what());
        }
        parts.ShutDown();
    });
}

void ServerSocket::Send(ByteView frame) {
    parts_->bytesSent += asio::write(parts_->socket, asio::buffer(frame.data(), frame.size()));
}

bool ServerSocket::TakeReceived(FrameSplitter& splitter, ByteView bytes, const std::function<void(Bytes)>& onFrame) {
    splitter.Append(bytes);
    // A piece of one and a half frames yields one here; the splitter keeps the half for the next
    // piece.
    while (std::optional<Bytes> frame = splitter.Next()) {
        if (FrameReader(*frame).Type() == EPacketType::DisConnectedPacket) return false;
        onFrame(std::move(*frame));
    }
    return true;
}

void ServerSocket::Parts::ReceiveUntilLost(const std::function<void(Bytes)>& onFrame) {
    FrameSplitter splitter;
    const IOBuffer::Lease chunk;
    while (true) {
        std::error_code error;
        const std::size_t count = socket.read_some(asio::buffer(chunk.buffer), error);
        if (error == asio::error::interrupted) continue;
        if (error) return;

        if (!TakeReceived(splitter, {chunk.buffer.data(), count}, onFrame)) return;
        bytesReceived += count;
    }
}

// Also wakes a receive that is waiting.
void ServerSocket::Parts::ShutDown() {
    state = State::Lost;
    std::error_code neverConnected;
    // Takes an error code, because an exception leaving the destructor would end the process.
    socket.shutdown(tcp::socket::shutdown_both, neverConnected);
}
