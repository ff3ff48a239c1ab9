#pragma once

#include "views/engine/engine_facade.h"
#include "views/ui/connectable.h"

namespace fangrove::ui {

class ViewController;

/// The front of a view, which forwards to its scene side. It is made in two steps: `alloc`, and
/// `initWithFrame`, which creates the scene side. From then on that side keeps it alive, so holding
/// a Handle is enough. With no scene side, the forwarding operations throw.
class View : public EngineFacade::View,
             public Connectable,
             public std::enable_shared_from_this<View> {
public:
    /// From its record in a layout file, if it has one.
    UIData::Properties properties;
    std::string refId;

    /// Logs a failure. Some classes then give null, and the others a view with no scene side.
    virtual View* initWithFrame(const Frame& frame);
    std::string_view className() const override { return "View"; }

    /// What its scene object is called.
    std::string getValidViewName(std::string_view nameHint) const;
    const UIData::UIProperty* getProperty(std::string_view name) const;
    Frame frame() const { return Frame::make(getX(), getY(), getWidth(), getHeight()); }
    void setFrame(const Frame& frame);

    float getX() const override { return _internalView->getX(); }
    float getY() const override { return _internalView->getY(); }
    float getWidth() const override { return _internalView->getWidth(); }
    float getHeight() const override { return _internalView->getHeight(); }
    void setPosition(float x, float y) override { _internalView->setPosition(x, y); }
    void setSize(float width, float height) override { _internalView->setSize(width, height); }
    void setClipsChildren(bool clips) override { _internalView->setClipsChildren(clips); }
    void setVisible(bool visible) override { _internalView->setVisible(visible); }
    void setColor(float r, float g, float b, float a) override;
    void setAlpha(float alpha) override { _internalView->setAlpha(alpha); }
    EngineFacade::ViewAnimator& getAnimator() override { return _internalView->getAnimator(); }

    bool isRoot() const override { return _internalView->isRoot(); }
    void makeRoot() override { _internalView->makeRoot(); }
    bool IsDestroyed() const override { return !_internalView || _internalView->IsDestroyed(); }
    std::string getId() const override { return _internalView->getId(); }
    EngineFacade::View* getImpl() override { return _internalView.Get(); }
    void addSubview(EngineFacade::View* child, bool updateHierarchy) override;
    void removeFromSuperview(bool andDestroy) override;
    void UpdateHierachyRecusively() override;
    void addEventHandler(EngineFacade::ShapeEventHandler& handler) override;
    void AddClickAction(EngineFacade::Action action) override;

    // These belong to the scene side, and throw.
    void _setText(std::string_view text) override;
    void _setTextAlignment(std::string_view mode) override;
    void _setVerticalTextAlignment(std::string_view mode) override;
    void _setTextShadow(std::array<int, 2> offset, fangrove::Color color) override;
    void _setBackgroundImage(std::string_view fileName) override;
    void _setBackgroundImage(const Image& image) override;
    void _setInterface(std::shared_ptr<EngineFacade::View> front) override;
    EngineFacade::View* _getInterface() const override;

protected:
    /// How a class has its scene side made.
    struct Recipe {
        std::string_view type;
        std::string_view idPrefix;
        std::string_view nameHint;
        bool clips = true;
        /// Whether the engine applies the view's colour and image.
        bool passesProperties = false;
    };

    // These create, size and place the scene side, or log an error and give false.
    bool tryCreate(const Recipe& recipe, const Frame& frame);
    /// With a clear background, whatever colour its record gives.
    bool tryCreateClear(const Frame& frame);

    Handle<EngineFacade::View> _internalView;

private:
    friend class ViewController;

    /// Tells the view's controller when the view is shown and hidden.
    struct ViewControllerBindings : EngineFacade::ShapeEventHandler {
        Handle<ViewController> _viewController;

        void OnVisible(EngineFacade::View& source) override;
        void OnHidden(EngineFacade::View& source) override;
        bool hasController() const;
    };

    /// False when the engine gives no scene side.
    bool create(const Recipe& recipe, const Frame& frame);
    void _setViewController(ViewController* controller);
    std::string nameProperty(std::string_view name, std::string_view ifMissing,
                             std::string_view ifUnreadable) const;

    ViewControllerBindings _bind;
};

/// The first step in making a view.
template <class T = View>
std::shared_ptr<T> alloc(UIData::Properties properties = {}) {
    auto view = std::make_shared<T>();
    view->properties = std::move(properties);
    return view;
}

} // namespace fangrove::ui
