// Content that is downloaded rather than shipped.
//
// The remote address serves manifest.json: {"files": [{"path", "size", "sha256", "labels": [...]}]}. A file is kept
// only if its SHA-256 matches, and can never land outside the cache folder. Cached files join the catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/Content.h"

namespace engine::RemoteContent {

void SetAddress(std::string url);

// The bytes still to fetch for the label: 0 with no remote address, nothing when the manifest cannot be had.
Pending<std::optional<std::int64_t>> QuerySize(std::string label);

struct Download {
    // True when every file has arrived and passed its check.
    Pending<bool> result;
    // From 0 to 1.
    float Progress() const;

    struct Counter;
    std::shared_ptr<Counter> counter;
};

Download Fetch(std::string label);

namespace detail {
// Lists what earlier runs have downloaded.
void Open(const std::string& dataFolder);
}  // namespace detail

}  // namespace engine::RemoteContent
