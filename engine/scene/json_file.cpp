/*
 * Loads content files as JSON and turns positions in them into text for error messages.
 * ReadJsonFile reads the whole file, parses it and returns it as shared, const data, so values
 * inside keep their addresses while someone holds it. PointerTo relies on that, since it finds a
 * value by address.
 */
#include "engine/scene/json_file.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/scene/content.h"
#include "engine/scene/scene_load_error.h"

namespace engine::scene_detail {
namespace {

// "line:column" of a 1-based byte position.
std::string LineAndColumn(const std::string& text, size_t byte) {
    // Counts bytes, not characters. For "{", a newline and "  x" with the fault at byte 5, the
    // loop passes four bytes and gives "2:3".
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " prefix.
std::string ParseMessage(const nlohmann::json::parse_error& e) {
    std::string_view what = e.what();
    if (const size_t column = what.find("column "); column != std::string_view::npos)
        if (const size_t colon = what.find(": ", column); colon != std::string_view::npos)
            what.remove_prefix(colon + 2);
    return std::string(what);
}

// Appends the path below `at` that leads to target; false when target is not below it.
bool FindPath(const nlohmann::json& at, const nlohmann::json& target, std::string& path) {
    // Compares addresses, so an equal value elsewhere does not match, and neither does a copy of
    // the target.
    if (&at == &target) return true;
    const size_t length = path.size();
    if (at.is_object()) {
        for (auto it = at.begin(); it != at.end(); ++it) {
            AppendPointerKey(path, it.key());
            if (FindPath(it.value(), target, path)) return true;
            // Drops the failed branch, so the next sibling starts from the parent's path again.
            path.resize(length);
        }
    } else if (at.is_array()) {
        for (size_t i = 0; i < at.size(); ++i) {
            path += '/' + std::to_string(i);
            if (FindPath(at[i], target, path)) return true;
            path.resize(length);
        }
    }
    return false;
}

}  // namespace

void AppendPointerKey(std::string& pointer, std::string_view key) {
    pointer += '/';
    // Keeps a key with a slash as one pointer step: "a/b~c" becomes "/a~1b~0c".
    for (char ch : key) {
        if (ch == '~')
            pointer += "~0";
        else if (ch == '/')
            pointer += "~1";
        else
            pointer += ch;
    }
}

std::string PointerTo(const nlohmann::json& document, const nlohmann::json& value) {
    std::string path;
    return FindPath(document, value, path) ? path : std::string();
}

std::shared_ptr<const JsonFile> ReadJsonFile(const std::string& relativePath) {
    const std::filesystem::path full = Content::FullPath(relativePath);
    // Binary mode avoids line-ending translation, so the parser's byte positions match the file.
    std::ifstream in(full, std::ios::binary);
    if (!in) throw SceneLoadError(relativePath, "", "cannot open " + full.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    auto file = std::make_shared<JsonFile>();
    file->path = relativePath;
    try {
        file->document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // No document exists yet, so line and column stand where other errors put a JSON pointer.
        throw SceneLoadError(relativePath, LineAndColumn(text, e.byte),
                             "invalid JSON: " + ParseMessage(e));
    }
    return file;
}

bool ContentFileExists(const std::string& relativePath) {
    std::error_code error;
    // The error_code overload reports a failed file query as false instead of throwing.
    return std::filesystem::is_regular_file(Content::FullPath(relativePath), error);
}

}  // namespace engine::scene_detail
