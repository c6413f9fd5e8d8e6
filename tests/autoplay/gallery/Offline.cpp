/*
 * Forks a child that cuts itself off from the network and plays there, while the parent waits for
 * the verdict. It comes back by two ways: the exit code tells done, skipped or failed, and a pipe
 * carries the reason as text. The parent reads the pipe to its end, then reaps the child and turns
 * its status into the outcome. What the play throws stays in the child and reaches the caller only
 * as a Failed outcome.
 */
#include "autoplay/gallery/Offline.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"

namespace {

constexpr int kFailedCode = 1;
constexpr int kSkippedCode = 77;

// Creates no file: the path must exist. The kernel takes an id map in a single write, so a short
// one counts as a failure.
bool WriteFile(const char* path, std::string_view text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool isWritten = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return isWritten;
}

// Empty once this process has a network of its own, else why it has not.
std::string LeaveTheNetwork() {
    // Both ids are read before unshare, because inside the new namespace they show as the overflow
    // id until the maps are written.
    const uid_t user = geteuid();
    const gid_t group = getegid();
    // A user namespace of its own lets a process without privileges make a network namespace.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return fmt::format("unshare: {}", std::strerror(errno));
    // The same user and group inside as outside, so that files are read and made as before.
    if (!WriteFile("/proc/self/setgroups", "deny") ||
        !WriteFile("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) ||
        !WriteFile("/proc/self/gid_map", fmt::format("{0} {0} 1", group))) {
        return fmt::format("mapping the user into its namespace: {}", std::strerror(errno));
    }
    return "";
}

// An empty folder, which goes with the object.
struct Folder {
    Folder() {
        if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Initialised before the constructor's body, where mkdtemp replaces the X's in place.
    std::string path = std::filesystem::temp_directory_path() / "zarn-offline-XXXXXX";
};

void PlayCutOff(const ClientOptions& options, const std::function<void(Client&)>& play) {
    Ensure(!engine::Application::IsNetworkReachable(), "the empty network namespace has a network");
    // Declared before the client, so that the folder is removed only after the client has gone.
    const Folder data;
    ClientOptions own = options;
    own.engine.dataFolder = data.path;
    Client client(own);
    try {
        play(client);
    } catch (const std::exception&) {
        // Taken here, since unwinding any further destroys the client.
        client.Screenshot("failure");
        throw;
    }
}

// All that the child does. Writes why it skipped or failed to `report`.
int PlayInChild(int report, const ClientOptions& options, const std::function<void(Client&)>& play) noexcept {
    std::string reason;
    int code = kFailedCode;
    try {
        reason = LeaveTheNetwork();
        if (!reason.empty()) {
            code = kSkippedCode;
        } else {
            PlayCutOff(options, play);
            code = EXIT_SUCCESS;
        }
    } catch (const std::exception& error) {
        reason = fmt::format("FAILED: {}", error.what());
    }
    // A reason that does not get through whole makes the outcome a failure. An empty one writes
    // zero bytes and passes.
    if (write(report, reason.data(), reason.size()) != static_cast<ssize_t>(reason.size())) code = kFailedCode;
    return code;
}

}  // namespace

OfflineOutcome PlayOffline(const ClientOptions& options, const std::function<void(Client&)>& play) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        close(ends[0]);
        std::exit(PlayInChild(ends[1], options, play));
    }
    // While the parent holds a writing end, its read would never see the end of the pipe.
    close(ends[1]);
    OfflineOutcome outcome;
    std::array<char, 4096> buffer{};
    // Reading comes before waitpid, as a child blocked on a full pipe would never exit.
    for (ssize_t read = 0; (read = TEMP_FAILURE_RETRY(::read(ends[0], buffer.data(), buffer.size()))) > 0;) {
        outcome.reason.append(buffer.data(), static_cast<std::size_t>(read));
    }
    close(ends[0]);
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
    using enum OfflineOutcome::Kind;
    // Asked first, because an exit code means something only after a normal exit.
    if (WIFSIGNALED(status)) {
        outcome = {Failed, fmt::format("it crashed: {}", strsignal(WTERMSIG(status)))};
    } else if (WEXITSTATUS(status) == kSkippedCode) {
        outcome.kind = Skipped;
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
        outcome.kind = Failed;
    }
    return outcome;
}
