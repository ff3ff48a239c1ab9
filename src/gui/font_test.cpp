/*
 * Applies the frame's typing to `str`, then draws it as a plain label and through three fonts, at
 * fixed sizes and at sizes that follow the screen's width.
 */
#include "gui/font_test.h"

#include "platform/core/text.h"
#include "platform/draw/gui.h"
#include "platform/draw/screen.h"
#include "platform/input/input.h"

namespace fangrove {

void FontTest::OnGUI() {
    EditText();
    const float width = Screen::Width();
    Gui::DrawLabel({0, 0, width, 20}, str);

    font1->Render({50, 20}, str, 32);
    font1->Render({50, 50}, str, 80);
    font1->Render({50, 100}, str, 256);
    font2->Render({50, 300}, str, width / 2.5F);
    font3->Render({50, width / 3.5F + 300}, str, width / 2.5F);
    font1->Render(font2->Render({50, 650}, "a", 256), "a", 256);
}

void FontTest::EditText() {
    // Editing works on code points, so a backspace never leaves half of a multi-byte UTF-8
    // sequence behind.
    std::u32string text = DecodeUtf8(str);
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        // A backspace on empty text falls to the second test, where 8 is below 32, and is dropped
        // like a tab or newline.
        if (typed == '\b' && !text.empty())
            text.pop_back();
        else if (typed >= ' ')
            text.push_back(typed);
    }
    str = EncodeUtf8(text);
}

} // namespace fangrove
