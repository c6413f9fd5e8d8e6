/*
 * Wraps OpenSSL for random bytes, SHA-256, Base64 and AES. Encryption and decryption share one
 * helper and differ only in a flag; a bad key length, a bad initial vector or a failed cipher step
 * gives nullopt, while RandomBytes throws. Cipher and Base64 output goes into a string with room
 * for the most the library may write, which is then cut to the real length.
 */
#include "engine/storage/Crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <memory>
#include <stdexcept>

namespace engine::Crypto {
namespace {

constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::string> Aes(std::string_view input, std::string_view key, std::string_view initialVector,
                               bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key);
    if (!cipher || initialVector.size() != kBlockBytes) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one more block is enough. 20 bytes of plain text get a buffer
    // of 36: the update writes 16, the final step 16, and the resize leaves 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(initialVector), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail) != 1) {
        // When decrypting, the final step checks the padding, so damaged data or a wrong key can
        // end here.
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("no source of randomness");
    return bytes;
}

std::string Sha256(std::string_view data) {
    std::string digest(EVP_MD_size(EVP_sha256()), '\0');
    EVP_Digest(data.data(), data.size(), WritableBytes(digest), nullptr, EVP_sha256(), nullptr);
    return digest;
}

std::string ToHex(std::string_view data) {
    std::string hex;
    // As a signed char, a byte above 7f would turn negative and print with a minus sign.
    for (const unsigned char byte : data) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string ToBase64(std::string_view data) {
    // Four characters for each three bytes begun, and one for the zero that EVP_EncodeBlock puts
    // at the end but does not count: 5 bytes give 9, cut to 8.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(data), static_cast<int>(data.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c) != 0; });
    if (compact.size() % 4 != 0) return std::nullopt;
    // Three bytes for every four characters, padding included. "QUI=" decodes to three bytes, and
    // its one equals sign takes off the last, which leaves "AB".
    std::string data(compact.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(data), Bytes(compact), static_cast<int>(compact.size())) < 0) return std::nullopt;
    // The decoder counts the padding as data.
    for (std::string_view rest = compact; rest.ends_with('=') && !data.empty(); rest.remove_suffix(1)) data.pop_back();
    return data;
}

std::optional<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view initialVector) {
    return Aes(plain, key, initialVector, true);
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view initialVector) {
    return Aes(cipher, key, initialVector, false);
}

}  // namespace engine::Crypto
