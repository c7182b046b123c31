// The log-service client against a real local service: the session handshake, the queue, the
// retries, an outage, a stalled service, the client id, the token and the properties.
#include "game/sdk/vantle_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "tests/game/sdk/log_service_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using game::VantleLog;
using game::VantleSdk;
using sdk_test::BadJson;
using sdk_test::ServerError;
using sdk_test::SessionOk;
using sdk_test::SessionRedirect;
using testing::ElementsAre;
using testing::HasSubstr;

class VantleLogTest : public sdk_test::LogServiceTest {
protected:
    // Reads the client id from the running instance, so call it after StartLog. The base is a
    // parameter because a redirect moves the session request to another path while the token, id
    // and query stay the same.
    std::string SessionTarget(const std::string& base = "/log/v1") {
        return base + "/session_start/" + kToken + "/" + VantleLog::Instance()->clientId() +
               "?version=_i12&platform=_i4";
    }
};

TEST_F(VantleLogTest, SessionStartRetriesEveryFiveSecondsAndFollowsARedirect) {
    // One reply is used up per session request, in this order. The server error and the bad JSON
    // each cost a five second wait, while the redirect leads straight to the fourth request.
    server.ScriptSessionStarts(
        {ServerError(), BadJson(), SessionRedirect(server.Url("/moved/v1")), SessionOk("s-42")});
    VantleLog& log = StartLog();
    Frame();
    EXPECT_EQ(server.targets().size(), 1u);
    // The first request went out in the frame above. After 4.8 seconds the wait is still running;
    // the next 0.4 bring the total to 5.2, so exactly one retry has been sent by then.
    Seconds(4.8f);
    EXPECT_EQ(server.targets().size(), 1u) << "the retry waits its five seconds";
    Seconds(0.4f);
    EXPECT_EQ(server.targets().size(), 2u);
    Seconds(5.2f);  // the bad JSON, then the redirect followed at once
    ASSERT_TRUE(SessionStarted());
    EXPECT_THAT(server.targets(), ElementsAre(SessionTarget(), SessionTarget(), SessionTarget(),
                                              SessionTarget("/moved/v1")));
    EXPECT_EQ(*log.sessionId(), "s-42");
    EXPECT_EQ(log.baseUrl(), server.Url("/moved/v1"));

    // Events must follow the session to the redirected base, and the space in the value has to
    // arrive as %20.
    VantleLog::Log("Room_Click", {"Location", "City Map"});
    ASSERT_TRUE(FramesUntil([&] { return log.requestsInFlight() == 0; }));
    EXPECT_EQ(server.targets().back(), EventTarget("Room_Click?Location=City%20Map", "/moved/v1"));
}

TEST_F(VantleLogTest, ARedirectToAnythingButHttpsIsIgnored) {
    // Two different refusals: the first has another scheme, the second is https but carries a
    // query. Both give the same warning, which is why two are counted below, and after both the
    // client asks its original base again.
    server.ScriptSessionStarts({SessionRedirect("ftp://127.0.0.1/log/v1"),
                                SessionRedirect("https://evil/a?b=c"), SessionOk()});
    testing_support::LogCapture captured;
    VantleLog& log = StartLog();
    ASSERT_TRUE(SessionStarted());
    EXPECT_EQ(log.baseUrl(), server.Url());
    EXPECT_THAT(server.targets(), ElementsAre(SessionTarget(), SessionTarget(), SessionTarget()));
    const auto warnings = captured.At(engine::LogLevel::Warning);
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& line) {
                                return line.find("redirect to a URL that is not https") !=
                                       std::string::npos;
                            }),
              2);
}

TEST_F(VantleLogTest, EventsBeforeTheSessionWaitAndGoOneByOneInOrder) {
    // The failed first start leaves the client without a session for five seconds, so the three
    // events below are certain to be queued rather than sent directly.
    server.ScriptSessionStarts({ServerError(), SessionOk()});
    VantleLog& log = StartLog();
    Frame();
    for (int i = 0; i < 3; ++i)
        VantleLog::Log("Step", {"n", i});
    ASSERT_EQ(log.pendingRequests().size(), 3u);
    // Waiting for a session is not a failed send, so it must not use up an entry's retries.
    for (const VantleLog::UrlEntry& entry : log.pendingRequests())
        EXPECT_EQ(entry.retryCount, 0);
    EXPECT_TRUE(server.TargetsWith("/log/v1/log/").empty());

    ASSERT_TRUE(FramesUntil([&] { return log.sessionId().has_value(); }));
    EXPECT_EQ(log.requestsInFlight(), 1u) << "the queue sends one request at a time";
    // An empty list alone is not the end: the entry being sent has already left the list, so
    // processPending() has to be false as well before the server's record is complete.
    ASSERT_TRUE(
        FramesUntil([&] { return log.pendingRequests().empty() && !log.processPending(); }));
    EXPECT_THAT(server.TargetsWith("/log/v1/log/"),
                ElementsAre(EventTarget("Step?n=_i0"), EventTarget("Step?n=_i1"),
                            EventTarget("Step?n=_i2")));
}

