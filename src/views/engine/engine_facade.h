#pragma once

#include "platform/core/handle.h"
#include "platform/markup/markup.h"
#include "views/ui/geometry.h"
#include "views/xib/ui_property.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace fangrove::ui {
class Image;
class TableViewCell;
class Timer;
} // namespace fangrove::ui

// The contract between the view classes of `ui` and their scene side. Each role is Tracked, so that
// whoever keeps one keeps a Handle.
namespace fangrove::EngineFacade {

namespace ViewTypes {
inline constexpr std::string_view Root = "Root";
inline constexpr std::string_view Window = "IBUIWindow";
inline constexpr std::string_view View = "IBUIView";
inline constexpr std::string_view ImageView = "IBUIImageView";
inline constexpr std::string_view TableView = "IBUITableView";
inline constexpr std::string_view TableViewCell = "IBUITableViewCell";
inline constexpr std::string_view Button = "IBUIButton";
inline constexpr std::string_view Label = "IBUILabel";
inline constexpr std::string_view TextField = "IBUITextField";
inline constexpr std::string_view Shape = "Shape";
} // namespace ViewTypes

class View;
class TableView;

using Action = std::function<void()>;
using ViewAnimatorDelegate = std::function<void(View& sender)>;

class ViewAnimator {
public:
    virtual ~ViewAnimator() = default;
    virtual void playFlip(ViewAnimatorDelegate delegate) = 0;
};

class ShapeEventHandler : public virtual Tracked {
public:
    using Event = void (ShapeEventHandler::*)(View& source);

    virtual ~ShapeEventHandler() = default;
    virtual void OnTouchDown(View& /*source*/) {}
    virtual void OnTouchLeave(View& /*source*/) {}
    virtual void OnTouchReturn(View& /*source*/) {}
    virtual void OnTouchCancel(View& /*source*/) {}
    virtual void OnTouchOther(View& /*source*/) {}
    virtual void OnTouchRelease(View& /*source*/) {}
    /// One of these two comes whenever visibility is worked out, changed or not.
    virtual void OnVisible(View& /*source*/) {}
    virtual void OnHidden(View& /*source*/) {}
};

/// A rectangle in GUI units, placed from its parent's top left.
class Shape : public virtual Tracked {
public:
    virtual ~Shape() = default;
    virtual float getX() const = 0;
    virtual float getY() const = 0;
    virtual float getWidth() const = 0;
    virtual float getHeight() const = 0;
    virtual void setPosition(float x, float y) = 0;
    virtual void setClipsChildren(bool clips) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setSize(float width, float height) = 0;
};

/// The operations that begin with an underscore work on the scene side only.
class View : public Shape {
public:
    virtual bool isRoot() const = 0;
    virtual void _setText(std::string_view text) = 0;
    /// "left", "right" or "center".
    virtual void _setTextAlignment(std::string_view mode) = 0;
    virtual void _setVerticalTextAlignment(std::string_view mode) = 0;
    virtual void _setTextShadow(std::array<int, 2> offset, Color color) = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::string getId() const = 0;
    virtual void addSubview(View* child, bool updateHierarchy) = 0;
    /// Renews the drawing order of the whole tree, if it is on show.
    virtual void UpdateHierachyRecusively() = 0;
    virtual ViewAnimator& getAnimator() = 0;
    virtual void removeFromSuperview(bool andDestroy) = 0;
    virtual void _setBackgroundImage(std::string_view fileName) = 0;
    virtual void _setBackgroundImage(const ui::Image& image) = 0;
    /// Has no effect once the view has a background image.
    virtual void setColor(float r, float g, float b, float a) = 0;
    virtual void setAlpha(float alpha) = 0;
    virtual void makeRoot() = 0;
    /// A view has one handler; this replaces it.
    virtual void addEventHandler(ShapeEventHandler& handler) = 0;
    /// The scene side, or null when there is none.
    virtual View* getImpl() = 0;
    /// Called when a touch that began inside the view ends inside it.
    virtual void AddClickAction(Action action) = 0;
    /// The scene side keeps its front object alive.
    virtual void _setInterface(std::shared_ptr<View> front) = 0;
    virtual View* _getInterface() const = 0;
};

class TableViewDataSource : public virtual Tracked {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfCells(TableView& table) = 0;
    virtual std::shared_ptr<ui::TableViewCell> cellForRow(TableView& table, int row) = 0;
};

class TableViewDelegate : public virtual Tracked {
public:
    /// Given to didSelectCellAtRow when a touch on a row turns into a drag.
    static constexpr int noRow = -1;

