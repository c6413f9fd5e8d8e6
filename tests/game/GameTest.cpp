/*
 * Starts the game's services against the fixture's own server and turns what the managers noted
 * during the test into failures when it ends. Loading and signing in both step one frame, because
 * their results arrive with the next one.
 */
#include "game/GameTest.h"

#include "game/Services.h"
#include "network/ClientSocketModule.h"

LogRecorder::LogRecorder() {
    // The observer keeps a bare pointer to this recorder, so the destructor has to clear it before
    // the lines go. The lock lets one thread log while another counts.
    Log::SetObserver([this](Log::Level /*level*/, std::string_view line) {
        const std::lock_guard guard(lock_);
        lines_.emplace_back(line);
    });
}

LogRecorder::~LogRecorder() {
    Log::SetObserver(nullptr);
}

int LogRecorder::Count(std::string_view text) const {
    const std::lock_guard guard(lock_);
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

GameTest::GameTest(const EngineOptions& options) : EngineTest(options) {
    StartServices();
}

GameTest::~GameTest() {
    for (const std::string& child : Managers::UI().TakeFailedBindings()) ADD_FAILURE() << "not bound: " << child;
    for (const std::string& key : Managers::Localization().TakeMissingKeys())
        ADD_FAILURE() << "not translated: " << key;
}

void GameTest::StartServices() {
    services::Start(server.Port());
}

void GameTest::LoadStartupData() {
    services::LoadStartupData();
    Step();
}

void GameTest::SignIn(const UserData& user) {
    services::SignIn(user, kToken);
    Step();
}

void GameTest::Deliver(const Bytes& frame) {
    ClientSocketModule::Instance()->Classify(frame);
}