// Sends of one event as the server saw them.
size_t Sends(const std::vector<std::string>& targets, const std::string& target) {
    return std::count(targets.begin(), targets.end(), target);
}

TEST_F(VantleLogTest, AFailingEventIsSentFiveTimesInAllThenDroppedAndTheNextGoesAtOnce) {
    // As many failures as one event may have sends. The five are used up by the first event, so
    // the event behind it meets the server's normal reply again.
    const std::deque<sdk_test::Reply> fiveFailures(VantleLog::MAX_LOG_RETRIES, ServerError());
    testing_support::LogCapture captured;
    // The first start fails so that both events are logged without a session and take the queue's
    // path. The direct path is tried in the second half.
    server.ScriptSessionStarts({ServerError(), SessionOk()});
    VantleLog& log = StartLog("yolk");  // the placeholder token logs the discard
    Frame();
    server.ScriptOtherRequests(fiveFailures);
    VantleLog::Log("Queued", {});
    VantleLog::Log("Next", {});
    ASSERT_TRUE(SessionStarted());

    const auto target = [&](const char* event) {
        return "/log/v1/log/yolk/" + log.clientId() + "/" + event;
    };
    // Stops at the first sight of the next event, so the check on the last target below shows that
    // nothing was sent after it.
    ASSERT_TRUE(FramesUntil([&] { return Sends(server.targets(), target("Next")) == 1; }));
    EXPECT_EQ(Sends(server.targets(), target("Queued")), 5u);
    EXPECT_EQ(server.targets().back(), target("Next"))
        << "the next entry goes as soon as the failing one is dropped";

    // Sent directly first: the failure joins the queue, four more sends.
    ASSERT_TRUE(FramesUntil([&] { return log.requestsInFlight() == 0; }));
    // The queue is empty and nothing is in flight here, so the next event goes out directly. Its
    // direct send counts as the first of the five, which leaves four for the queue.
    server.ScriptOtherRequests(fiveFailures);
    VantleLog::Log("Direct", {});
    Frame();
    VantleLog::Log("After", {});  // waits behind the failing one
    ASSERT_TRUE(FramesUntil([&] { return Sends(server.targets(), target("After")) == 1; }));
    EXPECT_EQ(Sends(server.targets(), target("Direct")), 5u);
    EXPECT_TRUE(log.pendingRequests().empty());
    const auto lines = captured.At(engine::LogLevel::Info);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        // A position of 0 means the line starts with the words, so a line that merely quotes them
        // does not match.
        return line.find("discard log: ") == 0 && line.find("/Direct") != std::string::npos;
    }));
}

TEST_F(VantleLogTest, AServiceDownForAWhileLosesNothingOnceItIsBack) {
    VantleLog& log = StartLog();
    ASSERT_TRUE(SessionStarted());
    server.Stop();
    VantleLog::Log("Event", {"n", 0});
    // Its direct send and the at-once resend from the queue fail; the next waits two seconds.
    ASSERT_TRUE(FramesUntil([&] { return log.processPending() && log.requestsInFlight() == 0; }));
    // Logged while the queue is busy with event 0, so these ten line up behind it instead of being
    // sent directly and overtaking it.
    for (int i = 1; i <= 10; ++i)
        VantleLog::Log("Event", {"n", i});
    Seconds(4.5f);
    // Event 0 and the ten behind it: the outage has not lasted long enough for event 0 to run out
    // of sends and be dropped.
    EXPECT_EQ(log.pendingRequests().size(), 11u);
    server.Start();
    ASSERT_TRUE(
        FramesUntil([&] { return log.pendingRequests().empty() && !log.processPending(); }));
    std::vector<std::string> expected;
    // Starts at 0 because the event that failed during the outage must still arrive, and in front
    // of the later ones.
    for (int i = 0; i <= 10; ++i)
        expected.push_back(EventTarget("Event?n=_i" + std::to_string(i)));
    EXPECT_EQ(server.TargetsWith("/log/v1/log/"), expected);
}

