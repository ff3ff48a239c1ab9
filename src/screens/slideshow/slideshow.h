#pragma once

#include "game/text/text_key.h"
#include "screens/menu_drawing.h"

#include <vector>

namespace fangrove {

/// The mesh path's objects.
struct SlideshowContainer {
    Handle<Renderer> background;
    Handle<Renderer> loading;
    Handle<Renderer> fadeOverlay;
    /// Each slide with its frame and words.
    std::vector<Handle<SceneObject>> pictures;
    /// Where the slide after the centred one lies: at the reference, if there is one.
    Handle<SceneObject> slideOffsetReference;
    Vec3 pictureOffset{0};
};

/// The immediate path's pictures.
struct SlideshowOnGUIElements {
    struct Slide {
        TexturePtr picture;
        std::vector<TextKey> lines;
    };

    TexturePtr backgroundTex;
    TexturePtr frameTex;
    TexturePtr statusTex;
    std::vector<Slide> slides;
};

/// Pictures that the player pages through by tapping or swiping.
class Slideshow : public MenuScreen {
public:
    bool useMeshGUI = true;
    SlideshowContainer meshElements;
    SlideshowOnGUIElements onGUIElements;
    int numberOfPictures = 0;

    /// A drag up to this long is a tap, and a tap left of the ratio pages back. In screen widths.
    float touchMaxDragDistance = 0.05F;
    float leftTouchRatio = 0.25F;
    float swipeMaxDuration = 0.25F;

    /// At k, picture k is in the middle.
    float Position() const { return currentPicturePosition; }
    /// Keeps it from the first picture to just past the last.
    void ClampPictureTarget();
    /// Where one of a slide's lines stands.
    static Label CaptionPlace(std::size_t line, std::size_t lineCount);

protected:
    /// The player has paged past the last picture.
    virtual void Skipped() {}

private:
    void Update() override;
    void MenuUpdate() override;
    void OnGUI() override;

    /// In screen widths, to the right.
    float Drag() const;
    void FollowTouch();
    void ChooseTarget();
    void MoveToTarget();

    /// How many screens to the right of the middle a picture lies.
    float SlideOffset(int picture) const;
    bool IsInView(int picture) const { return std::abs(SlideOffset(picture)) < 1; }
    /// From 0, with the last picture in the middle, to 1 when it has left.
    float EndProgress() const;
    void UpdateMeshGUI();
    void DrawSlide(int picture, float opacity) const;

    bool wasTouched = false;
    double touchedTime = 0;
    Vec2 slideBeginPos{0};
    float touchedPicturePosition = -1;
    float currentPicturePosition = -1;
    float targetPicturePosition = 0;
};

/// Tells why the player sets out.
class StoryScreen : public Slideshow {
    void Skipped() override;
};

/// Teaches the rules.
class IntroductionScreen : public Slideshow {
    void Skipped() override;
};

} // namespace fangrove
