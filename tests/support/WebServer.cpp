/*
 * Serves pages from a map over HTTP on a thread of its own, one connection at a time. The
 * constructor has the socket listening before it starts the thread, so Url() works as soon as the
 * object exists. SetPage and the answering thread share pages_ under mutex_.
 */
#include "support/WebServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

WebServer::WebServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, which lets the system pick a free one; getsockname then reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, anyAddress, length) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, anyAddress, &length) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection))
            Answer(connection);
    });
}

WebServer::~WebServer() {
    // On Linux this makes the blocked accept fail, which ends the loop. The descriptor is closed
    // only after the join, while nothing uses it. A client held on kSilentPath must hang up first,
    // or the join keeps waiting.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

void WebServer::SetPage(const std::string& path, const std::string& body) {
    const std::scoped_lock lock(mutex_);
    pages_[path] = body;
}

void WebServer::Answer(int connection) {
    std::string request;
    char byte = 0;
    while (!request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1) request += byte;
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    // Handled before the lock is taken, so a silent connection does not block SetPage.
    if (path == kSilentPath) {
        while (read(connection, &byte, 1) == 1) continue;
        return;
    }

    const std::scoped_lock lock(mutex_);
    const bool exists = pages_.contains(path);
    const std::string body = exists ? pages_[path] : "";
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nDate: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    exists ? "200 OK" : "404 Not Found", kDate, body.size(), body);
    // Without MSG_NOSIGNAL, a client that has already hung up could end the test process with
    // SIGPIPE.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}
