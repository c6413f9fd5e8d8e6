// The few ciphers and encodings that the game needs. Strings hold raw bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Crypto {

std::string RandomBytes(std::size_t count);
std::string Sha256(std::string_view data);
std::string ToHex(std::string_view data);
std::string ToBase64(std::string_view data);
// Blanks and line breaks are ignored.
std::optional<std::string> FromBase64(std::string_view text);

// AES-CBC with PKCS #7 padding. The key has 16, 24 or 32 bytes and the initial vector 16.
std::optional<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view initialVector);
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initialVector);

}  // namespace engine::Crypto
