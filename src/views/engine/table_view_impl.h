#pragma once

#include "views/engine/new_gui_draggable.h"
#include "views/engine/view_impl.h"

#include <deque>

namespace fangrove {

/// The scene side of a table. A row has a cell only while it is in sight. The cell of a row that
/// leaves is kept for the data source to use again, and released if it does not.
class TableViewImpl : public ViewImpl, public EngineFacade::TableView {
public:
    using Cell = std::shared_ptr<ui::TableViewCell>;

    static constexpr int defaultRowHeight = 44;
    static constexpr std::size_t maxDroppedCells = 16;

    /// The content view, which holds the cells, and its node.
    Handle<ViewImpl> dragable;
    Handle<NewGUIDraggable> newGuiDragable;

    void InitializeView(std::string_view id, int tag, std::string_view type,
                        EngineImpl* engine) override;
    void setSize(float width, float height) override;

    void setTableViewHandler(EngineFacade::TableViewDataSource* source,
                             EngineFacade::TableViewDelegate* delegate) override;
    void reloadData() override;
    float getScrollValue() const override { return newGuiDragable->GetScrollOffset(); }
    void scrollToValue(float value) override { newGuiDragable->SetScrollOffset(value); }
    View* getCellAtRow(int row) const override;
    void setScrollBars(bool visible, bool draggable) override;
    void setDataSource(EngineFacade::TableViewDataSource* source) override { dataSource = source; }
    EngineFacade::TableViewDataSource* getDataSource() const override { return dataSource.Get(); }
    void set_delegate(EngineFacade::TableViewDelegate* delegate) override { _delegate = delegate; }
    EngineFacade::TableViewDelegate* getDelegate() const override { return _delegate.Get(); }
    Cell getReuseableTableViewCell(std::string_view ident) override;

private:
    void OnCreate() override;
    void Update() override;

    int RowHeight(int row);
    void UpdateCellVisibility();
    bool IsRowVisible(int offset, int height) const;
    void ShowRow(int row, int offset);
    void HideRow(int row);
    void Drop(Cell cell);
    /// Placed in the content at `offset` and sized, unless there is no data source to give one.
    Cell cellForRow(int row, float width, int height, int offset);
    void Adopt(const Cell& cell);
    /// Discards those that are neither shown nor dropped.
    void ReleaseUnused(std::vector<Cell>& cells);
    void ReleaseUnusedCells();
    void OnCellTouched(const ui::TableViewCell* cell);
    void OnContentDragged();

    Handle<EngineFacade::TableViewDataSource> dataSource;
    Handle<EngineFacade::TableViewDelegate> _delegate;
    /// By row; null for those out of sight.
    std::vector<Cell> cellsShown;
    /// Oldest first.
    std::deque<Cell> droppedCells;
    /// Every cell under the content view.
    std::vector<Cell> adoptedCells;
    /// Those handed out for want of a data source, which belong to no view.
    std::vector<Cell> placeholders;
    float oldScrollValue = notANumber;
    bool cellSelected = false;
};

} // namespace fangrove
