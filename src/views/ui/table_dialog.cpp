#include "views/ui/table_dialog.h"

namespace fangrove::ui {

std::vector<Outlet> TableDialog::outlets() {
    return Outlet::join(
        ViewController::outlets(),
        {Outlet::field("tableView", tableView), Outlet::field("headerBackground", headerBackground),
         Outlet::field("viewBackground", viewBackground), Outlet::field("headerTitle", headerTitle),
         Outlet::field("headerCloseButton", headerCloseButton),
         Outlet::field("dialogBackground", dialogBackground),
         Outlet::field("autoresizingView", autoresizingView)});
}

void TableDialog::viewDidLoad() {
    if (headerTitle)
        headerTitle->setClipsChildren(false);
    if (tableView)
        tableView->reloadData();
}

std::vector<Outlet> TableDialogCell::outlets() {
    return {Outlet::field("name", name), Outlet::field("desc", desc),
            Outlet::field("progress", progress), Outlet::field("background", background),
            Outlet::field("icon", icon)};
}

void TableDialogCell::unclipLabels() const {
    for (const Handle<Label>& label : {name, desc, progress})
        if (label)
            label->setClipsChildren(false);
}

} // namespace fangrove::ui