TEST_F(VantleLogTest, AStalledServiceHoldsTheQueueWithinItsBoundAndGetsItInOrder) {
    constexpr int kEvents = 10000;
    VantleLog& log = StartLog();
    ASSERT_TRUE(SessionStarted());
    // LogEvent sends nothing before the SDK has started. Setting the flag by hand opens it without
    // starting the other services.
    VantleSdk::isInitialized = true;
    // From here requests are taken but not answered until Release, so no send finishes and no
    // place becomes free while the events are logged.
    server.Stall();
    testing_support::LogCapture captured;
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);  // a line per event
    for (int i = 0; i < kEvents; ++i)
        VantleSdk::LogEvent("Tap", {"n", i});
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);

    EXPECT_EQ(log.pendingRequests().size(), VantleLog::kMaxPendingRequests);
    // The direct sends up to their limit, plus the one request the queue keeps in flight for
    // itself. With a limit of 4, for example, that would be 5.
    EXPECT_EQ(log.requestsInFlight(), VantleLog::kMaxDirectSends + 1);
    EXPECT_EQ(http().pending(), VantleLog::kMaxDirectSends + 1);
    const size_t sent = VantleLog::kMaxDirectSends + 1;
    // Each event ends in one of three places: sent, waiting or dropped. The dropped count is
    // therefore the total less the other two, and an event lost without being counted would break
    // this sum.
    EXPECT_EQ(log.droppedRequests(), kEvents - sent - VantleLog::kMaxPendingRequests);
    size_t queuedBytes = 0;
    // Uses the capacity, not the length, so the figure shows the memory the strings hold. It goes
    // into the test report as a property and is not checked against a limit.
    for (const VantleLog::UrlEntry& entry : log.pendingRequests())
        queuedBytes += entry.url.capacity() + sizeof entry;
    RecordProperty("queuedUrlBytes", std::to_string(queuedBytes));
    EXPECT_EQ(captured.At(engine::LogLevel::Warning).size(), 1u) << "one line when dropping starts";

    server.Release();
    ASSERT_TRUE(
        FramesUntil([&] { return log.pendingRequests().empty() && !log.processPending(); }));
    const auto events = server.TargetsWith("/log/v1/log/");
    ASSERT_EQ(events.size(), sent + VantleLog::kMaxPendingRequests);
    const auto target = [&](int n) {
        return EventTarget("log_evt?n=_i" + std::to_string(n) + "&eventName=Tap&countPlay=_i0");
    };
    // The first ones went side by side, so in any order among themselves.
    std::vector<std::string> first(events.begin(), events.begin() + sent);
    // Sorted as text, so n=10 comes before n=2. That does no harm, because the expected list below
    // is sorted the same way and just the set of events matters.
    std::sort(first.begin(), first.end());
    std::vector<std::string> expectedFirst;
    for (size_t n = 0; n < sent; ++n)
        expectedFirst.push_back(target(static_cast<int>(n)));
    std::sort(expectedFirst.begin(), expectedFirst.end());
    EXPECT_EQ(first, expectedFirst);
    // A full queue gives up its oldest entries, so the survivors are the last ones logged. With a
    // bound of 1000, for example, they would be events 9000 to 9999. From index sent onwards the
    // server must have seen them without a gap.
    const int firstKept = kEvents - static_cast<int>(VantleLog::kMaxPendingRequests);
    for (size_t i = sent; i < events.size(); ++i)
        ASSERT_EQ(events[i], target(firstKept + static_cast<int>(i - sent))) << i;
    const auto warnings = captured.At(engine::LogLevel::Warning);
    // The second warning comes once the queue has drained and gives the total, so a long outage
    // costs two lines and not one for each dropped event.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[1],
                HasSubstr(std::to_string(log.droppedRequests()) + " requests were dropped"));
}

