// The data directory's order of choice: the app, PLAYTOWN_DATA_DIR, XDG_DATA_HOME, HOME.
#include "engine/storage/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

using engine::DataDirectory;

// Sets or unsets an environment variable, and puts it back as it was when it ends.
class ScopedEnvironment {
public:
    // Notes the present value before changing it. Only the pointer to the name is kept, so the
    // name must outlive this object; the test passes literals.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied before setenv or unsetenv runs, as either may invalidate the text that getenv
        // points to.
        if (const char* old = ::getenv(name)) _old = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;  // restores once
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    const char* _name;
    // Holds nothing if the variable was unset, so that the destructor unsets it again instead of
    // leaving it set to empty text.
    std::optional<std::string> _old;
};

TEST(DataDirectoryTest, IsChosenInOrder) {
    const std::nullopt_t unset = std::nullopt;
    struct Case {
        const char* what;
        std::string chosen;  // empty: the app chose nothing
        // nullopt unsets the variable, while "" sets it to empty text; rows use both because they
        // must lead to the same choice.
        std::optional<std::string> own, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"the app's choice wins", "/chosen", "/own", "/xdg", "/home/u", "/chosen"},
        {"then the game's variable", "", "/own", "/xdg", "/home/u", "/own"},
        {"then XDG_DATA_HOME", "", unset, "/xdg", "/home/u", "/xdg/playtown"},
        {"an empty variable is unset", "", "", "/xdg", "/home/u", "/xdg/playtown"},
        {"a relative XDG_DATA_HOME is ignored", "", unset, "rel/xdg", "/home/u",
         "/home/u/.local/share/playtown"},
        {"then HOME", "", unset, unset, "/home/u", "/home/u/.local/share/playtown"},
        {"nothing known", "", unset, "", unset, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three guards last for one row and are undone at the end of the loop body, so no row
        // sees another's environment.
        ScopedEnvironment own("PLAYTOWN_DATA_DIR", c.own);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        DataDirectory::Set(c.chosen);
        EXPECT_EQ(DataDirectory::path(), c.expected);
    }
    // The choice outlasts the test, so it is cleared for the tests that run later in the same
    // process.
    DataDirectory::Set({});
}

}  // namespace
