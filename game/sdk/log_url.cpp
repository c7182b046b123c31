/*
 * Builds request URLs in two steps: LogPath escapes and joins the path parts, and BuildLogUrl
 * appends that finished path as it stands, then the query it escapes itself.
 */
#include "game/sdk/log_url.h"

#include <vector>

#include "engine/net/url_escape.h"

namespace game {

std::string LogPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (std::string_view part : parts) {
        // Tests the text so far, not the index: {"", "a"} gives "a", but {"a", "", "b"} gives
        // "a//b".
        if (!path.empty()) path += '/';
        path += engine::UrlEscape(part);
    }
    return path;
}

std::string BuildLogUrl(std::string_view baseUrl, std::string_view path,
                        const LogParameters& parameters) {
    std::string url;
    url.reserve(baseUrl.size() + path.size() + 16 * parameters.size() + 2);
    url.append(baseUrl).append("/").append(path);
    // Each key once, at its first place, with its last value. Lists are a handful of pairs, so a
    // scan beats a map.
    struct Pair {
        std::string key;
        // Points into parameters, which outlives this local list.
        const LogValue* value;
    };
    std::vector<Pair> pairs;
    pairs.reserve(parameters.size() / 2);
    for (size_t i = 0; i + 1 < parameters.size(); i += 2) {
        std::string key = parameters[i].Text();
        Pair* same = nullptr;
        for (Pair& pair : pairs)
            if (pair.key == key) same = &pair;
        if (same) {
            // {"a", 1, "b", 2, "a", 3} becomes "a=_i3&b=_i2".
            same->value = &parameters[i + 1];
        } else {
            pairs.push_back({std::move(key), &parameters[i + 1]});
        }
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        url += i == 0 ? '?' : '&';
        url += engine::UrlEscape(pairs[i].key);
        url += '=';
        pairs[i].value->EncodeTo(url);
    }
    return url;
}

}  // namespace game
