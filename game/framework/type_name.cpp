#include "game/framework/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

namespace game {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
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
        dotted += segmentStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        segmentStart = false;
    }
    return dotted;
}

}  // namespace game
