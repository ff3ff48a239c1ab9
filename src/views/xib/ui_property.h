#pragma once

#include "platform/core/color.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fangrove::UIData {

/// One value that a layout file gives a view.
struct UIProperty {
    virtual ~UIProperty() = default;
};

struct UIFrame : UIProperty {
    Vec2 size{0};
    Vec2 origin{0};
};

struct UIFrameSize : UIProperty {
    Vec2 size{0};
};

/// Everything but a frame stays text, and its class says what the text means.
struct UITextualProperty : UIProperty {
    std::string value;
};

struct UIText : UITextualProperty {};
struct UITextColor : UITextualProperty {};
struct UIAlpha : UITextualProperty {};
struct UIValue : UITextualProperty {};
struct UIOn : UITextualProperty {};
struct UINormalTitle : UITextualProperty {};
struct UIMinValue : UITextualProperty {};
struct UIMaxValue : UITextualProperty {};
struct UIUserInteractionEnabled : UITextualProperty {};
struct UIFont : UITextualProperty {};
struct SegmentTitles : UITextualProperty {};
struct UIItems : UITextualProperty {};
struct UIImage : UITextualProperty {};
struct UIStringProperty : UITextualProperty {};

/// Holds a colour text, "#RRGGBB" or "#RRGGBB:alpha". Each reading is from 0 to 1, and throws
/// LayoutError when its part of the text is malformed.
struct UIBackgroundColor : UITextualProperty {
    float r() const { return channel(0); }
    float g() const { return channel(1); }
    float b() const { return channel(2); }
    float a() const;
    Color color() const { return {r(), g(), b(), a()}; }

private:
    float channel(std::size_t index) const;
};

using Properties = std::map<std::string, std::shared_ptr<const UIProperty>, std::less<>>;

template <class T>
std::shared_ptr<const UIProperty> MakeProperty(std::string value) {
    auto property = std::make_shared<T>();
    property->value = std::move(value);
    return property;
}

/// Null when there is no such entry or it is of another kind.
template <class T = UIProperty>
const T* FindProperty(const Properties& properties, std::string_view name) {
    const auto entry = properties.find(name);
    return entry == properties.end() ? nullptr : dynamic_cast<const T*>(entry->second.get());
}

/// Throws when there is no such entry or it is of another kind.
template <class T>
const T& GetProperty(const Properties& properties, std::string_view name) {
    if (const T* property = FindProperty<T>(properties, name))
        return *property;
    throw std::runtime_error("The property \"" + std::string(name) + "\" is " +
                             (properties.contains(name) ? "of another kind" : "missing"));
}

} // namespace fangrove::UIData
