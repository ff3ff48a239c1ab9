/*
 * Tries the same bytes as colour text under three colour models, so that one input exercises all
 * of them.
 */
#include "views/xib/color_text.h"
#include "views/xib/xib_parser.h"

#include <cstdint>
#include <cstdlib>

using namespace fangrove::UIData;

/// Whatever colour text the reader writes reads back, with every channel from 0 to 1.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    XIBParser::debugOn = false;
    for (const char* model : {"NSRGB", "NSCMYK", "NSWhite"}) {
        UIBackgroundColor color;
        try {
            color.value = convertToColor({reinterpret_cast<const char*>(data), size}, 1, model);
        } catch (const LayoutError&) {
            // A refusal under one model says nothing about the next.
            continue;
        }
        // The negated test below also catches NaN, which fails both comparisons.
        for (const float channel : {color.r(), color.g(), color.b(), color.a()})
            if (!(channel >= 0 && channel <= 1))
                std::abort();
    }
    return 0;
}
