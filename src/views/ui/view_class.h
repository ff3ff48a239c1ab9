#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace fangrove::ui {

class View;

/// A class that a layout file can name as a view's custom class.
struct ViewClass {
    std::string_view name;
    /// Null for a class that cannot be made.
    std::shared_ptr<View> (*alloc)() = nullptr;

    template <class T>
    static constexpr ViewClass of() {
        return {T::simpleName, []() -> std::shared_ptr<View> { return std::make_shared<T>(); }};
    }
};

/// The view classes of one part of the program; see Engine::AddAssembly.
using Assembly = std::span<const ViewClass>;

} // namespace fangrove::ui
