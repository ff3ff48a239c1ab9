#pragma once

#include "platform/core/handle.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fangrove::ui {

struct Outlet;

/// Anything that a layout file's connections can join: a view, or the file's owner.
class Connectable : public virtual Tracked {
public:
    virtual ~Connectable() = default;

    /// Without its namespace, as layout files write it.
    virtual std::string_view className() const = 0;
    virtual std::vector<Outlet> outlets();
};

/// A member that a layout file can set by name. Setting it to something of the wrong class throws.
struct Outlet {
    enum class Kind { Property, Field, Method };

    std::string_view name;
    Kind kind;
    std::function<void(Connectable&)> set;

    template <class T>
    static Outlet field(std::string_view name, Handle<T>& member) {
        return {name, Kind::Field, [&member](Connectable& value) { member = as<T>(value); }};
    }

    template <class Owner, class T>
    static Outlet property(std::string_view name, Owner& owner, void (Owner::*setter)(T&)) {
        return {name, Kind::Property,
                [&owner, setter](Connectable& value) { (owner.*setter)(as<T>(value)); }};
    }

    /// Named "set_" and the connection's label. It serves when no member has the label itself.
    template <class Owner, class T>
    static Outlet method(std::string_view name, Owner& owner, void (Owner::*setter)(T&)) {
        return {name, Kind::Method, property(name, owner, setter).set};
    }

    static std::vector<Outlet> join(std::vector<Outlet> inherited,
                                    std::initializer_list<Outlet> own) {
        inherited.insert(inherited.end(), own);
        return inherited;
    }

private:
    template <class T>
    static T& as(Connectable& value) {
        if (auto* converted = dynamic_cast<T*>(&value))
            return *converted;
        throw std::invalid_argument("The outlet does not take the class " +
                                    std::string(value.className()));
    }
};

inline std::vector<Outlet> Connectable::outlets() {
    return {};
}

} // namespace fangrove::ui
