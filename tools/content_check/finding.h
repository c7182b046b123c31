#pragma once
// One problem found in a content file: where, and what is wrong in words an artist can act on.

#include <string>

namespace content_check {

struct Finding {
    int line = 1;
    std::string message;

    bool operator==(const Finding&) const = default;
};

}  // namespace content_check