    virtual ~TableViewDelegate() = default;
    virtual void willDisplayCellAtIndex(TableView& /*table*/, int /*row*/) {}
    virtual void cellHidden(TableView& /*table*/, int /*row*/) {}
    virtual int getHeightForCellAtIndex(TableView& table, int row) = 0;
    virtual void didSelectCellAtRow(TableView& /*table*/, int /*row*/) {}
};

class TableView : public virtual View {
public:
    virtual void setTableViewHandler(TableViewDataSource* source, TableViewDelegate* delegate) = 0;
    virtual void reloadData() = 0;
    /// 0 at the top, and negative further down.
    virtual float getScrollValue() const = 0;
    virtual void scrollToValue(float value) = 0;
    /// Null while the row is out of sight.
    virtual View* getCellAtRow(int row) const = 0;
    virtual void setScrollBars(bool visible, bool draggable) = 0;
    virtual void setDataSource(TableViewDataSource* source) = 0;
    virtual TableViewDataSource* getDataSource() const = 0;
    virtual void set_delegate(TableViewDelegate* delegate) = 0;
    virtual TableViewDelegate* getDelegate() const = 0;
    /// The cell that scrolled out of sight longest ago, whatever the identifier, or null. It is
    /// released unless cellForRow hands it back.
    virtual std::shared_ptr<ui::TableViewCell>
    getReuseableTableViewCell(std::string_view ident) = 0;
};

class Image {
public:
    virtual ~Image() = default;
    virtual std::string fileName() const = 0;
    /// In pixels.
    virtual ui::Size getSize() const = 0;
    virtual const Image* getImpl() const = 0;
};

/// A resource has a name, such as "Button.png", and a loadable path, such as "interface/Button".
class Engine : public virtual Tracked {
public:
    virtual ~Engine() = default;
    virtual View* createView(std::string_view type, std::string_view id, std::string_view name,
                             int tag, View* superView, const UIData::Properties& properties) = 0;
    virtual View* getViewById(std::string_view id) const = 0;
    /// Hears the events of every view.
    virtual void addEventHandler(ShapeEventHandler& handler) = 0;
    virtual std::string getDataPath() const = 0;
    /// "NotFound" when there is no resource of the name.
    virtual std::string convertResourcesNameToLoadablePath(std::string_view name,
                                                           std::string_view extHint) const = 0;
    virtual bool fileExists(std::string_view name, std::string_view extHint) const = 0;
    virtual MarkupNode loadXMLDocument(std::string_view path) const = 0;
    virtual std::string getContentOfTextFile(std::string_view path,
                                             std::string_view extHint) const = 0;
    virtual std::string urlEncode(std::string_view text) const = 0;
    /// The text's own bytes, unescaped.
    virtual std::vector<std::uint8_t> UrlEncodeToBytes(std::string_view text) const = 0;
    virtual std::string urlDecode(std::string_view text) const = 0;
    virtual bool viewExistsById(std::string_view id) const = 0;
    /// The hint, with a number after it if that is needed to make it unique.
    virtual std::string getValidViewId(std::string_view hintId) const = 0;
    virtual std::shared_ptr<const Image> loadImage(std::string_view path) const = 0;
    virtual std::shared_ptr<ui::Timer> createTimer() = 0;
};

} // namespace fangrove::EngineFacade
