/*
 * Puts a GameServer on the network with one asio loop on one thread, so the game itself needs no
 * locks. A Connection passes what it reads to the server, and the frames that come back are queued
 * and written one batch at a time. A timer calls the server's Update and restarts accepting after
 * a failure. Other threads see only a copy of the statistics, which Run renews under a mutex after
 * each handler.
 */
#include "server/host/TcpServer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <mutex>
#include <thread>

#include "server/core/Log.h"
#include "server/host/GameServer.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr auto kUpdatePeriod = std::chrono::milliseconds(10);
constexpr size_t kMostConnections = 500;
// A client that lets this much pile up has stopped reading.
constexpr size_t kMostUnsentBytes = 256 * 1024;

// Lives as long as a read or a write of its own is under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, GameServer& server) : socket_(std::move(socket)), server_(server) {}

    void Start() {
        // The connection works without either option, so a failure to set one is passed over.
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        socket_.set_option(tcp::socket::keep_alive(true), ignored);
        // The session keeps this sender. A strong pointer in it would keep the connection and its
        // socket alive as long as the session, so it holds a weak one.
        id_ = server_.Connect([self = weak_from_this()](ByteView frame) {
            if (const auto connection = self.lock()) connection->Send(frame);
        });
        Read();
    }

private:
    void Read() {
        // The captured self keeps the object alive until the handler has run. The buffer is used
        // again by the next read, which starts only when Receive has returned.
        socket_.async_read_some(asio::buffer(received_), [this, self = shared_from_this()](auto error, size_t size) {
            if (!error && server_.Receive(id_, ByteView(received_).first(size))) return Read();
            Close();
            // After a read error this tells the server. If Receive returned false, the session is
            // gone already and nothing happens.
            server_.Disconnect(id_);
        });
    }

    void Send(ByteView frame) {
        // The server may go on sending between the closing of the socket and the failure of the
        // read.
        if (!socket_.is_open()) return;
        // Counts what waits behind the write under way. That write may hold up to 256 KiB more, so
        // a connection can have 512 KiB in memory.
        if (unsent_.size() + frame.size() > kMostUnsentBytes) {
            Log::Warning("Connection {} is closed: it does not read", id_);
            return Close();
        }
        unsent_.insert(unsent_.end(), frame.begin(), frame.end());
        // A filled sending_ means that a write is under way, and its handler will pick up the new
        // bytes. A second async_write on the same socket could mix its bytes with those of the
        // first.
        if (sending_.empty()) Write();
    }

    void Write() {
        // The buffer being written must not change or move, so new frames gather in the other one.
        // sending_ has to be empty here, or its bytes would be queued again.
        sending_.swap(unsent_);
        asio::async_write(socket_, asio::buffer(sending_), [this, self = shared_from_this()](auto error, size_t) {
            sending_.clear();
            if (error) return Close();
            if (!unsent_.empty()) Write();
        });
    }

    // The server hears of it when the read fails, and so never in the middle of a send of its own.
    void Close() {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    GameServer& server_;
    ConnectionId id_ = 0;
    std::array<std::uint8_t, SocketInfo::MaxSizeOfPacket> received_{};
    Bytes sending_;
    Bytes unsent_;
};

tcp::acceptor Listen(asio::io_context& io, const TcpServer::Options& options) {
    try {
        return tcp::acceptor(io, {asio::ip::make_address(options.address), static_cast<std::uint16_t>(options.port)});
    } catch (const asio::system_error& error) {
        const std::string message =
            fmt::format("cannot listen on {}:{}: {}", options.address, options.port, error.code().message());
        // AddressInUse is itself a std::runtime_error, so a caller that does not tell the two
        // apart can catch just that.
        if (error.code() == asio::error::address_in_use) throw AddressInUse(message);
        throw std::runtime_error(message);
    }
}

}  // namespace

class TcpServer::Loop {
public:
    // Listens first, so that a second server on the same address never touches the database.
    explicit Loop(const Options& options)
        : acceptor_(Listen(io_, options)),
          port_(acceptor_.local_endpoint().port()),
          server_(options.settings, options.databaseFile, clock_) {
        // Both calls run on the constructing thread, before any handler can. They give io_ its
        // first work, without which run_one would return 0 and the thread would end at once.
        Accept();
        Update();
        // Started last, when all that the handlers use has been built.
        thread_ = std::thread([this] { Run(); });
    }

    ~Loop() {
        // A handler under way is finished and the waiting ones are dropped. The join must come
        // before the members are destroyed, since the thread uses them.
        io_.stop();
        thread_.join();
    }

    int Port() const { return port_; }

    Statistics Counts() const {
        const std::lock_guard lock(countsMutex_);
        return counts_;
    }

private:
    void Run() {
        // The timer always leaves work pending, so 0 comes only after stop. The handler runs
        // outside the lock, and Counts waits for no more than a copy.
        while (io_.run_one() > 0) {
            const std::lock_guard lock(countsMutex_);
            counts_ = server_.Counts();
        }
    }

    void Accept() {
        isAccepting_ = true;
        acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
            // After a failure, such as running out of descriptors, the next update tries again.
            isAccepting_ = false;
            if (error) return;
            // Closed connections leave expired pointers behind, which would otherwise count
            // towards the limit.
            std::erase_if(connections_, std::mem_fn(&std::weak_ptr<Connection>::expired));
            // Beyond the limit the socket is not handed on, and it closes when this handler ends.
            if (connections_.size() < kMostConnections) {
                const auto connection = std::make_shared<Connection>(std::move(socket), server_);
                connections_.push_back(connection);
                connection->Start();
            }
            Accept();
        });
    }

    void Update() {
        server_.Update();
        if (!isAccepting_) Accept();
        // Set after the update is done, so a slow update delays the next one instead of letting
        // several pile up.
        timer_.expires_after(kUpdatePeriod);
        timer_.async_wait([this](asio::error_code error) {
            if (!error) Update();
        });
    }

    // Declared first and so destroyed last, as the acceptor and the timer depend on it. Handlers
    // that never ran go with it, and with them the last connections. server_ is gone by then, so a
    // Connection's destructor must not use it.
    asio::io_context io_;
    tcp::acceptor acceptor_;
    // The port that was really bound, which matters when the options ask for port 0.
    int port_;
    asio::steady_timer timer_{io_};
    SystemClock clock_;
    GameServer server_;
    std::vector<std::weak_ptr<Connection>> connections_;
    bool isAccepting_ = false;
    mutable std::mutex countsMutex_;
    Statistics counts_;
    std::thread thread_;
};

TcpServer::TcpServer(const Options& options) : loop_(std::make_unique<Loop>(options)) {}

// Defined here because unique_ptr can destroy a Loop only where the class is complete.
TcpServer::~TcpServer() = default;

int TcpServer::Port() const {
    return loop_->Port();
}

Statistics TcpServer::Counts() const {
    return loop_->Counts();
}

}  // namespace server
