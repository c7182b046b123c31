/*
 * Turns C++ type names into short ones without their namespaces.
 */
#include "engine/scene/type_table.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::scene_detail {

std::string_view ShortTypeName(std::string_view written) {
    const size_t colons = written.rfind("::");
    return colons == std::string_view::npos ? written : written.substr(colons + 2);
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so std::free must release the buffer; if demangling
    // fails, the raw type.name() is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return std::string(ShortTypeName(status == 0 && demangled ? demangled.get() : type.name()));
}

}  // namespace engine::scene_detail
