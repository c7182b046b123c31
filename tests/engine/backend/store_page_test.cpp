// The store page: the configured URL reaches the opener as its one argument, through no shell,
// in a process the game does not keep; a missing opener is one log line.

#include "engine/backend/store_page.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/log_capture.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a private directory with a named pipe and a shell script standing in for the URL
// opener. The code under test starts the script, which writes what it was given into the pipe for
// ReadArguments to collect.
class StorePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "playtown-opener-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        _fifo = _dir / "argv";
        ASSERT_EQ(::mkfifo(_fifo.c_str(), 0600), 0);
        // The fake opener tells the test its arguments, one a line, after their count.
        _opener = _dir / "opener";
        // Printing the count first exposes a URL split in two, which would start with 2. The
        // temporary stream closes at the end of the statement, so the script is complete on disk
        // before it is made executable and run.
        std::ofstream(_opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << _fifo.string()
                               << "'\n";
        fs::permissions(_opener, fs::perms::owner_all);
        engine::SetUrlOpenerForTests(_opener.string());
    }
    void TearDown() override {
        // The opener path is set through a free function and would outlast this fixture, so it is
        // replaced before the script it names is deleted.
        engine::SetUrlOpenerForTests({});
        fs::remove_all(_dir);
    }

    // What the opener wrote, waiting for it at most a few seconds so a broken opener fails the
    // test instead of hanging it.
    std::string ReadArguments() {
        // Without O_NONBLOCK, opening a pipe for reading waits until some process opens it for
        // writing, which would hang here if the opener never ran.
        const int fd = ::open(_fifo.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        std::string text;
        pollfd p{fd, POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0) {
            char buffer[256];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) text.append(buffer, static_cast<size_t>(got));
            // A read of zero means no writer has the pipe open. Before any text has come, the
            // script may not have opened it yet, so the loop goes on; after text, it means the
            // script has finished.
            if (got == 0 && !text.empty()) break;
            // EAGAIN means a writer is connected but has written nothing yet, so it leads to
            // another poll.
            if (got < 0 && errno != EAGAIN) break;
        }
        ::close(fd);
        return text;
    }

    fs::path _dir;
    fs::path _fifo;
    fs::path _opener;
};

TEST_F(StorePageTest, TheOpenerGetsTheConfiguredUrlAsItsOneArgument) {
    ASSERT_TRUE(engine::OpenStorePage());
    EXPECT_EQ(ReadArguments(), "1\n" + engine::StorePageUrl() + "\n");
}

TEST_F(StorePageTest, TheGameKeepsNoChildProcess) {
    ASSERT_TRUE(engine::OpenStorePage());
    (void)ReadArguments();
    // Cleared so that the ECHILD below can come only from waitpid. ECHILD says there is no child
    // at all, neither running nor waiting to be reaped; a child still running would make waitpid
    // return 0 under WNOHANG. Reading the arguments first makes sure the opener really ran.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(StorePageTest, AnOpenerThatCannotStartIsOneWarning) {
    // The directory exists but holds no such file, so the start itself fails, and that failure
    // must reach the caller as false.
    engine::SetUrlOpenerForTests((_dir / "missing").string());
    testing_support::LogCapture log;
    EXPECT_FALSE(engine::OpenStorePage());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("missing"), std::string::npos);
}

TEST(StorePageUrl, TheConfiguredOneIsValid) {
    EXPECT_TRUE(engine::IsValidStorePageUrl(engine::StorePageUrl())) << engine::StorePageUrl();
}

struct UrlCase {
    const char* url;
    bool valid;
};

// Lets the test framework show the URL of a failing row instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const UrlCase& c) {
    return out << c.url;
}

class StorePageUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(StorePageUrls, AreHttpsWithAHostAndNothingToSplit) {
    EXPECT_EQ(engine::IsValidStorePageUrl(GetParam().url), GetParam().valid);
}

// A port, a path, a query and a fragment are accepted. Refused are other schemes, an upper-case
// scheme, an empty host, a host with a leading hyphen or an underscore, and spaces, quotes,
// backticks, backslashes, line breaks or non-ASCII bytes wherever they appear in the table.
INSTANTIATE_TEST_SUITE_P(
    Table, StorePageUrls,
    ::testing::Values(UrlCase{"https://play.google.com/store/apps/details?id=com.a.b", true},
                      UrlCase{"https://example.org", true},
                      UrlCase{"https://example.org:8443/x#top", true},
                      UrlCase{"http://example.org/", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"https://", false}, UrlCase{"https:///path", false},
                      UrlCase{"https://-x.org/", false}, UrlCase{"https://a b.org/", false},
                      UrlCase{"https://a.org/x y", false}, UrlCase{"https://a.org/\"x", false},
                      UrlCase{"https://a.org/'x", false}, UrlCase{"https://a.org/`id`", false},
                      UrlCase{"https://a.org/x\\y", false}, UrlCase{"https://a.org/\n", false},
                      UrlCase{"https://a.org/\xc3\xa9", false}, UrlCase{"HTTPS://a.org/", false},
                      UrlCase{"https://a_b.org/", false}, UrlCase{" https://a.org/", false}));

}  // namespace
