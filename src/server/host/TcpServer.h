#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "server/core/Settings.h"
#include "server/core/Statistics.h"

namespace server {

// Something else is listening there already.
class AddressInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a GameServer behind a listening socket, on a thread of its own, from its construction to its destruction.
class TcpServer {
public:
    struct Options {
        Settings settings;
        std::string databaseFile = ":memory:";
        std::string address = "127.0.0.1";
        // 0 for any free one.
        int port = 0;
    };

    // Accepts connections once it returns. Throws AddressInUse, or std::runtime_error for any other failure.
    explicit TcpServer(const Options& options);
    ~TcpServer();

    int Port() const;
    Statistics Counts() const;

private:
    class Loop;

    std::unique_ptr<Loop> loop_;
};

}  // namespace server
