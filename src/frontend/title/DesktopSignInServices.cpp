// What stands in for the sign-in services on a desktop.
#include "engine/content/Description.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/SecureStore.h"
#include "frontend/title/SignInServices.h"

REGISTER_TYPE(GamesServicesClient, Component);
REGISTER_TYPE(PlatformAccountClient, Component);

namespace {

// An identity that nobody can guess, made once per data folder.
class LocalAccount : public GamesServicesClient {
    static constexpr const char* kStoreKey = "LOCAL_ACCOUNT";
    static constexpr std::size_t kIdentityBytes = 24;

    void Configure(Options /*options*/) override {}
    bool IsAuthenticated() const override { return !identity_.empty(); }
    std::string Email() const override { return identity_; }
    void SignOut() override { identity_.clear(); }

    void Authenticate(Ref<Object> owner, std::function<void(bool)> callback) override {
        CallAfter(0, [this, owner, callback] {
            identity_ = FindOrMakeIdentity();
            if (owner) callback(IsAuthenticated());
        });
    }

    // Empty when it cannot be kept: its account would be out of reach at the next start.
    static std::string FindOrMakeIdentity() {
        if (const std::optional<std::string> stored = SecureStore::Get(kStoreKey)) return *stored;
        const std::string made = Crypto::ToHex(Crypto::RandomBytes(kIdentityBytes));
        return SecureStore::Set(kStoreKey, made) ? made : std::string();
    }

    std::string identity_;
};
REGISTER_TYPE(LocalAccount, GamesServicesClient);

class NoPlatformAccount : public PlatformAccountClient {
    void Login(Ref<Object> owner, std::function<void(const UserId&)> callback) override { Refuse(owner, callback); }

    void GetCredentialState(const std::string& /*userId*/, Ref<Object> owner,
                            std::function<void(const Credential&)> callback) override {
        Refuse(owner, callback);
    }

    template <class T>
    void Refuse(Ref<Object> owner, std::function<void(const Answer<T>&)> callback) {
        CallAfter(0, [owner, callback] {
            if (owner) callback({.error = "this device has no platform accounts"});
        });
    }
};
REGISTER_TYPE(NoPlatformAccount, PlatformAccountClient);

}  // namespace
