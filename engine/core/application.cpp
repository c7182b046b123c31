/*
 * Keeps the compile-time version text in one string, built once.
 */
#include "engine/core/application.h"

namespace engine {

const std::string& Application::version() {
    static const std::string v = PLAYTOWN_VERSION;
    return v;
}

}  // namespace engine
