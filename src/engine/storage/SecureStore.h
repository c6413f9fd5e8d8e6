// Secrets of this data folder: in the desktop's keyring, or, where none runs, in an encrypted file that only its owner
// can read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::SecureStore {

std::optional<std::string> Get(const std::string& key);
// False when the secret could not be stored.
bool Set(const std::string& key, const std::string& secret);
void Delete(const std::string& key);

namespace detail {
// An empty folder keeps everything in memory.
void Open(const std::string& folder, bool useKeyring);
}  // namespace detail

}  // namespace engine::SecureStore
