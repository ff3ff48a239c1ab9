#pragma once

#include "platform/scene/component.h"
#include "views/engine/draw_mode.h"
#include "views/engine/engine_facade.h"
#include "views/engine/resource_index.h"

namespace fangrove {

namespace ui {
class Window;
}
class AtlasLoader;
class BitmapFont;
class NewGUIInputController;
class ViewImpl;

enum class LanguageForFontSystem { en, ch_CH };

/// Makes the scene side of every view, finds resources and ticks the timers.
class EngineImpl : public Component, public EngineFacade::Engine {
public:
    /// That of the last engine to start.
    static inline UIDrawMode drawMode = UIDrawMode::ImmediateGUI;

    UIDrawMode _drawMode = UIDrawMode::ImmediateGUI;
    LanguageForFontSystem language = LanguageForFontSystem::en;
    /// By language.
    std::vector<Handle<BitmapFont>> languageFonts;
    Template<ViewImpl> viewDefaultTemplate;
    Template<ViewImpl> viewTextfieldTemplate;
    Template<ViewImpl> viewTableViewTemplate;
    Handle<NewGUIInputController> input;
    Handle<AtlasLoader> atlas;
    /// The parent of the root views' objects.
    Handle<SceneObject> rootTransform;
    ResourceIndex resourceFilePaths;

    static EngineImpl* getSingleton() { return instance.Get(); }

    /// Makes this the engine that views use. Gives a new root window, if asked for one.
    std::shared_ptr<ui::Window> InitialSetup(bool createRootView);
    /// The id is free again once the view is gone.
    void MapViewToId(EngineFacade::View& view, std::string_view id);
    void UnmapView(const EngineFacade::View& view, const std::string& id);
    /// Tells every handler of a view's event.
    void FanOut(EngineFacade::ShapeEventHandler::Event event, EngineFacade::View& source);

    EngineFacade::View* createView(std::string_view type, std::string_view id,
                                   std::string_view name, int tag, EngineFacade::View* superView,
                                   const UIData::Properties& properties) override;
    EngineFacade::View* getViewById(std::string_view id) const override;
    void addEventHandler(EngineFacade::ShapeEventHandler& handler) override;
    std::string getDataPath() const override;
    std::string convertResourcesNameToLoadablePath(std::string_view name,
                                                   std::string_view extHint) const override;
    /// Always true: a resource is looked for only when it is loaded.
    bool fileExists(std::string_view, std::string_view) const override { return true; }
    MarkupNode loadXMLDocument(std::string_view path) const override;
    std::string getContentOfTextFile(std::string_view path,
                                     std::string_view extHint) const override;
    std::string urlEncode(std::string_view text) const override;
    std::vector<std::uint8_t> UrlEncodeToBytes(std::string_view text) const override;
    std::string urlDecode(std::string_view text) const override;
    bool viewExistsById(std::string_view id) const override { return viewsById.contains(id); }
    std::string getValidViewId(std::string_view hintId) const override;
    std::shared_ptr<const EngineFacade::Image> loadImage(std::string_view path) const override;
    std::shared_ptr<ui::Timer> createTimer() override;

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override;

    ViewImpl& InstantiateTemplate(std::string_view type);
    void ApplyProperties(ViewImpl& view, std::string_view type,
                         const UIData::Properties& properties) const;

    static inline Handle<EngineImpl> instance;

    Handle<BitmapFont> defaultTemplateFont;
    std::map<std::string, Handle<EngineFacade::View>, std::less<>> viewsById;
    std::vector<Handle<EngineFacade::ShapeEventHandler>> eventHandlers;
    std::vector<std::shared_ptr<ui::Timer>> timerList;
};

} // namespace fangrove
