/*
 * Gives view tests a running scene with an engine, a root window and a simple font, over assets
 * they may change. The constructor copies the assets, starts the runtime on the copy and calls
 * Open, which builds the scene and sets engine and root. Tests then add views with Add, look
 * behind them with Impl, RectMesh and RendererOf, and touch the screen in GUI units.
 */
#pragma once

#include "gui/bitmap_font.h"
#include "platform/storage/temporary_folder.h"
#include "support/restore.h"
#include "support/test_runtime.h"
#include "views/engine/new_gui_rect_mesh.h"
#include "views/engine/view_impl.h"
#include "views/engine/view_layer.h"
#include "views/ui/window.h"
#include "views/xib/xib_parser.h"

#include <gmock/gmock.h>

#include <fstream>

namespace fangrove {

/// A scene with a view layer and a root window. Its assets are a scratch copy of those that views
/// use, and each letter of its font is a square as high as the line.
class ViewFixture : public testing::Test, public TemporaryFolder, public TestRuntime {
protected:
    // The temporary folder is an earlier base than the runtime, so its path exists when the assets
    // are copied, and it is removed only after the runtime has ended.
    ViewFixture() : TestRuntime(CopyAssets(path / "assets")) {
        UIData::XIBParser::debugOn = false;
        Open(UIDrawMode::Mesh);
    }

    // Builds a new scene, so views and references from an earlier one must not be used afterwards.
    // The font is in place before InitialSetup makes the root window.
    void Open(UIDrawMode mode) {
        Build([&] {
            engine = AddViewLayer();
            engine->_drawMode = mode;
            engine->languageFonts = {AddSquareFont()};
        });
        RunFrames();
        root = engine->InitialSetup(true).get();
    }

    /// Also lists it in the index.
    void WriteAsset(const std::string& name, std::string_view content) const {
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before anything loads it.
        std::ofstream(Assets::Root() / name) << content;
        engine->resourceFilePaths.text += name + "\n";
    }

    // The local pointer ends with this call, so the reference is good only while the parent keeps
    // the view. Take shared_from_this to hold it longer.
    template <class T = ui::View>
    T& Add(ui::View& parent, ui::Frame frame, UIData::Properties properties = {}) {
        const auto view = ui::alloc<T>(std::move(properties));
        view->initWithFrame(frame);
        parent.addSubview(view.get(), true);
        return *view;
    }

    // Needs a view whose engine still exists, since getImpl gives null once the engine has gone.
    static ViewImpl& Impl(EngineFacade::View& view) {
        return dynamic_cast<ViewImpl&>(*view.getImpl());
    }
    static NewGUIRectMesh& RectMesh(ui::View& view) {
        return Impl(view).Object().Get<NewGUIRectMesh>();
    }
    static Renderer& RendererOf(ui::View& view) { return Impl(view).Object().Get<Renderer>(); }

    /// In GUI units.
    void PressAt(float x, float y) { Press(engine->input->ToPixels({x, y})); }
    void ClickAt(float x, float y) { Click(engine->input->ToPixels({x, y})); }

    Handle<EngineImpl> engine;
    Handle<ui::Window> root;

private:
    // Members are set up before the constructor's body runs, so this saves the flag before the
    // body clears it and puts it back at the end.
    Restore<bool> trace{UIData::XIBParser::debugOn};

    // Static because it runs before the fixture's own members exist. The interface folder is made
    // first, as copying a single file does not create its parent.
    static Devices CopyAssets(const std::filesystem::path& copy) {
        namespace fs = std::filesystem;
        fs::create_directories(copy / "interface");
        for (const char* part : {"layouts", "interface/achievements", "interface/backdrop.jpg",
                                 "interface/like.png", "interface/button_bar_normal.png"})
            fs::copy(Assets::Locate() / part, copy / part, fs::copy_options::recursive);
        return {.assets = copy};
    }

    static BitmapFont& AddSquareFont() {
        auto& font = Scene::AddObject("Font").Add<BitmapFont>();
        font.fontShader = Shader::Font;
        font.PageOffsets = {Gui::wholeTexture};
        // Covers the codes from space to z, so a brace or an accented letter has no glyph.
        for (int code = ' '; code <= 'z'; ++code)
            font.Chars.push_back({.Id = code, .Size = {1, 1}, .XAdvance = 1});
        return font;
    }
};

} // namespace fangrove
