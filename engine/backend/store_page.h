#pragma once
// Opens the game's page in the app store (the rating popup's "good" answer).
//
// The page is one fixed https URL chosen when the game is built (the CMake setting
// PLAYTOWN_STORE_URL, checked there and again here). On the desktop it goes to the desktop's URL
// opener, xdg-open from the system folders, started as a process of its own (no shell: the URL
// is its one argument) that the game neither waits for nor outlives. When it cannot start, one
// log line says why and nothing else happens. Main thread only.

#include <string>
#include <string_view>

namespace engine {

// The configured store page.
[[nodiscard]] const std::string& StorePageUrl();

// Starts the opener on the store page; answers whether it started.
bool OpenStorePage();

// An https URL with a host name and nothing an opener could split or read as more than a URL:
// printable ASCII only, no spaces, quotes, backslashes or backticks; at most 2048 characters.
[[nodiscard]] bool IsValidStorePageUrl(std::string_view url);

// Tests start this program instead of xdg-open (it gets the same single argument); empty goes
// back to xdg-open.
void SetUrlOpenerForTests(std::string program);

}  // namespace engine
