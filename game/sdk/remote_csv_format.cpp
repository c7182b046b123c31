/*
 * Cuts a table body into lines, then a single line into fields. Lines returns views into the
 * caller's body, so the body must outlive them, while Fields builds its own strings because
 * doubled quotes shrink to one. Lines are cut without looking at quotes, so a quoted field cannot
 * hold a line break.
 */
#include "game/sdk/remote_csv_format.h"

namespace game::RemoteCsvFormat {

std::vector<std::string_view> Lines(std::string_view body) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\r' && body[i] != '\n') continue;
        lines.push_back(body.substr(start, i - start));
        // Steps over the "\n" of a "\r\n" pair, which would otherwise add an empty line.
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(body.substr(start));
    return lines;
}

std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    size_t fieldStart = 0;
    size_t i = 0;
    while (i < line.size()) {
        std::string& field = fields.back();
        // A quote further into a field is plain text: 5"x stays 5"x.
        if (line[i] == '"' && i == fieldStart) {
            // A quoted field; an unclosed one runs to the end of the line.
            for (++i; i < line.size(); ++i) {
                if (line[i] != '"') {
                    field += line[i];
                } else if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            continue;
        }
        if (line[i] == ',') {
            fields.emplace_back();
            fieldStart = i + 1;
        } else {
            field += line[i];
        }
        ++i;
    }
    return fields;
}

}  // namespace game::RemoteCsvFormat
