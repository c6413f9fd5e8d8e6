/*
 * Keeps secrets under string keys in two places: the desktop keyring, through libsecret, and a
 * JSON object that is encrypted with AES and written to the data folder. Open sets the folder, the
 * keyring flag and the in-memory copy that the other calls share. Get looks in the file's copy
 * before the keyring, and Set stays with the file for a key that is already there, so an older
 * value in the file can't hide a newer one in the keyring.
 */
#include "engine/storage/SecureStore.h"

#include <libsecret/secret.h>

#include <filesystem>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"

namespace engine::SecureStore {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kVectorBytes = 16;

const SecretSchema kSchema = {"game.SecureStore",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Absolute and normalised, because it is also the "folder" attribute of the keyring entries: the
// same folder spelled differently would not find them.
std::string dataFolder;
bool hasKeyring = false;
Json fileSecrets;

std::string SecretsPath() {
    return dataFolder + "/secrets";
}

// Kept apart from the secrets, so that a stray copy of one file gives nothing away.
std::string KeyPath() {
    return dataFolder + "/.secrets-key";
}

bool SaveFile(const Json& secrets) {
    if (dataFolder.empty()) return true;
    std::string key = Files::Read(KeyPath()).value_or("");
    // A key of the wrong length is replaced. The new one is saved before the secrets, since
    // ciphertext whose key never reached the disk could not be read again.
    if (key.size() != kKeyBytes) {
        key = Crypto::RandomBytes(kKeyBytes);
        if (!Files::Replace(KeyPath(), key)) return false;
    }
    // A new vector for each save makes the same secrets encrypt differently. Decryption needs it,
    // so it goes in front of the ciphertext.
    const std::string vector = Crypto::RandomBytes(kVectorBytes);
    return Files::Replace(SecretsPath(), vector + Crypto::EncryptAes(secrets.Dump(), key, vector).value());
}

// Undoes SaveFile: the first 16 bytes are the vector, the rest is ciphertext. A file shorter than
// that, or whose text is not a JSON object, gives nothing.
std::optional<Json> Decipher(std::string_view file) {
    if (file.size() < kVectorBytes) return std::nullopt;
    const std::optional<std::string> plain = Crypto::DecryptAes(
        file.substr(kVectorBytes), Files::Read(KeyPath()).value_or(""), file.substr(0, kVectorBytes));
    try {
        const Json secrets = Json::Parse(plain.value_or(""));
        return secrets.IsObject() ? std::optional(secrets) : std::nullopt;
    } catch (const ContentError&) {
        // Not passed on: the parser's message would quote the text.
        return std::nullopt;
    }
}

void LoadFile() {
    const std::optional<std::string> file = Files::Read(SecretsPath());
    if (!file) return;
    if (const std::optional<Json> secrets = Decipher(*file)) {
        fileSecrets = *secrets;
        return;
    }
    // Moved away because the next save would overwrite it. If the rename fails, the store starts
    // empty all the same.
    std::error_code ignored;
    std::filesystem::rename(SecretsPath(), SecretsPath() + ".damaged", ignored);
    Log::Warning("The secure store could not be read and is set aside");
}

}  // namespace

std::optional<std::string> Get(const std::string& key) {
    if (fileSecrets[key].IsString()) return fileSecrets[key].AsString();
    if (!hasKeyring) return std::nullopt;
    gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", dataFolder.c_str(), "key",
                                               key.c_str(), nullptr);
    if (!found) return std::nullopt;
    // The caller owns what the lookup returns, so it is copied and then released with libsecret's
    // own call.
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

bool Set(const std::string& key, const std::string& secret) {
    // When the keyring refuses the secret, the file takes it.
    if (hasKeyring && !fileSecrets.Has(key) &&
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, key.c_str(), secret.c_str(), nullptr, nullptr,
                                   "folder", dataFolder.c_str(), "key", key.c_str(), nullptr)) {
        return true;
    }
    // Edited on a copy that takes over only after the save, so a failed Set leaves the old value
    // in force.
    Json secrets = fileSecrets;
    secrets.Edit(key) = secret;
    if (!SaveFile(secrets)) {
        Log::Error("The secure store could not be saved to {}", SecretsPath());
        return false;
    }
    fileSecrets = secrets;
    return true;
}

void Delete(const std::string& key) {
    // A key can be in both places, for instance after a session without a keyring wrote it to the
    // file. Clearing only one would let Get find the other.
    if (hasKeyring) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", dataFolder.c_str(), "key", key.c_str(),
                                   nullptr);
    }
    if (!fileSecrets.Has(key)) return;
    fileSecrets.Erase(key);
    if (!SaveFile(fileSecrets)) Log::Error("The secure store could not be saved to {}", SecretsPath());
}

void detail::Open(const std::string& folder, bool useKeyring) {
    dataFolder = folder.empty() ? folder : std::filesystem::absolute(folder).lexically_normal().string();
    // Without a session bus there is no keyring, and asking for one would try to start a bus.
    hasKeyring = useKeyring && !folder.empty() && g_getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr;
    // Set before LoadFile, which leaves it empty when there is no readable file.
    fileSecrets = Json::Object();
    if (!folder.empty()) LoadFile();
}

}  // namespace engine::SecureStore
