#pragma once
// What a FieldReader reads for: the file named in error messages, and the scope in which its
// "@path" references resolve (none for assets, which live outside any tree).

#include <string>

namespace engine::scene_detail {

class ReferenceScope;

class ReadContext {
public:
    ReadContext(const std::string& file, ReferenceScope* scope) : _file(file), _scope(scope) {}

    [[nodiscard]] const std::string& file() const { return _file; }
    [[nodiscard]] ReferenceScope* scope() const { return _scope; }

private:
    const std::string& _file;
    ReferenceScope* _scope;
};

}  // namespace engine::scene_detail
