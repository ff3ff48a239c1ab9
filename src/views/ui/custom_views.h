#pragma once

#include "views/ui/controls.h"
#include "views/ui/view_class.h"

// The framework's own classes that a layout file can name as a view's custom class.
namespace fangrove {

namespace CommonCode {

class AutoresizingView : public ui::View {
public:
    static constexpr std::string_view simpleName = "AutoresizingView";
    std::string_view className() const override { return simpleName; }
};

class Navbar : public ui::View {
public:
    static constexpr std::string_view simpleName = "Navbar";
    std::string_view className() const override { return simpleName; }
};

class Checkbox : public ui::Button {
public:
    static constexpr std::string_view simpleName = "Checkbox";
    std::string_view className() const override { return simpleName; }

    /// It cannot be ticked, so only the first image is ever shown.
    void setupWithImages(std::string_view unticked, std::string_view /*ticked*/) {
        setBackgroundImageForState(unticked, State::Normal);
    }
};

} // namespace CommonCode

namespace AppCode {

class VUQButton : public ui::Button {
public:
    static constexpr std::string_view simpleName = "VUQButton";
    std::string_view className() const override { return simpleName; }
};

} // namespace AppCode

/// The class of any name that nothing has registered.
class CustumClassNotFound : public ui::View {
public:
    static constexpr std::string_view simpleName = "CustumClassNotFound";
    std::string_view className() const override { return simpleName; }
};

/// The plain view that stands in for a custom class that cannot be made.
class CustumClassHadNoAlloc : public ui::View {
public:
    std::string_view className() const override { return "CustumClassHadNoAlloc"; }
};

inline constexpr std::array frameworkClasses{
    ui::ViewClass::of<CommonCode::AutoresizingView>(),
    ui::ViewClass::of<CommonCode::Navbar>(),
    ui::ViewClass::of<CommonCode::Checkbox>(),
    ui::ViewClass::of<AppCode::VUQButton>(),
};

} // namespace fangrove
