/*
 * Edits a string with the characters typed each frame, for as long as the node is taking input. A
 * release on the node turns input on, and a touch elsewhere or a typed return turns it off,
 * leaving the text as it stands.
 */
#include "views/engine/new_gui_text.h"

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"

namespace fangrove {

void NewGUIText::SetTakingTypedInput(bool takeTypedInput) {
    if (takeTypedInput == takingTypedInput)
        return;
    Log::Info("TakingTypedInput is now: {}", FormatBool(takeTypedInput));
    takingTypedInput = takeTypedInput;
}

void NewGUIText::Update() {
    if (!takingTypedInput)
        return;
    // Decoded so that a backspace removes a whole code point rather than one byte of it. On empty
    // text it does nothing.
    std::u32string characters = DecodeUtf8(text);
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        if (typed == U'\n' || typed == U'\r')
            takingTypedInput = false;
        else if (typed != U'\b')
            characters += typed;
        else if (!characters.empty())
            characters.pop_back();
    }
    text = EncodeUtf8(characters);
}

bool NewGUIText::OnTouchRelease() {
    NewGUIComponent::OnTouchRelease();
    SetTakingTypedInput(true);
    return true;
}

bool NewGUIText::OnTouchOther() {
    NewGUIComponent::OnTouchOther();
    SetTakingTypedInput(false);
    return false;
}

} // namespace fangrove
