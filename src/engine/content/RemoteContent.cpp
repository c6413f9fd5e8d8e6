/*
 * Brings the cached files of a label up to date with a remote manifest and adds the cache folder
 * to the catalogue. Both QuerySize and Fetch go through FindMissingFiles, which requests the
 * manifest anew and picks the label's files whose cached bytes are absent or hash differently.
 * Fetch then stores these one after another and lists the folder after the last. The shared Cache
 * holds the address and the folder, so detail::Open must run before SetAddress, QuerySize or
 * Fetch.
 */
#include "engine/content/RemoteContent.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Math.h"
#include "engine/core/NamePath.h"
#include "engine/net/Http.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"

namespace engine::RemoteContent {

struct Download::Counter {
    // Atomic because Http::Download is handed this field while Progress reads it.
    std::atomic<std::int64_t> received = 0;
    std::int64_t total = 0;
};

namespace {

constexpr float kTimeoutSeconds = 5;
constexpr double kMaxFileBytes = 1 << 30;

struct RemoteFile {
    std::string path;
    std::int64_t size;
    std::string sha256;
};

using FileList = std::vector<RemoteFile>;

// An Object, so that it can own the callbacks of its requests.
struct Cache : Object {
    std::string address;
    std::string folder;
};

std::unique_ptr<Cache> cache;

// Plain names only: nothing that could lead out of the cache folder or change the meaning of a URL.
bool IsSafePath(std::string_view path) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.'; };
    if (path.empty() || path.ends_with('/')) return false;
    while (!path.empty()) {
        const std::string_view name = TakeName(path);
        // In "maps/../x" the second name starts with a dot and is refused; "maps//x" fails on its
        // empty name.
        if (name.empty() || name.starts_with('.') || !std::all_of(name.begin(), name.end(), isPlain)) return false;
    }
    return true;
}

// Compares text exactly, so the manifest must write the digest in the form that ToHex gives.
bool Matches(const RemoteFile& file, std::string_view bytes) {
    return Crypto::ToHex(Crypto::Sha256(bytes)) == file.sha256;
}

std::int64_t SizeOf(const FileList& files) {
    std::int64_t size = 0;
    for (const RemoteFile& file : files) size += file.size;
    return size;
}

FileList MissingFiles(const Json& manifest, const std::string& label) {
    FileList missing;
    for (const Json& entry : manifest["files"].Items()) {
        const std::vector<Json>& labels = entry["labels"].Items();
        if (std::none_of(labels.begin(), labels.end(), [&](const Json& name) { return name.AsString() == label; }))
            continue;
        const double size = entry["size"].AsDouble();
        // Checked while still a double, since converting one that does not fit an integer is
        // undefined.
        if (size < 0 || size > kMaxFileBytes) throw ContentError("a file has an impossible size");
        RemoteFile file{entry["path"].AsString(), static_cast<std::int64_t>(size), entry["sha256"].AsString()};
        if (!IsSafePath(file.path)) throw ContentError("a file has an unsafe path");
        // Each cached file of the label is read and hashed in full, so a damaged or outdated one
        // counts as missing too.
        const std::optional<std::string> cached = Files::Read(cache->folder + "/" + file.path);
        if (!cached || !Matches(file, *cached)) missing.push_back(std::move(file));
    }
    return missing;
}

void FindMissingFiles(std::string label, std::function<void(std::optional<FileList>)> done) {
    if (cache->address.empty()) {
        // Put off to the next frame, so that Fetch and QuerySize have returned before their result
        // completes, as with a real request.
        Content::detail::InNextFrame([done = std::move(done)] { done(FileList()); });
        return;
    }
    Http::Get(cache->address + "/manifest.json", kTimeoutSeconds)
        .Then(cache.get(), [label = std::move(label), done = std::move(done)](const HttpResponse& response) {
            std::optional<FileList> files;
            try {
                if (!response.Succeeded())
                    throw ContentError(fmt::format("status {} {}", response.status, response.error));
                files = MissingFiles(Json::Parse(response.body), label);
            } catch (const ContentError& error) {
                Log::Warning("The download manifest cannot be used: {}", error.what());
            }
            // Called outside the try, so that an error thrown by the callback is not reported as a
            // bad manifest. The list is still empty of value after a failure.
            done(files);
        });
}

void ListCachedFiles() {
    if (!std::filesystem::is_directory(cache->folder)) return;
    Guarded("downloaded content", [] { Content::AddRoot(cache->folder); });
}

// Takes one file per call and calls itself from the response. The first failure ends the chain,
// but files stored before it stay, and the next Fetch finds that they match and skips them.
void FetchAll(FileList files, const Download& download) {
    if (files.empty()) {
        ListCachedFiles();
        download.result.Complete(true);
        return;
    }
    const RemoteFile file = files.back();
    files.pop_back();
    // The pointer aims at the received count but shares ownership of the whole Counter, which thus
    // outlives the caller's Download if need be.
    Http::Download(cache->address + "/" + file.path, kTimeoutSeconds, file.size,
                   {download.counter, &download.counter->received})
        .Then(cache.get(), [files = std::move(files), file, download](const HttpResponse& response) {
            // The hash is checked before the write, so a wrong body never replaces a cached file.
            if (response.Succeeded() && Matches(file, response.body) && !cache->folder.empty() &&
                Files::Replace(cache->folder + "/" + file.path, response.body)) {
                FetchAll(files, download);
                return;
            }
            Log::Warning("The download of {} failed, or did not pass its check", file.path);
            download.result.Complete(false);
        });
}

}  // namespace

float Download::Progress() const {
    // Looked at before the counter, because a fetch that finds nothing missing has a total of 0
    // and would otherwise stay at 0.
    if (result.Get()) return 1;
    if (!counter || counter->total == 0) return 0;
    return Clamp01(static_cast<float>(counter->received) / static_cast<float>(counter->total));
}

void SetAddress(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    cache->address = std::move(url);
}

Pending<std::optional<std::int64_t>> QuerySize(std::string label) {
    auto size = Pending<std::optional<std::int64_t>>::Begin();
    FindMissingFiles(std::move(label), [size](const std::optional<FileList>& files) {
        size.Complete(files ? std::optional(SizeOf(*files)) : std::nullopt);
    });
    return size;
}

Download Fetch(std::string label) {
    Download download{Pending<bool>::Begin(), std::make_shared<Download::Counter>()};
    FindMissingFiles(std::move(label), [download](const std::optional<FileList>& files) {
        if (!files) {
            download.result.Complete(false);
            return;
        }
        // Until this is set Progress gives 0; with a total of 1200 and 300 received it gives 0.25.
        download.counter->total = SizeOf(*files);
        FetchAll(*files, download);
    });
    return download;
}

void detail::Open(const std::string& dataFolder) {
    cache = std::make_unique<Cache>();
    // Without a data folder the name stays empty: ListCachedFiles then lists nothing and FetchAll
    // stores nothing.
    if (!dataFolder.empty()) cache->folder = dataFolder + "/downloads";
    ListCachedFiles();
}

}  // namespace engine::RemoteContent
