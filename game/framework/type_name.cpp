/*
 * Turns a runtime type into readable text, which one scan rewrites with dots and another cuts down
 * to its last name.
 */
#include "game/framework/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace game {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, so free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string DottedTypeName(std::string_view cppName) {
    std::string dotted;
    dotted.reserve(cppName.size());
    bool segmentStart = true;
    for (size_t i = 0; i < cppName.size(); ++i) {
        if (cppName.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
            segmentStart = true;
            continue;
        }
        const char c = cppName[i];
        // toupper is undefined for negative char values, hence the cast to unsigned char.
        dotted += segmentStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        segmentStart = false;
    }
    return dotted;
}

// The result points into cppName and lives no longer than that text. For "a::B<c::D>" start
// becomes 3, giving "B<c::D>".
std::string_view UnqualifiedTypeName(std::string_view cppName) {
    size_t start = 0;
    int depth = 0;  // inside template arguments, "::" qualifies an argument, not the type
    for (size_t i = 0; i < cppName.size(); ++i) {
        const char c = cppName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && cppName.compare(i, 2, "::") == 0) {
            start = i + 2;
            ++i;
        }
    }
    return cppName.substr(start);
}

}  // namespace game
