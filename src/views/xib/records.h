#pragma once

#include "views/xib/ui_property.h"

#include <optional>
#include <vector>

// What a layout file says, as plain records. ui::UISystem makes views from them.
namespace fangrove::UIData {

/// Ties an object's archive id to the id and name it had in the editor.
struct UIObjectRecord {
    std::string objectID;
    /// The archive id.
    std::string _object;
    std::string objectName;
};

/// The ends are archive ids.
struct IBCocoaTouchOutletConnection {
    std::string label;
    std::string source;
    std::string destination;
};

struct IBCocoaTouchEventConnection : IBCocoaTouchOutletConnection {
    int eventType = 0;
};

/// Repeats the label and ends of the connection it holds; of the event, if it holds both.
struct IBConnectionRecord {
    std::string connectionID;
    bool outletConnection = false;
    std::string label;
    std::string source;
    std::string destination;
    std::optional<IBCocoaTouchOutletConnection> _outletConnection;
    std::optional<IBCocoaTouchEventConnection> eventConnection;
};

struct UIObject {
    virtual ~UIObject() = default;

    /// The archive id.
    std::string id;
    /// The archived class.
    std::string obj;
    /// None when the object has no UIObjectRecord.
    std::optional<std::string> name;
};

using UIObjects = std::vector<std::unique_ptr<UIObject>>;

struct UIView : UIObject {
    std::vector<std::unique_ptr<UIView>> subviews;
    UIFrame frame;
    float alpha = 0;
    bool userInteractionEnabled = false;
    Properties properties;
};

struct UIWindow : UIView {};
struct UIImageView : UIView {};
struct UITableViewCell : UIView {};
struct UITableView : UIView {};
struct UITextView : UIView {};
struct UIWebView : UIView {};
struct MKMapView : UIView {};
/// Not a view but a nested list of views, which is how a window holds its own.
struct UISubviews : UIView {};
/// Any plain control; `obj` says which.
struct UIToolbar : UIView {};

struct UIItem : UIObject {
    std::string title;
};

struct UITabBarItem : UIItem {};
struct UINavigationItem : UIItem {};

/// What the kinds of controller have in common. Each fills only what its kind can have.
struct UIController : UIObject {
    /// The controllers inside this one. A tab bar's selected one is null if of an unknown class.
    UIObjects views;
    std::optional<UITabBarItem> tabItem;
};

struct UIViewController : UIController {
    std::unique_ptr<UIView> view;
    std::optional<UINavigationItem> navItem;
};

struct UITableViewController : UIViewController {};
struct UISplitViewController : UIViewController {};
struct UIImagePickerController : UIViewController {};
struct UINavigationController : UIController {};
struct UITabBarController : UIController {};

} // namespace fangrove::UIData
