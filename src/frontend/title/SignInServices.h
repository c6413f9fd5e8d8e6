// The two outside services that can vouch for a player. The title scene holds one component of each kind, and all
// callbacks come on the main thread, in a later frame. What they hand out are credentials: never log or show them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Common.h"

// The device's games service. The game server knows its accounts by their e-mail addresses.
class GamesServicesClient : public Component {
public:
    struct Options {
        bool requestIdToken = false;
        bool requestEmail = false;
    };

    // Empty until a client has been activated.
    static inline Ref<GamesServicesClient> active;

    virtual void Configure(Options options) = 0;
    void Activate() { active = this; }

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Ref<Object> owner, std::function<void(bool success)> callback) = 0;
    virtual std::string Email() const = 0;
    virtual void SignOut() = 0;
};

// The platform's own accounts, which the game server knows by their user IDs.
class PlatformAccountClient : public Component {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };

    template <class T>
    struct Answer {
        T value{};
        std::optional<std::string> error;
    };
    using UserId = Answer<std::string>;
    using Credential = Answer<CredentialState>;

    virtual void Login(Ref<Object> owner, std::function<void(const UserId&)> callback) = 0;
    virtual void GetCredentialState(const std::string& userId, Ref<Object> owner,
                                    std::function<void(const Credential&)> callback) = 0;
};
