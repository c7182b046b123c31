#pragma once
// Readable findings in test failures.

#include <ostream>

#include "tools/content_check/finding.h"

namespace content_check {

inline void PrintTo(const Finding& finding, std::ostream* out) {
    *out << "{line " << finding.line << ": \"" << finding.message << "\"}";
}

}  // namespace content_check
