#pragma once

#include "views/engine/engine_facade.h"
#include "views/ui/view_class.h"

namespace fangrove {

/// How the view classes reach the scene's EngineFacade::Engine, whose operations these forward to.
/// They log a failure and give an empty result, apart from the three that are said to throw.
class Engine {
public:
    /// Set by a scene that shows views. It reads as empty once that scene is gone.
    static inline Handle<EngineFacade::Engine> engine;

    static EngineFacade::View* createView(std::string_view type, std::string_view id,
                                          std::string_view name, int tag,
                                          EngineFacade::View* superView,
                                          const UIData::Properties& properties);
    static EngineFacade::View* getViewById(std::string_view id);
    static void addEventHandler(EngineFacade::ShapeEventHandler& handler);
    static std::string getDataPath();
    static std::string convertResourcesNameToLoadablePath(std::string_view name,
                                                          std::string_view extHint = "");
    static std::string urlEncode(std::string_view text);
    static std::vector<std::uint8_t> UrlEncodeToBytes(std::string_view text);
    static std::string urlDecode(std::string_view text);
    static bool viewExistsById(std::string_view id);
    static std::string getValidViewId(std::string_view hintId);
    static std::shared_ptr<const EngineFacade::Image> loadImage(std::string_view path);
    static std::shared_ptr<ui::Timer> createTimer();

    // These throw.
    static bool fileExists(std::string_view name, std::string_view extHint = "");
    static MarkupNode loadXMLDocument(std::string_view path);
    static std::string getContentOfTextFile(std::string_view path, std::string_view extHint = "");

    /// Lets layout files name these classes. The list must outlive its use; it is added only once.
    static void AddAssembly(ui::Assembly assembly);
    /// Adds the framework's own classes.
    static void AddExecutingAssembly();
    /// The first class of the name, or else CustumClassNotFound.
    static const ui::ViewClass& getAppCodeType(std::string_view name);

private:
    static inline std::vector<ui::Assembly> assemblies;
};

} // namespace fangrove
