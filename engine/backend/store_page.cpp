#include "engine/backend/store_page.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kMaxUrlLength = 2048;
// Only the system's own opener: a folder early on $PATH cannot stand in for it.
constexpr const char* kOpeners[] = {"/usr/local/bin/xdg-open", "/usr/bin/xdg-open",
                                    "/bin/xdg-open"};

std::string& TestOpener() {
    static std::string opener;
    return opener;
}

std::string FindOpener() {
    if (!TestOpener().empty()) return TestOpener();
    for (const char* path : kOpeners)
        if (::access(path, X_OK) == 0) return path;
    return {};
}

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == ':';
}

// Runs program with one argument in a grandchild, so the game never has to reap it, and waits
// only until it has replaced itself with the program. Answers 0, or the errno that stopped it.
int StartDetached(const std::string& program, const std::string& argument) {
    // Everything the children use is made before fork: after it, only async-signal-safe calls.
    std::string programArg = program;
    std::string urlArg = argument;
    char* const argv[] = {programArg.data(), urlArg.data(), nullptr};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return errno;
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return error;
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        ::setsid();  // its own session: the game's terminal and its signals are not the browser's
        ::execve(program.c_str(), argv, environ);
        const int error = errno;
        [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes without a word when exec succeeds (close-on-exec), or carries its errno.
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) return error;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return ECHILD;
    return 0;
}

}  // namespace

const std::string& StorePageUrl() {
    static const std::string url = PLAYTOWN_STORE_URL;
    return url;
}

bool IsValidStorePageUrl(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() > kMaxUrlLength || !url.starts_with(kScheme)) return false;
    const std::string_view rest = url.substr(kScheme.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.front() == ':')
        return false;
    for (char c : host)
        if (!IsHostCharacter(c)) return false;
    for (char c : rest)
        if (c <= ' ' || c > '~' || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
}

bool OpenStorePage() {
    const std::string& url = StorePageUrl();
    if (!IsValidStorePageUrl(url)) {
        Log::Error("store page: '" + url + "' is not an https URL; not opened");
        return false;
    }
    const std::string opener = FindOpener();
    if (opener.empty()) {
        Log::Warning("store page: no xdg-open to open " + url);
        return false;
    }
    if (const int error = StartDetached(opener, url); error != 0) {
        Log::Warning("store page: " + opener + " did not start: " + std::strerror(error));
        return false;
    }
    return true;
}

void SetUrlOpenerForTests(std::string program) {
    TestOpener() = std::move(program);
}

}  // namespace engine
