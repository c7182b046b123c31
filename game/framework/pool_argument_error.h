#pragma once
// A pool refused how it was set up: the message says what is wrong, argument() names the
// constructor argument at fault.

#include <stdexcept>
#include <string>

namespace game {

class PoolArgumentError : public std::invalid_argument {
public:
    PoolArgumentError(const std::string& message, std::string argument)
        : std::invalid_argument(message), _argument(std::move(argument)) {}

    [[nodiscard]] const std::string& argument() const noexcept { return _argument; }

private:
    std::string _argument;
};

}  // namespace game
