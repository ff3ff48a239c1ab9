#pragma once

#include "views/ui/view.h"

namespace fangrove::ui {

/// Turns layout files into views.
class UISystem {
public:
    using Views = std::vector<std::shared_ptr<View>>;

    /// Makes the views of a file, given by resource name, sets its outlets and returns its roots.
    /// The owner, which may be null, stands for the file's owner in those. Throws when the file
    /// cannot be read or a root is not a view; lesser faults are logged and the load goes on.
    static Views loadXIB(std::string_view xibFile, Connectable* owner);

    /// The first root of a file that has no owner. Throws unless it is a `T`.
    template <class T>
    static std::shared_ptr<T> loadFirstView(std::string_view xibFile) {
        const Views roots = loadXIB(xibFile, nullptr);
        if (auto view = std::dynamic_pointer_cast<T>(roots.empty() ? nullptr : roots.front()))
            return view;
        throw std::runtime_error(std::string(xibFile) + " does not begin with a view of class " +
                                 std::string(T::simpleName));
    }

    /// One plain square view, to stand for a file that is missing.
    static Views placeholder(float side);
};

} // namespace fangrove::ui
