/*
 * Turns reply bodies of the log service into typed structs, reporting malformed ones by result and
 * not by exception. Each public parser parses the text, lets ReadResponse fill the shared status
 * and message, then reads the fields of its own kind. A failure gives nullopt with the reason in
 * error; on success error keeps whatever the caller had in it.
 */
#include "game/sdk/log_service_replies.h"

#include <limits>

namespace game {
namespace {

// Reads the fields every reply has; false with the reason when the body is not a reply.
bool ReadResponse(const nlohmann::json& body, LogServiceResponse& out, std::string& error) {
    // An array or a bare number is valid JSON too. Without this test the lookups below would find
    // nothing and it would pass as a reply full of defaults.
    if (!body.is_object()) {
        error = "the reply is not a JSON object";
        return false;
    }
    if (auto it = body.find("status"); it != body.end()) {
        // The range is tested before get<int>, which would narrow silently: 4294967296 is refused
        // here instead of turning into 0. A null status is refused as well, whereas a null message
        // counts as absent.
        if (!it->is_number_integer() || *it < std::numeric_limits<int>::min() ||
            *it > std::numeric_limits<int>::max()) {
            error = "the reply's status is not a whole number";
            return false;
        }
        out.status = it->get<int>();
    }
    if (auto it = body.find("message"); it != body.end() && !it->is_null()) {
        if (!it->is_string()) {
            error = "the reply's message is not text";
            return false;
        }
        out.message = it->get<std::string>();
    }
    return true;
}

bool ReadString(const nlohmann::json& body, const char* field, std::string& out,
                std::string& error) {
    auto it = body.find(field);
    // An absent or null field is no error: out keeps the value it had.
    if (it == body.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("the reply's ") + field + " is not text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// The body as JSON, or a discarded value with the parse error.
nlohmann::json Parse(std::string_view body, std::string& error) {
    // The false turns parse exceptions off, so callers must test for a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) error = "the reply is not JSON";
    return parsed;
}

}  // namespace

std::optional<LogServiceResponse> ParseLogServiceResponse(std::string_view body,
                                                          std::string& error) {
    const nlohmann::json parsed = Parse(body, error);
    LogServiceResponse out;
    if (parsed.is_discarded() || !ReadResponse(parsed, out, error)) return std::nullopt;
    return out;
}

std::optional<SessionStartResponse> ParseSessionStartResponse(std::string_view body,
                                                              std::string& error) {
    const nlohmann::json parsed = Parse(body, error);
    SessionStartResponse out;
    // The order matters: evaluation stops at the first failure, so error keeps the first reason. A
    // discarded value must not reach ReadResponse, which would overwrite "the reply is not JSON"
    // with its own message.
    if (parsed.is_discarded() || !ReadResponse(parsed, out, error) ||
        !ReadString(parsed, "sessionId", out.sessionId, error) ||
        !ReadString(parsed, "baseUrl", out.baseUrl, error))
        return std::nullopt;
    return out;
}

std::optional<GetPropertiesResponse> ParseGetPropertiesResponse(std::string_view body,
                                                                std::string& error) {
    const nlohmann::json parsed = Parse(body, error);
    GetPropertiesResponse out;
    if (parsed.is_discarded() || !ReadResponse(parsed, out, error)) return std::nullopt;
    // Copied whatever its JSON type, null included; checking its shape is left to the caller.
    if (auto it = parsed.find("clientData"); it != parsed.end()) out.clientData = *it;
    return out;
}

}  // namespace game
