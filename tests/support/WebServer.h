// The least of a web server, on loopback: it answers each request with the page of that path, or with 404.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

class WebServer {
public:
    WebServer();
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetPage(const std::string& path, const std::string& body);

    // Every answer carries this Date header: 1000000000 seconds after 1970.
    static constexpr const char* kDate = "Sun, 09 Sep 2001 01:46:40 GMT";
    // A request for this path is never answered.
    static constexpr const char* kSilentPath = "/silence";

private:
    void Answer(int connection);

    int listener_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> pages_;
    std::thread thread_;
};
