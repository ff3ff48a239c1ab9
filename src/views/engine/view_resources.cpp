#include "views/engine/view_resources.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/markup/markup.h"
#include "views/engine/resource_index.h"
#include "views/xib/xib_parser.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fangrove {
namespace {

/// What a layout's loadable path lacks of its file's name.
constexpr std::string_view layoutTextType = ".txt";
constexpr std::array<std::string_view, 2> pictureTypes{".png", ".jpg"};

bool IsPicture(std::string_view file) {
    return std::ranges::any_of(pictureTypes, [&](auto type) { return file.ends_with(type); });
}

UIData::XIBParser ReadLayout(const std::string& file) {
    const std::string text = Assets::LoadText(file);
    const bool tracing = std::exchange(UIData::XIBParser::debugOn, false);
    try {
        UIData::XIBParser layout = UIData::XIBParser::exec(MarkupNode::ParseXml(text));
        UIData::XIBParser::debugOn = tracing;
        return layout;
    } catch (const std::exception& failure) {
        UIData::XIBParser::debugOn = tracing;
        // The reader's messages may quote the file.
        throw Assets::Damaged(file, Printable(failure.what(), 160));
    }
}

const UIData::UIView* FindView(const UIData::UIView& view, std::string_view id) {
    // A nested list is no view of its own, only the views in it.
    if (view.id == id && !dynamic_cast<const UIData::UISubviews*>(&view))
        return &view;
    for (const auto& subview : view.subviews)
        if (const UIData::UIView* found = FindView(*subview, id))
            return found;
    return nullptr;
}

const UIData::UIView* FindView(const UIData::XIBParser& layout, std::string_view id) {
    for (const auto& root : layout._rootObjects)
        if (const auto* view = dynamic_cast<const UIData::UIView*>(root.get()))
            if (const UIData::UIView* found = FindView(*view, id))
                return found;
    return nullptr;
}

/// As the views will be made: a view of its own class for a view class without a custom class.
bool Fits(const UIData::XIBParser& layout, const UIData::UIView& view, std::string_view viewClass) {
    return viewClass.empty() ||
           (view.obj == viewClass && !layout.getCustumClassNameForObjectWithRef(view.id));
}

/// The view that the outlet will hold: the loader sets it from each connection that leads to a
/// view it takes, so the last such connection wins. Null when there is none.
const UIData::UIView* OutletView(const UIData::XIBParser& layout, const RequiredOutlet& outlet) {
    const std::optional<std::string> owner = layout.getFilesOwnerObjectId();
    const UIData::UIView* set = nullptr;
    for (const UIData::IBConnectionRecord& record : layout.getAllConnectionRecords()) {
        if (!owner || !record.outletConnection || Trim(record.label) != outlet.name ||
            Trim(record.source) != Trim(*owner))
            continue;
        const UIData::UIView* view = FindView(layout, Trim(record.destination));
        if (view && Fits(layout, *view, outlet.viewClass))
            set = view;
    }
    return set;
}

/// What is wrong with the layout's outlets, or nothing.
std::optional<std::string> OutletFault(const UIData::XIBParser& layout,
                                       std::span<const RequiredOutlet> outlets) {
    for (const RequiredOutlet& outlet : outlets) {
        const UIData::UIView* view = OutletView(layout, outlet);
        if (!view)
            return fmt::format(
                "its owner's outlet \"{}\" leads to no view{}", outlet.name,
                outlet.viewClass.empty() ? "" : fmt::format(" of class {}", outlet.viewClass));
        if (outlet.within.empty())
            continue;
        const auto holder = std::ranges::find(outlets, outlet.within, &RequiredOutlet::name);
        const UIData::UIView* shown =
            holder == outlets.end() ? nullptr : OutletView(layout, *holder);
        if (shown && !FindView(*shown, view->id))
            return fmt::format("its owner's outlet \"{}\" leads to a view outside the one that "
                               "\"{}\" leads to",
                               outlet.name, outlet.within);
    }
    return std::nullopt;
}

/// What is wrong with the layout's first root view, or nothing.
std::optional<std::string> RootFault(const UIData::XIBParser& layout, std::string_view rootClass) {
    if (rootClass.empty())
        return std::nullopt;
    const auto* first =
        layout._rootObjects.empty()
            ? nullptr
            : dynamic_cast<const UIData::UIView*>(layout._rootObjects.front().get());
    const std::optional<std::string> custom =
        first ? layout.getCustumClassNameForObjectWithRef(first->id) : std::nullopt;
    if (custom && Trim(*custom) == rootClass)
        return std::nullopt;
    return fmt::format("it does not begin with a view of class {}", rootClass);
}

} // namespace

void RequireLayouts(std::string_view indexFile, std::span<const RequiredLayout> layouts) {
    const ResourceIndex index{Assets::LoadText(indexFile)};
    for (const RequiredLayout& required : layouts) {
        const std::string path = index.Lookup(required.name, "");
        if (path == ResourceIndex::notFound)
            throw AssetError(fmt::format("The file {} does not list {}",
                                         (Assets::Root() / indexFile).string(), required.name));
        const std::string file = path + std::string(layoutTextType);
        const UIData::XIBParser layout = ReadLayout(file);
        std::optional<std::string> fault = RootFault(layout, required.rootClass);
        if (!fault)
            fault = OutletFault(layout, required.outlets);
        if (fault)
            throw Assets::Damaged(file, *fault);
    }
}

std::vector<TexturePtr> DecodeIndexedPictures(std::string_view indexFile,
                                              std::string_view atlasName) {
    std::vector<std::string> files = ResourceIndex{Assets::LoadText(indexFile)}.Files();
    for (const std::string_view type : pictureTypes)
        files.push_back(std::string(atlasName) + std::string(type));
    std::vector<TexturePtr> pictures;
    for (const std::string& file : files) {
        if (!IsPicture(file) || !Assets::Exists(file))
            continue;
        try {
            pictures.push_back(Assets::LoadTexture(file));
            pictures.back()->BeginDecoding();
        } catch (const AssetError&) {
            // Its bytes are not a picture. The view that shows it says so.
        }
    }
    return pictures;
}

} // namespace fangrove
