/*
 * Implements identifier creation, comparison and hashing, and the JSON form shared by the
 * identifier kinds. JsonTraits calls ReadIdentifier on copies of the target's id and name and
 * commits them only on success, so a failed read may leave those copies half changed without harm.
 */
#include "Arvix/Types/ArType.h"

#include <boost/json/object.hpp>
#include <fmt/format.h>

#include "Arvix/Types/ArConstants.h"
#include "Arvix/Types/GuidText.h"

namespace Arvix::Types {

ArType::ArType() : name(ArConstants::NONE), id(NewGuidText()) {}

bool ArType::IsNone() const { return IsBlank(id); }

void ArType::Reset() { id.clear(); }

bool ArType::Equals(const ArType* other) const {
    if (!other) return false;
    if (other == this) return true;
    // The dynamic types are compared, so a button and a screen holding the same GUID are not equal
    // here, though operator== says they are.
    if (typeid(*other) != typeid(*this)) return false;
    return SameId(*other);
}

// The kind is not part of the hash: equal ids of two kinds share a hash and Equals separates them.
std::size_t ArType::GetHashCode() const { return IsBlank(id) ? 0 : std::hash<std::string>{}(id); }

namespace detail {

bool ReadIdentifier(const boost::json::value& json, std::string& id, std::string& name, engine::ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) {
        context.Fail(
            fmt::format("expected an identifier {{\"id\", \"name\"}}, got {}", engine::detail::JsonKindName(json)));
        return false;
    }
    // A bad id does not end the read, so the name is still checked and one pass can report both
    // problems.
    bool ok = true;
    if (const auto* value = object->if_contains("id")) {
        engine::JsonFieldScope scope(context, "id");
        if (const auto* text = value->if_string()) {
            // Blank text passes and means none. Otherwise the exact lowercase form is required
            // because ids are compared as plain text.
            if (!IsBlank(*text) && !IsGuidText(*text)) {
                context.Fail(fmt::format("\"{}\" is not a GUID (36 lowercase hexadecimal digits and hyphens)",
                                         std::string_view(*text)));
                ok = false;
            } else {
                id.assign(text->data(), text->size());
            }
        } else if (value->is_null()) {
            id.clear();
        } else {
            context.Fail(fmt::format("expected a string, got {}", engine::detail::JsonKindName(*value)));
            ok = false;
        }
    }
    if (const auto* value = object->if_contains("name")) {
        engine::JsonFieldScope scope(context, "name");
        // Read returns no result here, so a grown error count is what reveals a failure.
        const std::size_t before = context.errors.size();
        std::string read = name;
        engine::Read(*value, read, context);
        if (context.errors.size() == before) name = std::move(read);
        else ok = false;
    }
    return ok;
}

boost::json::value WriteIdentifier(const std::string& id, const std::string& name) {
    return boost::json::object{{"id", id}, {"name", name}};
}

} // namespace detail
} // namespace Arvix::Types
