/*
 * Runs the engine's HTTP client and its remote content against a local web server, with the
 * engine's data kept in a temporary folder. Offer publishes a manifest and one file, RemoteContent
 * asks for them by label, and Await steps the engine until the answer is there. Reopen restarts
 * the engine on the same folder, which shows what outlasts a run.
 */
#include <filesystem>

#include "engine/content/RemoteContent.h"
#include "engine/net/Http.h"
#include "engine/storage/Crypto.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

using namespace engine;

namespace {

class DownloadTest : public EngineTest {
protected:
    DownloadTest() { Reopen(); }

    // The folder and the server belong to the fixture and stay as they are, so fetched files are
    // found again. The address is set after each restart.
    void Reopen() {
        EngineOptions options = DefaultOptions();
        options.dataFolder = home.Path() + "/data";
        Restart(options);
        RemoteContent::SetAddress(web.Url());
    }

    // The manifest takes its size and hash from promised while the server hands out served, so a
    // test makes a corrupt download by letting the two differ.
    void Offer(const std::string& path, const std::string& promised, const std::string& served) {
        web.SetPage("/manifest.json",
                    fmt::format(R"({{"files": [{{"path": "{}", "size": {}, "sha256": "{}", "labels": ["DLC"]}}]}})",
                                path, promised.size(), Crypto::ToHex(Crypto::Sha256(promised))));
        web.SetPage("/" + path, served);
    }

    template <class Result>
    Result Await(const Pending<Result>& pending) {
        EXPECT_TRUE(StepUntilInRealTime([&] { return pending.IsDone(); }));
        return pending.Get();
    }

    TempFolder home;
    WebServer web;
};

TEST_F(DownloadTest, AnAnswerBringsItsDateAndSilenceTimesOut) {
    EXPECT_EQ(Await(Http::Get(web.Url() + "/missing", 5)).date, 1'000'000'000);
    EXPECT_NE(Await(Http::Get(web.Url() + WebServer::kSilentPath, 0.1F)).error, "");
}

// The second date is the last second of a leap day. Refused are the two older HTTP forms, other
// zones, a one-digit day, lower case, a weekday that does not fit the date, days and times that do
// not exist, and a trailing space.
TEST(HttpDate, OnlyTheOneFormCounts) {
    EXPECT_EQ(Http::ParseDate("Tue, 15 Nov 1994 08:12:31 GMT"), 784887151);
    EXPECT_EQ(Http::ParseDate("Thu, 29 Feb 2024 23:59:59 GMT"), 1709251199);
    for (const char* other :
         {"Tuesday, 15-Nov-94 08:12:31 GMT", "Tue Nov 15 08:12:31 1994", "Tue, 15 Nov 1994 08:12:31 UTC",
          "Tue, 15 Nov 1994 08:12:31 +0000", "Tue, 5 Nov 1994 08:12:31 GMT", "tue, 15 nov 1994 08:12:31 GMT",
          "Wed, 15 Nov 1994 08:12:31 GMT", "Fri, 29 Feb 2023 08:12:31 GMT", "Tue, 15 Nov 1994 24:00:00 GMT",
          "Tue, 15 Nov 1994 08:-1:31 GMT", "Tue, 15 Nov 1994 08:12:31 GMT ", ""}) {
        EXPECT_EQ(Http::ParseDate(other), std::nullopt) << other;
    }
}

TEST_F(DownloadTest, AFileIsFetchedOnceAndJoinsTheCatalogue) {
    Offer("extra/note.txt", "hello", "hello");
    EXPECT_EQ(Await(RemoteContent::QuerySize("Other")), 0);
    EXPECT_EQ(Await(RemoteContent::QuerySize("DLC")), 5);
    EXPECT_TRUE(Await(RemoteContent::Fetch("DLC").result));
    EXPECT_TRUE(Content::Exists("extra/note.txt"));

    Reopen();
    EXPECT_EQ(Content::Load<TextAsset>("extra/note.txt")->text, "hello");
    // The manifest still offers the 5 bytes of the file, but they are in the data folder by now,
    // so nothing is left to fetch.
    EXPECT_EQ(Await(RemoteContent::QuerySize("DLC")), 0);
}

TEST_F(DownloadTest, NothingIsKeptThatFailsItsCheckOrLeadsOutOfTheCache) {
    // "jello" is as long as "hello", so its hash alone gives it away. The last two serve the right
    // bytes, so their paths are the reason for refusing them.
    const std::pair<std::string, std::string> offers[] = {{"note.txt", "jello"},
                                                          {"note.txt", "hello, and more"},
                                                          {"../../note.txt", "hello"},
                                                          {home.Path() + "/note.txt", "hello"}};
    for (const auto& offer : offers) {
        Offer(offer.first, "hello", offer.second);
        EXPECT_FALSE(Await(RemoteContent::Fetch("DLC").result)) << offer.first;
    }
    // Looks at the folder above the data folder, where the absolute path points, and so also
    // catches partial files left behind.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
    EXPECT_FALSE(Await(RemoteContent::QuerySize("DLC")));
}

}  // namespace
