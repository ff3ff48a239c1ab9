#include "views/xib/xib_parser.h"

#include <cstdint>

using namespace fangrove;

/// A layout file is read, or refused with one of the reader's own errors. The files in
/// assets/layouts/ make a good first corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    UIData::XIBParser::debugOn = false;
    try {
        const auto file = UIData::XIBParser::exec(
            MarkupNode::ParseXml({reinterpret_cast<const char*>(data), size}));
        for (const auto& root : file._rootObjects)
            file.getCustumClassNameForObjectWithRef(root->id);
    } catch (const MarkupError&) {
    } catch (const UIData::LayoutError&) {
    }
    return 0;
}