TEST_F(VantleLogTest, TheStoredClientIdIsKeptOnlyWhenItIsOne) {
    struct Case {
        const char* stored;
        bool kept;
    };
    // The accepted ids are 24 characters of lowercase letters and digits. The refused ones include
    // a wrong length (3 or 25), capitals, and the characters / and ?, which would change the
    // request's URL because the id is one part of its path.
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwx", true},
        {"0123456789abcdefghijklmn", true},
        {"", false},
        {"abc", false},
        {"ABCDEFGHIJKLMNOPQRSTUVWX", false},
        {"abcdefghijklmnopqrstuvw/", false},
        {"abcdefghijkl?nopqrstuvwx", false},
        {"abcdefghijklmnopqrstuvwxy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case gets its own world, and the id is stored before Init because Init is what
        // reads it and decides whether to keep it.
        engine::World run;
        auto& preferences = run.System<engine::Preferences>();
        preferences.SetString(VantleLog::CLIENT_ID, c.stored);
        VantleLog* log =
            VantleLog::Init(run, {.baseUrl = server.Url(), .appToken = kToken, .autoStart = false});
        ASSERT_NE(log, nullptr);
        const std::string id = log->clientId();
        if (c.kept) {
            EXPECT_EQ(id, c.stored);
        } else {
            EXPECT_EQ(id.size(), VantleLog::CLIENT_ID_LENGTH);
            EXPECT_EQ(id.find_first_not_of(VantleLog::CHARS), std::string::npos);
            // The new id must be written back, or the next launch would find the bad one again and
            // count as yet another client.
            EXPECT_EQ(preferences.GetString(VantleLog::CLIENT_ID), id);
        }
    }
}

TEST_F(VantleLogTest, TheAppTokenNeverReachesTheLog) {
    testing_support::LogCapture captured;
    // The bad reply comes first so that the lines about a failed start are searched for the token
    // too, not just those of a normal run.
    server.ScriptSessionStarts({BadJson(), SessionOk()});
    VantleLog& log = StartLog("yolk");  // the placeholder token writes URLs and replies
    ASSERT_TRUE(SessionStarted());
    VantleLog::Log("Room_Click", {"Location", "House"});
    ASSERT_TRUE(FramesUntil([&] { return log.requestsInFlight() == 0; }));
    // Without this check an empty capture would pass the loop below with nothing examined.
    ASSERT_FALSE(captured.lines().empty());
    bool masked = false;
    for (const auto& line : captured.lines()) {
        EXPECT_THAT(line.text, testing::Not(HasSubstr("yolk"))) << line.text;
        // The missing token alone could mean that no URL was logged. Finding the mask shows that a
        // URL was written and its token replaced.
        masked = masked || line.text.find("/***/") != std::string::npos;
    }
    EXPECT_TRUE(masked);
}

TEST_F(VantleLogTest, PropertiesAreSetAndRead) {
    std::vector<std::optional<game::GetPropertiesResponse>> replies;
    const auto done = [&](const std::optional<game::GetPropertiesResponse>& r) {
        replies.push_back(r);
    };
    // Left without a session on purpose. GetProperties then answers inside the call with status 1,
    // and no frame has to pass before the reply is checked.
    VantleLog& log = StartLog(kToken, false);
    VantleLog::GetProperties(done, {"level"});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]->status, 1);
    EXPECT_EQ(replies[0]->message, "Session null. Call Start first");

    log.SessionStart();
    ASSERT_TRUE(SessionStarted());
    VantleLog::SetProperties({"name", "Mia Rose", "level", 3});
    ASSERT_TRUE(FramesUntil([&] { return log.requestsInFlight() == 0; }));
    // Scripted after the set request has finished, since otherwise that request would take this
    // reply. The empty query below neither uses it nor runs its callback, so the second answer
    // belongs to the last call.
    server.ScriptOtherRequests({{200, R"({"status":0,"clientData":{"level":3,"name":"Mia"}})"}});
    VantleLog::GetProperties(done, {});  // nothing asked, nothing sent
    VantleLog::GetProperties(done, {"level", "name;x"});
    ASSERT_TRUE(FramesUntil([&] { return replies.size() == 2; }));
    const std::string path = std::string(kToken) + "/" + log.clientId();
    EXPECT_THAT(server.TargetsWith("/log/v1/set/"),
                ElementsAre("/log/v1/set/" + path + "?name=Mia%20Rose&level=_i3"));
    // The keys are joined with semicolons behind a single _S prefix. A semicolon inside a key
    // becomes %3B, so \"name;x\" stays one key instead of turning into two.
    EXPECT_THAT(server.TargetsWith("/log/v1/get/"),
                ElementsAre("/log/v1/get/" + path + "?keys=_Slevel;name%3Bx"));
    ASSERT_TRUE(replies[1].has_value());
    EXPECT_EQ(replies[1]->clientData["level"], 3);
    EXPECT_EQ(replies[1]->clientData["name"], "Mia");
}

}  // namespace
