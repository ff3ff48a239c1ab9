/*
 * Shows a scrolling list of rows, holding cells just for those in view. cellsShown has a slot for
 * each row, null while the row is hidden. A change of scroll value makes UpdateCellVisibility show
 * and hide rows; hidden cells wait in droppedCells, where the data source can fetch them for
 * reuse. Cells found in neither list at the end of that pass are discarded. Touching a shown cell
 * selects its row, and dragging the content clears the selection.
 */
#include "views/engine/table_view_impl.h"

#include "platform/core/log.h"
#include "views/engine/engine_impl.h"
#include "views/ui/table_view.h"

#include <algorithm>
#include <utility>

namespace fangrove {
namespace {

template <class Cells>
bool Holds(const Cells& cells, const TableViewImpl::Cell& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

ViewImpl* SceneSideOf(ui::TableViewCell& cell) {
    return dynamic_cast<ViewImpl*>(cell.getImpl());
}

} // namespace

void TableViewImpl::OnCreate() {
    addSubview(dragable.Get(), true);
    newGuiDragable->onDragged.emplace_back([self = Handle<TableViewImpl>(this)] {
        if (self)
            self->OnContentDragged();
    });
}

void TableViewImpl::Update() {
    if (getScrollValue() == oldScrollValue)
        return;
    oldScrollValue = getScrollValue();
    UpdateCellVisibility();
}

void TableViewImpl::InitializeView(std::string_view id, int tag, std::string_view type,
                                   EngineImpl* engine) {
    ViewImpl::InitializeView(id, tag, type, engine);
    // The content node gets an id made valid by the engine, or an empty one when there is no
    // engine.
    dragable->InitializeView(engine ? engine->getValidViewId(id) : "", tag, type, engine);
}

void TableViewImpl::setSize(float width, float height) {
    ViewImpl::setSize(width, height);
    // The height stays as it is, since reloadData sets it to the sum of the row heights.
    dragable->setSize(width, dragable->getHeight());
}

void TableViewImpl::setTableViewHandler(EngineFacade::TableViewDataSource* source,
                                        EngineFacade::TableViewDelegate* delegate) {
    dataSource = source;
    _delegate = delegate;
}

void TableViewImpl::setScrollBars(bool /*visible*/, bool /*draggable*/) {
    Log::Warning("Method is not yet implemented");
}

void TableViewImpl::reloadData() {
    // The old cells are dropped first so that the data source can reuse them for the new rows.
    // Unlike HideRow, this does not call cellHidden.
    for (Cell& cell : std::exchange(cellsShown, {}))
        if (cell)
            Drop(std::move(cell));
    const int cellCount = dataSource ? std::max(0, dataSource->numberOfCells(*this)) : 0;
    // Each slot starts out null, which makes UpdateCellVisibility ask for a cell for each row in
    // view.
    cellsShown.resize(cellCount);

    int height = 0;
    for (int row = 0; row < cellCount; ++row)
        height += RowHeight(row);
    dragable->setSize(dragable->getWidth(), static_cast<float>(height));
    UpdateCellVisibility();
}

EngineFacade::View* TableViewImpl::getCellAtRow(int row) const {
    return row >= 0 && row < std::ssize(cellsShown) ? cellsShown[row].get() : nullptr;
}

int TableViewImpl::RowHeight(int row) {
    return _delegate ? _delegate->getHeightForCellAtIndex(*this, row) : defaultRowHeight;
}

void TableViewImpl::UpdateCellVisibility() {
    int offset = 0;
    for (int row = 0; row < std::ssize(cellsShown); ++row) {
        const int height = RowHeight(row);
        const bool visible = IsRowVisible(offset, height);
        if (visible && !cellsShown[row])
            ShowRow(row, offset);
        else if (!visible && cellsShown[row])
            HideRow(row);
        offset += height;
    }
    // Has to wait until all rows are settled, as a cell fetched for reuse is in neither list until
    // ShowRow stores it.
    ReleaseUnusedCells();
}

bool TableViewImpl::IsRowVisible(int offset, int height) const {
    // Rows are placed by the scroll value alone, so an offset on the content would shift them
    // without being counted below.
    if (newGuiDragable->offset != Vec2(0))
        Log::Error("Draggable offset must be zero.");
    const float top = getScrollValue() + static_cast<float>(offset);
    // In a table 100 high with rows of 40 and a scroll value of -50, row 0 ends at -10 and is
    // hidden, rows 1 to 3 are visible, and row 4 starts at 110 and is hidden. A row that just
    // touches an edge counts as visible.
    return top + static_cast<float>(height) >= 0 && top <= getHeight();
}

void TableViewImpl::ShowRow(int row, int offset) {
    Log::Info("Cell displayed #{}", row);
    if (_delegate)
        _delegate->willDisplayCellAtIndex(*this, row);
    const Cell cell = cellForRow(row, std::trunc(getWidth()), RowHeight(row), offset);
    cellsShown.at(row) = cell;
    cell->setVisible(true);
}

void TableViewImpl::HideRow(int row) {
    Log::Info("Cell hidden #{}", row);
    if (_delegate)
        _delegate->cellHidden(*this, row);
    if (Cell cell = std::exchange(cellsShown.at(row), nullptr))
        Drop(std::move(cell));
}

void TableViewImpl::Drop(Cell cell) {
    cell->setVisible(false);
    droppedCells.push_back(std::move(cell));
    // The oldest cell gives way. It is still attached to the content until ReleaseUnusedCells
    // discards it.
    if (droppedCells.size() > maxDroppedCells)
        droppedCells.pop_front();
}

TableViewImpl::Cell TableViewImpl::getReuseableTableViewCell(std::string_view /*ident*/) {
    if (droppedCells.empty())
        return nullptr;
    // Takes the cell that was dropped longest ago. From here the data source must return it for a
    // row, or the next ReleaseUnusedCells discards it.
    Cell cell = std::move(droppedCells.front());
    droppedCells.pop_front();
    return cell;
}

TableViewImpl::Cell TableViewImpl::cellForRow(int row, float width, int height, int offset) {
    if (!dataSource) {
        Log::Error("Error, no dataSource set when cell was requested");
        // Loose, and so never drawn.
        auto placeholder = ui::alloc<ui::TableViewCell>();
        placeholder->initWithFrame(ui::Frame::make(0, 0, ui::Screen::w, defaultRowHeight));
        placeholders.push_back(placeholder);
        return placeholder;
    }
    Cell cell = dataSource->cellForRow(*this, row);
    // Adopt uses the scene side without checking it, so a cell lacking one is refused here too.
    if (!cell || !SceneSideOf(*cell))
        throw std::runtime_error(fmt::format("The data source gave no cell for row {}", row));
    Adopt(cell);
    cell->setPosition(0, static_cast<float>(offset));
    cell->setSize(width, static_cast<float>(height));
    return cell;
}

void TableViewImpl::Adopt(const Cell& cell) {
    // The data source may return a cell it kept itself rather than one it fetched for reuse. Left
    // in this list, that cell could be handed out again while shown.
    std::erase(droppedCells, cell);
    std::erase(placeholders, cell);
    // A reused cell is already attached and has its callback; adding another would report each
    // touch twice.
    if (Holds(adoptedCells, cell))
        return;
    adoptedCells.push_back(cell);
    dragable->addSubview(cell.get(), false);
    dragable->UpdateRenderOrderRecursively();
    // Both handles are tested when the touch comes, as the table or the cell may be gone by then.
    SceneSideOf(*cell)->newGuiComponent->onTouchDown.emplace_back(
        [self = Handle<TableViewImpl>(this), touched = Handle<ui::TableViewCell>(*cell)] {
            if (self && touched)
                self->OnCellTouched(touched.Get());
        });
}

void TableViewImpl::ReleaseUnusedCells() {
    ReleaseUnused(adoptedCells);
    ReleaseUnused(placeholders);
}

void TableViewImpl::ReleaseUnused(std::vector<Cell>& cells) {
    std::erase_if(cells, [this](const Cell& cell) {
        if (Holds(droppedCells, cell) || Holds(cellsShown, cell))
            return false;
        if (ViewImpl* impl = SceneSideOf(*cell))
            impl->Discard();
        return true;
    });
}

void TableViewImpl::OnCellTouched(const ui::TableViewCell* cell) {
    // The row is looked up at the time of the touch, because a reused cell moves from row to row.
    // A cell that is not shown is ignored.
    const auto place = std::ranges::find(cellsShown, cell, &Cell::get);
    if (place == cellsShown.end())
        return;
    cellSelected = true;
    if (_delegate)
        _delegate->didSelectCellAtRow(*this, static_cast<int>(place - cellsShown.begin()));
}

void TableViewImpl::OnContentDragged() {
    // The exchange lets the first drag step after a selection report noRow and keeps the following
    // steps quiet.
    if (std::exchange(cellSelected, false) && _delegate)
        _delegate->didSelectCellAtRow(*this, EngineFacade::TableViewDelegate::noRow);
}

} // namespace fangrove
