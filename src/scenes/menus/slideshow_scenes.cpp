/*
 * Builds the two slideshows, the story and the introduction, from lists of pictures and caption
 * keys. Both go through Fill, which stores the mode and the number of slides and then prepares
 * either meshes or loaded pictures. In the mesh mode each slide is an object with its picture,
 * frame and captions as children, so it moves as one piece.
 */
#include "game/rez.h"
#include "platform/assets/assets.h"
#include "platform/draw/screen.h"
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "screens/loading/black_scene.h"
#include "screens/slideshow/slideshow.h"

namespace fangrove {
namespace {

using enum TextKey;

// One picture with its caption lines from top to bottom. The name also serves as the name of the
// slide's object.
struct Slide {
    std::string_view picture;
    std::vector<TextKey> lines;
};

constexpr std::string_view framePicture = "interface/slide_frame";
/// Behind the slides, which uncover it as the last one leaves.
constexpr float loadingMarkDepth = 8;

SlideshowContainer AddMeshes(SceneObject& root, const std::vector<Slide>& slides) {
    // Turns the screen's width into scene units: divided by the scale it is in canvas units, so
    // 960 at a scale of 2 gives 480, and Unit converts those to the scene's.
    const float screenWidth = Screen::Width() / Rez::BorderedScale() * menuCanvas.Unit();
    // NextSlide is an empty marker one screen width to the right of the root, and gives the
    // distance from one slide to the next.
    SlideshowContainer meshes{
        .background = AddMenuStage(root, leatherBackdrop),
        .loading = menuCanvas.AddPicture(root, loadingMarkPicture, BlackScene::statusArea,
                                         loadingMarkDepth),
        .fadeOverlay = AddShade(root),
        .slideOffsetReference = root.AddChild("NextSlide", rightAxis * screenWidth),
    };
    for (const auto& [picture, lines] : slides) {
        // No offset is given, so the slides all start at the same place.
        SceneObject& slide = root.AddChild(std::string(picture));
        menuCanvas.AddPicture(slide, picture, Canvas::whole, menu_depth::picture);
        menuCanvas.AddPicture(slide, framePicture, Canvas::whole, menu_depth::frame);
        // The place depends on the number of lines as well as on the line, so a slide with one
        // caption can be laid out differently from a slide with two.
        for (std::size_t line = 0; line < lines.size(); ++line)
            AddLabel(slide, lines[line], Slideshow::CaptionPlace(line, lines.size()));
        meshes.pictures.emplace_back(slide);
    }
    return meshes;
}

// Keeps the captions as keys, beside each loaded picture.
SlideshowOnGUIElements LoadPictures(const std::vector<Slide>& slides) {
    SlideshowOnGUIElements pictures{
        .backgroundTex = Assets::LoadTexture(leatherBackdrop),
        .frameTex = Assets::LoadTexture(framePicture),
        .statusTex = Assets::LoadTexture(loadingMarkPicture),
    };
    for (const auto& [picture, lines] : slides)
        pictures.slides.push_back({Assets::LoadTexture(picture), lines});
    return pictures;
}

void Fill(Slideshow& show, const SceneSettings& settings, const std::vector<Slide>& slides) {
    show.useMeshGUI = settings.useMeshGUI;
    // Counted from the list, so a slide can be added or removed in the list alone.
    show.numberOfPictures = static_cast<int>(slides.size());
    if (settings.useMeshGUI)
        show.meshElements = AddMeshes(show.Object(), slides);
    else
        show.onGUIElements = LoadPictures(slides);
}

} // namespace

void BuildStory(const SceneSettings& settings) {
    Fill(Scene::AddObject("Story").Add<StoryScreen>(), settings,
         {
             {"pictures/story_1", {STORY_LINE1, STORY_LINE2}},
             {"pictures/story_2", {STORY_LINE3, STORY_LINE4}},
             {"pictures/story_3", {STORY_LINE5, STORY_LINE6}},
             {"pictures/story_4", {STORY_LINE7}},
         });
}

void BuildIntroduction(const SceneSettings& settings) {
    Fill(Scene::AddObject("Introduction").Add<IntroductionScreen>(), settings,
         {
             {"pictures/intro_1", {INTRO_LINE0, INTRO_LINE1}},
             {"pictures/intro_2", {INTRO_LINE2, INTRO_LINE3}},
             {"pictures/intro_3", {INTRO_LINE4, INTRO_LINE5}},
             {"pictures/intro_4", {INTRO_LINE6, INTRO_LINE7}},
             {"pictures/intro_5", {INTRO_LINE8, INTRO_LINE9}},
             {"pictures/intro_6", {INTRO_LINE10}},
         });
}

} // namespace fangrove
