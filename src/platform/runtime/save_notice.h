#pragma once

#include "platform/core/geometry.h"
#include "platform/core/service.h"
#include "platform/draw/texture.h"

#include <functional>
#include <string>
#include <string_view>

namespace fangrove {

/// Tells the player for a few seconds, over whatever is on the screen, that progress cannot be
/// saved, and again once it is saved. The game gives the words, in its language, and the way to
/// write them; until it does, nothing is shown.
class SaveNotice : Service<SaveNotice> {
public:
    /// Writes one line centred on a point, in GUI pixels from the top left, about `height` tall,
    /// and returns the pixels that it covers.
    using Writer =
        std::function<Rect(std::string_view line, Vec2 centre, float height, float opacity)>;

    struct Wording {
        std::string cannotSave;
        std::string savedAgain;
        Writer write;
    };

    static constexpr double shownSeconds = 5;

    static void SetWording(Wording wording) { Current().wording = std::move(wording); }

    /// After each attempt to save.
    void Note(bool saved, double now);
    /// Last in the GUI pass, over everything else.
    void Draw(double now) const;

private:
    friend Service;

    Wording wording;
    bool saving = true;
    /// Of `wording`; none before the first failure.
    std::string Wording::*shownLine = nullptr;
    double shownAt = 0;
    TexturePtr white = Texture::Solid(Color::White());
};

} // namespace fangrove
