#pragma once

#include "gui/bitmap_font.h"

#include <string>

namespace fangrove {

/// A development aid: draws what is typed in three fonts, from small to huge.
class FontTest : public Component {
public:
    Handle<BitmapFont> font1;
    Handle<BitmapFont> font2;
    Handle<BitmapFont> font3;
    std::string str;

private:
    void OnGUI() override;
    void EditText();
};

} // namespace fangrove
