/*
 * Gives each object a slot in one shared table at construction and frees it in the base
 * destructor, after derived destructors have run.
 */
#include "engine/core/object.h"

#include "engine/core/handle_table.h"

namespace engine {
namespace {

HandleTable<Object>& Table() {
    static HandleTable<Object> table;
    return table;
}

}  // namespace

Object::Object() : _id(Table().Add(*this)) {}

Object::~Object() {
    Table().Release(_id);
}

Object* Object::Resolve(ObjectId id) noexcept {
    return Table().Resolve(id);
}

}  // namespace engine
