// The HTTP client against a real local server: answers, failures, timeouts, threads, shutdown.
#include "engine/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/world.h"
#include "tests/engine/net/local_server.h"
#include "tests/support/log_capture.h"

namespace {

using engine::HttpClient;
using engine::HttpHeaders;
using engine::HttpResponse;
using engine::World;
using net_test::ClosedPort;
using testing::HasSubstr;
using testing::Not;
using Clock = std::chrono::steady_clock;

// Long enough for any answer from 127.0.0.1, even on a loaded machine.
constexpr double kPatience = 5;

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        httplib::Server& s = local.server();
        s.Get("/hello", [this](const httplib::Request& request, httplib::Response& response) {
            ++helloHits;
            std::lock_guard lock(seenMutex);
            seenHeader = request.get_header_value("X-Playtown-Test");
            response.set_content("hello, client", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            arrived.Open();
            response.set_content(release.Wait() ? "released" : "gave up", "text/plain");
        });
        s.Get("/release", [this](const httplib::Request&, httplib::Response& response) {
            release.Open();
            response.set_content("done", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(HttpClient::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname?token=SECRET-IN-LOCATION");
        });
        local.Start();
    }
    // A handler still waiting would hold the server's shutdown.
    void TearDown() override { release.Open(); }

    HttpClient& client() { return world.System<HttpClient>(); }

    // Sends one request and waits for its answer.
    HttpResponse Fetch(const std::string& url, HttpHeaders headers = {}, double timeout = 2) {
        std::optional<HttpResponse> answer;
        client().Get(
            url, std::move(headers), [&](const HttpResponse& r) { answer = r; }, timeout);
        EXPECT_TRUE(client().WaitIdle(kPatience));
        return answer.value_or(HttpResponse{.error = "(no answer)"});
    }

    net_test::LocalServer local;
    net_test::Gate arrived;  // a request reached /slow
    net_test::Gate release;  // /slow may answer
    std::atomic<int> helloHits = 0;
    std::mutex seenMutex;
    std::string seenHeader;
    World world;
};

TEST_F(HttpClientTest, AnswersWithTheBodyAndSendsTheHeaders) {
    const HttpResponse r = Fetch(local.Url("/hello"), {{"X-Playtown-Test", "mia 42"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello, client");
    EXPECT_EQ(r.error, "");
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seenHeader, "mia 42");
}

TEST_F(HttpClientTest, AnHttpErrorStatusIsAnAnswerNotAFailure) {
    const HttpResponse r = Fetch(local.Url("/missing"));
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.error, "");
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttpsUnlessTestsAllowPlainHttp) {
    struct Case {
        bool plainHttpAllowed;
        int status;
        const char* body;
    };
    // This server speaks plain http, so its redirects lead to plain http: like an https server
    // sending the client off TLS.
    for (const Case& c : {Case{false, 302, ""}, Case{true, 200, "hello, client"}}) {
        SCOPED_TRACE(c.plainHttpAllowed ? "plain http allowed" : "https only");
        HttpClient::AllowPlainHttpForTests(c.plainHttpAllowed);
        const HttpResponse r = Fetch(local.Url("/redirect"));
        HttpClient::AllowPlainHttpForTests(false);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error.empty(), c.plainHttpAllowed);
    }
    EXPECT_EQ(helloHits, 1);
}

TEST_F(HttpClientTest, FailuresAreAnswersWithTheirReason) {
    const std::string port = std::to_string(local.port());
    struct Case {
        const char* what;
        std::string url;
        HttpHeaders headers;
        int status;
    };
    const Case cases[] = {
        {"a refused port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", {}, 0},
        {"TLS with a server that speaks none", "https://127.0.0.1:" + port + "/hello", {}, 0},
        {"a file URL", "file:///etc/hostname", {}, 0},
        {"another protocol", "ftp://127.0.0.1:" + port + "/hello", {}, 0},
        {"a redirect to a file", local.Url("/to-file"), {}, 302},
        {"endless redirects", local.Url("/loop"), {}, 302},
        {"a malformed URL", "http://[::1", {}, 0},
        {"no URL", "", {}, 0},
        {"a header smuggling another", local.Url("/hello"), {{"X-A", "1\r\nX-Injected: yes"}}, 0},
        {"a header name with a colon", local.Url("/hello"), {{"X-A: b", "c"}}, 0},
        {"an empty header name", local.Url("/hello"), {{"", "c"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResponse r = Fetch(c.url, c.headers);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error, "");
        EXPECT_EQ(r.body, "");
    }
    EXPECT_EQ(helloHits, 0);
}

TEST_F(HttpClientTest, ABodyPastTheLimitFails) {
    const HttpResponse r = Fetch(local.Url("/big"));
    EXPECT_NE(r.error, "");
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpClientTest, ASlowServerIsCutOffAtTheTimeout) {
    constexpr double kTimeout = 0.3;
    const auto start = Clock::now();
    const HttpResponse r = Fetch(local.Url("/slow"), {}, kTimeout);
    const std::chrono::duration<double> took = Clock::now() - start;
    EXPECT_TRUE(arrived.Wait(std::chrono::milliseconds(0)));
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.error, HasSubstr("imeout"));
    EXPECT_LT(took.count(), kTimeout + 2);
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
    // /slow answers only once /release has been served: a client that ran one request at a time
    // would wait for /slow to give up first.
    std::optional<HttpResponse> slow, releasing;
    client().Get(local.Url("/slow"), {}, [&](const HttpResponse& r) { slow = r; });
    ASSERT_TRUE(arrived.Wait());
    client().Get(local.Url("/release"), {}, [&](const HttpResponse& r) { releasing = r; });
    ASSERT_TRUE(client().WaitIdle(kPatience));
    ASSERT_TRUE(slow && releasing);
    EXPECT_EQ(slow->body, "released");
    EXPECT_EQ(releasing->body, "done");
}

TEST_F(HttpClientTest, CallbacksRunOnTheMainThreadWhenAFrameTakesThem) {
    int calls = 0;
    std::thread::id calledOn;
    client().Get(local.Url("/hello"), {}, [&](const HttpResponse& r) {
        ++calls;
        calledOn = std::this_thread::get_id();
        EXPECT_EQ(r.status, 200);
    });
    ASSERT_TRUE(client().WaitAnswered(kPatience));
    EXPECT_EQ(calls, 0);  // the answer is in, but no frame has taken it
    EXPECT_EQ(client().pending(), 1u);

    world.Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(client().pending(), 0u);
    world.Step(1.0f / 60);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, EndingTheClientAbortsRunningTransfers) {
    bool called = false;
    const auto start = Clock::now();
    {
        World other;
        other.System<HttpClient>().Get(
            local.Url("/slow"), {}, [&](const HttpResponse&) { called = true; }, 30);
        ASSERT_TRUE(arrived.Wait());
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    EXPECT_FALSE(called);
    EXPECT_LT(took.count(), 2.0);
}

TEST_F(HttpClientTest, FailuresAreLoggedWithoutQueriesOrHeaderValues) {
    testing_support::LogCapture log;
    const std::string closed = std::to_string(ClosedPort());
    Fetch("http://127.0.0.1:" + closed + "/log/app/SECRET-IN-PATH?client=SECRET-IN-QUERY",
          {{"X-Key", "SECRET-IN-HEADER"}});
    Fetch("http://user:SECRET-PASSWORD@127.0.0.1:" + closed + "/");
    Fetch(local.Url("/to-file"));
    ASSERT_EQ(log.lines().size(), 3u);
    for (const auto& line : log.lines()) {
        EXPECT_THAT(line.text, HasSubstr("http://127.0.0.1:"));
        EXPECT_THAT(line.text, Not(HasSubstr("SECRET")));
    }
}

}  // namespace
