/*
 * Encrypt enciphers and then encodes, and Decrypt undoes the two steps in reverse order. Both pass
 * the key through FitKey, so keys that differ only after the sixteenth byte work alike.
 */
#include "foundation/util/Cipher.h"

#include "engine/core/Json.h"
#include "engine/storage/Crypto.h"

namespace Util {
namespace {

std::string FitKey(std::string_view key) {
    constexpr std::size_t kKeySize = 16;
    std::string fitted(key);
    // One call does both jobs: a 20-byte key loses its last 4 bytes, and a 10-byte key gains 6
    // zeros.
    fitted.resize(kKeySize, '\0');
    return fitted;
}

}  // namespace

std::string Encrypt(std::string_view data, std::string_view key) {
    const std::string fitted = FitKey(key);
    return engine::Crypto::ToBase64(engine::Crypto::EncryptAes(data, fitted, fitted).value());
}

std::string Decrypt(std::string_view data, std::string_view key) {
    const std::optional<std::string> cipher = engine::Crypto::FromBase64(data);
    if (!cipher) throw engine::ContentError("the text is not Base64");
    const std::string fitted = FitKey(key);
    std::optional<std::string> plain = engine::Crypto::DecryptAes(*cipher, fitted, fitted);
    if (!plain) throw engine::ContentError("the text is damaged, or was enciphered with another key");
    return std::move(*plain);
}

}  // namespace Util
