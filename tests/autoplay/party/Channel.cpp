/*
 * Passes messages over sockets that keep their bounds, so that no length has to be sent along.
 */
#include "autoplay/party/Channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace {
constexpr std::size_t kLongestMessage = 32 * 1024;
}

std::pair<Channel, Channel> Channel::Open() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends.data()) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    return {Channel(ends[0]), Channel(ends[1])};
}

void Channel::Close() {
    // The -1 left behind makes a second Close, or that of a moved-from channel, do nothing.
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

// That the other end has gone shows when its answer is due.
void Channel::SendBytes(std::string_view bytes) {
    // Whatever exceeds 32 KiB, head included, is cut off. MSG_NOSIGNAL keeps a vanished peer from
    // killing this process with SIGPIPE.
    TEMP_FAILURE_RETRY(send(socket_, bytes.data(), std::min(bytes.size(), kLongestMessage), MSG_NOSIGNAL));
}

std::string Channel::ReceiveBytes() {
    static std::array<char, kLongestMessage> buffer;
    const ssize_t size = TEMP_FAILURE_RETRY(recv(socket_, buffer.data(), buffer.size(), 0));
    return {buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
}
