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

/// Whether some connection sets it. The loader skips those that do not, so one is enough.
bool Connects(const UIData::XIBParser& layout, const RequiredOutlet& outlet) {
    const std::optional<std::string> owner = layout.getFilesOwnerObjectId();
    return owner && std::ranges::any_of(layout.getAllConnectionRecords(), [&](const auto& record) {
               if (!record.outletConnection || Trim(record.label) != outlet.name ||
                   Trim(record.source) != Trim(*owner))
                   return false;
               const UIData::UIView* view = FindView(layout, Trim(record.destination));
               return view && Fits(layout, *view, outlet.viewClass);
           });
}

} // namespace

void RequireLayouts(std::string_view indexFile, std::span<const std::string_view> names,
                    std::span<const RequiredOutlet> outlets) {
    const ResourceIndex index{Assets::LoadText(indexFile)};
    for (const std::string_view name : names) {
        const std::string path = index.Lookup(name, "");
        if (path == ResourceIndex::notFound)
            throw AssetError(fmt::format("The file {} does not list {}",
                                         (Assets::Root() / indexFile).string(), name));
        const std::string file = path + std::string(layoutTextType);
        const UIData::XIBParser layout = ReadLayout(file);
        for (const RequiredOutlet& outlet : outlets)
            if (outlet.layout == name && !Connects(layout, outlet))
                throw Assets::Damaged(
                    file, fmt::format("its owner's outlet \"{}\" leads to no view{}", outlet.name,
                                      outlet.viewClass.empty()
                                          ? ""
                                          : fmt::format(" of class {}", outlet.viewClass)));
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
