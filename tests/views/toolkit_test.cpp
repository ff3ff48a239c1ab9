/*
 * Drives views, timers, tables and layout loading in a real scene and checks the result from
 * outside: positions, bounds, ids, textures, texts and log lines. Tests put views under the root
 * window with Add and reach the engine's side of a view through Impl. Much of the work waits for a
 * frame, so a test makes a change, runs frames and then looks. The table tests act as data source
 * and delegate of one table and scroll it through RowsAt. The loading tests write a layout into
 * the scratch assets, load it by name and compare the views, outlets and log with what the text
 * asked for.
 */
#include "views/archive_text.h"
#include "views/engine/engine.h"
#include "views/engine/table_view_impl.h"
#include "views/ui/bundle.h"
#include "views/ui/table_dialog.h"
#include "views/ui/timer.h"
#include "views/view_fixture.h"

#include <algorithm>
#include <map>

namespace fangrove::ui {
namespace {

using namespace archive;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Views : public ViewFixture {};

TEST_F(Views, StackInTheOrderAddedAndCloseRanksWhenOneGoes) {
    const auto depths = [&] {
        std::vector<float> found;
        // Siblings are set apart by steps of 0.25 along y, so the order of these values is the
        // stacking order.
        for (const SceneObject* child : Impl(*root).Object().Children())
            found.push_back(child->LocalPosition().y);
        return found;
    };
    // A shared pointer keeps this view's memory after its removal, so that it can still be
    // questioned below. The second is held by a Handle, which does not keep it and turns false
    // instead.
    const auto first = Add(*root, {}).shared_from_this();
    const Handle<View> second = Add(*root, {});
    View& third = Add(*root, {});
    EXPECT_THAT(depths(), ElementsAre(-0.25, -0.5, -0.75));
    EXPECT_EQ(third.getId(), "v2");
    EXPECT_EQ(Impl(third).Name(), "#0 View ref=? ( IBUIView ) ");

    first->removeFromSuperview(true);
    second->removeFromSuperview(true);
    // The third view has moved from -0.75 to -0.5 already, before any frame has run.
    EXPECT_THAT(depths(), ElementsAre(-0.5));
    // Removal with true is final, so the view cannot be added again. The root window refuses to be
    // removed even with false.
    EXPECT_THROW(root->addSubview(first.get(), true), std::logic_error);
    EXPECT_THROW(root->removeFromSuperview(false), std::logic_error);
    // Destruction is checked only after a frame, when the ids of destroyed views are free as well.
    RunFrames();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_FALSE(second);
    EXPECT_FALSE(Engine::viewExistsById("v1"));
}

TEST_F(Views, TellTheirControllerWhenAnAncestorHidesThem) {
    struct Controller : ViewController {
        std::string heard;
        void viewWillAppear() override { heard += "will "; }
        void viewDidAppear() override { heard += "appear "; }
        void viewDidDisappear() override { heard += "disappear "; }
    };
    const auto controller = std::make_shared<Controller>();
    // A controller without a view is reported in the log rather than refused with an exception,
    // and it hears nothing.
    root->setRootViewController(controller);
    EXPECT_EQ(log.Count("had no view set"), 1);

    const auto view = alloc();
    controller->setView(*view->initWithFrame({}));
    // Setting the same controller twice must tell it of its appearance once. The exchange below
    // also empties what was heard, so the later check starts afresh.
    root->setRootViewController(controller);
    root->setRootViewController(controller);
    EXPECT_EQ(std::exchange(controller->heard, ""), "will appear ");

    View& hidden = Add(*view, {});
    // Hiding a view inside the controller's own view tells the controller nothing: what it hears
    // next begins with the root's disappearance.
    hidden.setVisible(false);
    root->setVisible(false);
    root->setVisible(true);
    EXPECT_EQ(controller->heard, "disappear will appear ");
    // Showing the root again must not reveal a view that was hidden in its own right.
    EXPECT_FALSE(Impl(hidden).newGuiComponent->visible);
}

TEST_F(Views, FailSoftlyOnceTheirEngineIsGone) {
    // Held by a shared pointer so that the view outlives the scene it was made in.
    const auto survivor = Add(*root, {}).shared_from_this();
    // An empty scene takes the place of the fixture's, and the engine and root window go with the
    // old one.
    Build([] {});
    EXPECT_FALSE(Engine::engine);
    EXPECT_FALSE(Window::rootWindow);
    EXPECT_EQ(survivor->getImpl(), nullptr);
    // Without an engine, making a view gives null and a log line. A window also gives null, but
    // its line comes from a caught exception.
    EXPECT_EQ(alloc<Label>()->initWithFrame({}), nullptr);
    EXPECT_THAT(log.errors.back(), HasSubstr("Error retuned view was null"));
    EXPECT_EQ(alloc<Window>()->initWithFrame({}), nullptr);
    EXPECT_THAT(log.errors.back(), testing::StartsWith("Exception : "));
}

TEST_F(Views, TimersFireOnceOrRepeatedlyAndOutliveFailures) {
    // A sixteenth of a second is exact in binary, as are the intervals below, so no rounding can
    // shift a firing to another frame.
    clock.frameTime = 0.0625;
    std::string fired;
    const auto schedule = [&](char mark, float interval, bool repeat) {
        // The mark is captured by value because schedule has returned by the time the timer fires.
        // The throw shows that a failing callback stops neither its own repeats nor the other
        // timers.
        const auto fire = [&fired, mark](Timer&) {
            fired += mark;
            throw std::runtime_error("ignored");
        };
        Timer::scheduledTimerWithTimeInterval(interval, *root, Selector::selector(fire), {},
                                              repeat);
    };
    // A negative interval does not fire at all, so no n appears in the result.
    schedule('n', -1, false);
    schedule('o', 0.125F, false);
    // It overshoots by half a frame, which makes its second wait the longer.
    schedule('r', 0.09375F, true);
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        fired += '.';
    }
    // Each dot ends a frame. The 0.125 timer fires once, in frame 2; the repeating one needs one
    // and a half frames and fires in frames 2, 4 and 6.
    EXPECT_EQ(fired, ".or..r..r.");
}

TEST_F(Views, ASpinnerGoesRoundAndTakesItsTimerWithIt) {
    clock.frameTime = 0.1;
    auto& spinner = Add<ActivityIndicatorView>(*root, Frame::make(0, 0, 20, 20));
    // At this frame time each frame brings the next of 16 pictures. The seventeenth step, number
    // 16, must show picture 0 again.
    for (int step = 0; step < 17; ++step) {
        RunFrames();
        EXPECT_THAT(RendererOf(spinner).SharedMaterial()->texture->Name(),
                    HasSubstr(fmt::format("Small_{}", step % 16)));
    }
    // The weak pointer watches the timer without keeping it alive. Its callback uses the spinner,
    // so a firing after the spinner has gone would reach a dead view.
    const std::weak_ptr<Timer> timer = Timer::scheduledTimerWithTimeInterval(
        0, spinner, Selector::selector([&spinner](Timer&) { spinner.stopAnimating(); }), {}, true);
    spinner.removeFromSuperview(true);
    RunFrames(2);
    EXPECT_TRUE(timer.expired());
    EXPECT_THAT(log.errors, IsEmpty());
}

/// A table 240 high at the window's corner, with a hundred rows of 60.
class Tables : public ViewFixture, public TableDialog {
protected:
    // Never makes a new cell without asking the table for an old one. TakeAndIgnore takes an old
    // one and still makes a new one, so the old cell is left with no use. Always makes one only
    // when the table has none to give.
    enum class Reuse { Never, TakeAndIgnore, Always };

    // The source and delegate are set before reloadData, since the table asks them for the number
    // and height of its rows. Those calls arrive while this constructor runs, so they reach the
    // overrides of this class and not those of a class derived from it.
    Tables() {
        tableView = Add<TableView>(*root, Frame::make(0, 0, 200.5F, 240));
        tableView->setDataSource(*this);
        tableView->set_delegate(*this);
        tableView->reloadData();
        RunFrames();
    }

    int numberOfCells(EngineFacade::TableView&) override { return 100; }
    int getHeightForCellAtIndex(EngineFacade::TableView&, int) override { return 60; }
    void didSelectCellAtRow(EngineFacade::TableView&, int row) override { selected.push_back(row); }

    std::shared_ptr<TableViewCell> cellForRow(EngineFacade::TableView& table, int) override {
        auto cell = reuse == Reuse::Never ? nullptr : table.getReuseableTableViewCell("");
        if (!cell || reuse != Reuse::Always) {
            cell = alloc<TableViewCell>();
            cell->initWithFrame({});
            ++cellsMade;
        }
        return cell;
    }

    TableViewImpl& Table() { return dynamic_cast<TableViewImpl&>(Impl(*tableView)); }

    // Scrolls, lets a frame update the cells and lists the rows that now have one. Scroll values
    // grow more negative further down: at -60 the second row lies at the top.
    std::vector<int> RowsAt(float scroll) {
        Table().scrollToValue(scroll);
        RunFrames();
        std::vector<int> rows;
        for (int row = 0; row < 100; ++row)
            if (Table().getCellAtRow(row))
                rows.push_back(row);
        return rows;
    }

    // The first cells are made in the constructor, before a test can choose, and so under Never.
    Reuse reuse = Reuse::Never;
    int cellsMade = 0;
    std::vector<int> selected;
};

TEST_F(Tables, MakeCellsOnlyForRowsThatTouchThem) {
    // Four rows of 60 fill the height of 240, and row 4 counts too because its top edge touches
    // the bottom of the table.
    EXPECT_EQ(cellsMade, 5);
    EXPECT_THAT(RowsAt(-59), ElementsAre(0, 1, 2, 3, 4));
    // The table now covers 60 to 300. Row 0 ends at 60 and row 5 begins at 300, so both touch it
    // and six rows have cells. One unit further, row 0 is gone.
    EXPECT_THAT(RowsAt(-60), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(RowsAt(-61), ElementsAre(1, 2, 3, 4, 5));
    // Row 2 begins at 120, and 120 - 61 = 59. The width of 200.5 comes out as 200.
    EXPECT_EQ(Impl(*Table().getCellAtRow(2)).newGuiComponent->AbsoluteBounds(),
              (Rect{0, 59, 200, 60}));

    // Without a delegate the rows take a default height of 44, and 100 * 44 = 4400. The count
    // still comes from the data source.
    Table().set_delegate(nullptr);
    tableView->reloadData();
    EXPECT_EQ(Table().dragable->getHeight(), 4400);
}

TEST_F(Tables, HandOutALoosePlaceholderWhenTheyHaveNoDataSourceAndDiscardItOnceReleased) {
    const std::size_t held = Table().dragable->Object().Children().size();
    Table().setDataSource(nullptr);
    // Rows 1 to 4 keep the cells they had. Only row 5 is new, hence the single error.
    EXPECT_THAT(RowsAt(-61), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(log.Count("Error, no dataSource set when cell was requested"), 1);

    const ViewImpl& placeholder = Impl(*Table().getCellAtRow(5));
    // The placeholder has no parent and is not counted among the table's children, so its bounds
    // show its own size rather than a row's place.
    EXPECT_EQ(placeholder.Object().Parent(), nullptr);
    EXPECT_EQ(Table().dragable->Object().Children().size(), held);
    EXPECT_EQ(placeholder.newGuiComponent->AbsoluteBounds(), (Rect{0, 0, 320, 44}));

    // Each is discarded once its row has left and it has dropped out of those kept for reuse.
    std::map<int, Handle<ViewImpl>> made;
    std::vector<int> shown;
    // Steps of 60.5 bring in one new row at a time. The last step scrolls to -3630, where rows 60
    // to 64 are shown.
    for (int step = 2; step <= 60; ++step) {
        shown = RowsAt(-60.5F * static_cast<float>(step));
        // The first handle seen for a row is kept. It does not keep the cell alive, so it turns
        // false when the cell is destroyed.
        for (const int row : shown)
            made.try_emplace(row, Impl(*Table().getCellAtRow(row)));
    }
    const auto alive =
        std::ranges::count_if(made, [](const auto& cell) { return bool(cell.second); });
    // What survives is the cells on show and as many dropped ones as the table may keep. Anything
    // more would mean that cells pile up while scrolling.
    EXPECT_EQ(alive, shown.size() + TableViewImpl::maxDroppedCells);
    for (const int row : shown)
        EXPECT_TRUE(made.at(row)) << row;
}

TEST_F(Tables, StretchPastEitherEndAndSpringBack) {
    // The second press, made without a release between, drags by the distance. The scroll value is
    // read while the finger is still down, before the table can spring back.
    const auto pull = [&](float from, float distance) {
        RowsAt(from);
        PressAt(100, 100);
        PressAt(100, 100 + distance);
        const float stretched = Table().getScrollValue();
        Release();
        return stretched;
    };
    // The rows are 6000 high in all and the table shows 240 of that, so the lowest regular scroll
    // value is -5760.
    constexpr float end = 240 - 6000;
    // Past the end, a pull of 40 moves the rows by only about 19.
    EXPECT_NEAR(pull(0, 40), 19.127, 0.01);
    RunFrames(5);
    // About 14.17 is left, so the table returns gradually. It must then come to rest at exactly 0.
    EXPECT_NEAR(Table().getScrollValue(), 19.127 * 20 / 27, 0.01);
    RunSeconds(0.2);
    EXPECT_EQ(Table().getScrollValue(), 0);

    EXPECT_NEAR(pull(end, -40), end - 19.127, 0.01);
    RunSeconds(0.3);
    EXPECT_EQ(Table().getScrollValue(), end);

    // Between the ends the rows follow the finger by the full 40 and stay where they are let go.
    EXPECT_NEAR(pull(-500, -40), -540, 0.01);
    RunSeconds(0.3);
    EXPECT_NEAR(Table().getScrollValue(), -540, 0.01);
}

TEST_F(Tables, ReportATouchedRowOnceEvenInAReusedCell) {
    reuse = Reuse::Always;
    // Each step lets one row leave and one enter, so the five cells made by the constructor can
    // serve every row down to 54.
    for (int row = 0; row <= 50; ++row)
        RowsAt(static_cast<float>(-60 * row - 1));
    EXPECT_EQ(cellsMade, 5);

    // The scroll stands at -3001, which puts row 51 between 59 and 119 on the screen. The second
    // press at the same place is the same touch held down and must not report again.
    PressAt(100, 70);
    PressAt(100, 70);
    EXPECT_THAT(selected, ElementsAre(51));
    // Moving while pressed withdraws the selection: noRow is reported, and once only although the
    // finger moves twice.
    PressAt(100, 72);
    PressAt(100, 74);
    EXPECT_THAT(selected, ElementsAre(51, noRow));
}

TEST_F(Tables, ReleaseCellsThatAreNotUsedAgain) {
    const std::size_t objects = Scene::ObjectCount();
    for (const Reuse policy : {Reuse::TakeAndIgnore, Reuse::Never}) {
        reuse = policy;
        for (int row = 0; row < 90; ++row)
            RowsAt(static_cast<float>(-60 * row - 1));
        tableView->reloadData();
        RunFrames();
        // Under Never the table may still hold its full store of dropped cells. Under
        // TakeAndIgnore those were taken out again, so no extra object may remain.
        EXPECT_LE(Scene::ObjectCount(),
                  objects + (policy == Reuse::Never ? TableViewImpl::maxDroppedCells : 0));
    }
    EXPECT_FALSE(Engine::viewExistsById("ViewUsedAsLabelView40"));
    EXPECT_THAT(log.errors, IsEmpty());
}

class Loading : public ViewFixture {
protected:
    // The file is stored with .txt after the name that the bundle is asked for. A second call in
    // the same test replaces the text of the first.
    UISystem::Views Load(const std::string& text, Connectable* owner = nullptr) {
        WriteAsset("Test.xib.txt", text);
        return Bundle::mainBundle().loadNibNamed("Test.xib", owner);
    }

    static std::vector<View*> SubviewsOf(View& view) {
        std::vector<View*> subviews;
        for (const SceneObject* child : Impl(view).Object().Children())
            subviews.push_back(dynamic_cast<View*>(child->Get<ViewImpl>()._getInterface()));
        return subviews;
    }
};

TEST_F(Loading, MakesAWindowsViewsItsSubviewsEachOfItsClass) {
    const std::string red = Colour("IBUIBackgroundColor", "NSRGB", "MSAwIDAAA");
    const std::string views =
        Object("IBUIView", "2", red + Value("string", "NSFrame", "{{-5, 6}, {70, 80}}")) +
        Object("IBUILabel", "3", red) +
        Object("IBUIButton", "4", Value("string", "IBUINormalTitle", "Go")) +
        Object("IBUIScrollView", "5") + Object("IBUIView", "6") + Object("IBUIView", "7") +
        Object("IBUITextField", "8");
    // Records give views their names by reference number, and the flattened keys join such a
    // number to a property. The spaces around Navbar must be trimmed before the class is looked
    // up.
    const auto roots = Load(File(Object("IBUIWindow", "1", Subviews(views)),
                                 Records(Record("3", "") + Record("6", "Bar") + Record("7", "")) +
                                     Flattened(Value("string", "6.CustomClassName", " Navbar ") +
                                               Value("string", "7.CustomClassName", "Missing"))));

    const std::vector<View*> subviews = SubviewsOf(*roots.at(0));
    std::vector<std::string_view> classes;
    for (const View* view : subviews)
        classes.push_back(view->className());
    // An assertion rather than an expectation, since the lines below index into this list and must
    // not run if it is short.
    ASSERT_THAT(classes, ElementsAre("View", "Label", "Button", "View", "Navbar",
                                     "CustumClassHadNoAlloc", "TextField"));
    EXPECT_EQ(subviews[0]->frame(), Frame::make(-5, 6, 70, 80));
    EXPECT_EQ(RectMesh(*subviews[0]).tintColor, (Color32{255, 0, 0, 255}));
    // The label was given the same colour as the view before it, yet its background stays
    // transparent. Having no text of its own, it shows err.
    EXPECT_EQ(RectMesh(*subviews[1]).tintColor.a, 0);
    EXPECT_EQ(RectMesh(*subviews[1]).text, "err");
    EXPECT_EQ(RectMesh(*subviews[2]).text, "Go");
    EXPECT_EQ(RectMesh(*subviews[2]).Anchor, TextAnchor::UpperCenter);
    // The number is the view's place among its siblings. An empty record name falls back to the
    // type, as for the label, while view 6 shows its name Bar.
    EXPECT_EQ(subviews[1]->getValidViewName(""), "#1 IBUILabel ref=3");
    EXPECT_EQ(subviews[4]->getValidViewName(""), "#4 Bar ref=6");
    EXPECT_EQ(log.Count("Unknown viewtype in xib: IBUIScrollView"), 1);
}

TEST_F(Loading, SetsTheOutletsItCanAndReportsTheRest) {
    struct : TableDialog {
        int numberOfCells(EngineFacade::TableView&) override { return 0; }
        int getHeightForCellAtIndex(EngineFacade::TableView&, int) override { return 0; }
        std::shared_ptr<TableViewCell> cellForRow(EngineFacade::TableView&, int) override {
            return nullptr;
        }
    } owner;
    // The connections that fail stand before most of those that work, so one failure must not stop
    // the rest. The table is of the wrong type for headerTitle, and the spaces around view must be
    // trimmed.
    const auto roots =
        Load(File(Object("IBUIView", "1", Subviews(Object("IBUITableView", "2"))),
                  Records(Record("9", "File's Owner")) +
                      Flattened(Value("string", "9.CustomClassName", "Other")) +
                      Connections(
                          Connection("9", "headerTitle", "2") + Connection("9", "unknown", "2") +
                          Connection("9", "view", "404") + Connection("2", "tap:", "9", "Event") +
                          Connection("9", " view ", "1") + Connection("9", "tableView", "2") +
                          Connection("2", "delegate", "9"))),
             &owner);

    EXPECT_EQ(owner.view(), roots.at(0).get());
    EXPECT_EQ(owner.tableView->_delegate(), &owner);
    EXPECT_FALSE(owner.headerTitle);
    for (const char* line : {"Error setting property/field", "Property not found",
                             "Cannot find destination view (404)", "Got an event connection",
                             "The files owner class specified was : (Other)"})
        EXPECT_EQ(log.Count(line), 1) << line;
}

TEST_F(Loading, WarnsOfEveryLoadWithoutAnOwnerAndSkipsTheOutletsThatNeedOne) {
    // The source decides whether an owner is needed: 1 is the view itself, and 9 stands for the
    // file's owner.
    const auto file = [](const char* source) {
        return File(Object("IBUIView", "1"), Records(Record("9", "File's Owner")) +
                                                 Connections(Connection(source, "hero", "1")));
    };
    Load(file("1"));
    EXPECT_EQ(log.Count("No owner was specified"), 1);
    EXPECT_EQ(log.Count("cannot set property"), 0);
    Load(file("9"));
    // The log adds up over both loads, so 2 means one warning for each.
    EXPECT_EQ(log.Count("No owner was specified"), 2);
    EXPECT_EQ(log.Count("cannot set property : (hero)"), 1);

    struct Owner : ViewController {
        std::vector<Outlet> outlets() override {
            // The connection is called hero, and it finds this outlet through the name set_hero.
            return {Outlet::method<ViewController>("set_hero", *this, &Owner::setView)};
        }
    } owner;
    const auto roots = Load(file("9"), &owner);
    EXPECT_EQ(owner.view(), roots.at(0).get());
}

TEST_F(Loading, ThrowsForAnUnusableFileAndLeavesNothingBehind) {
    const std::size_t objects = Scene::ObjectCount();
    const std::string view = Object("IBUIView", "1");
    // A view controller is refused at the top level, even after a valid view. The next line cuts
    // the text short, which fails earlier, as broken markup.
    EXPECT_THROW(Load(File(view + Object("IBUIViewController", "2"))), UIData::LayoutError);
    EXPECT_THROW(Load(File(view).substr(0, 150)), MarkupError);
    EXPECT_THROW(UISystem::loadXIB("../Test.xib", nullptr), AssetError);
    // Nothing made before a failure may stay in the scene.
    EXPECT_EQ(Scene::ObjectCount(), objects);
    EXPECT_EQ(UISystem::loadXIB("", nullptr).at(0)->frame(), Frame::make(0, 0, 1, 1));
}

TEST_F(Loading, GivesAPlaceholderWhenTheEngineKnowsAFileIsMissing) {
    struct Strict : EngineImpl {
        bool fileExists(std::string_view, std::string_view) const override { return false; }
    } strict;
    // This engine is not made by AddViewLayer, so it borrows the view template from the fixture's
    // engine before it is set up.
    strict.viewDefaultTemplate = engine->viewDefaultTemplate;
    strict.InitialSetup(false);

    EXPECT_EQ(Bundle::mainBundle().loadNibNamed("None.xib", nullptr).at(0)->getWidth(), 32);
    ViewController().initWithNibName("None.xib");
    EXPECT_THAT(log.errors.back(), EndsWith("file owner : ViewController in xib = None.xib"));
}

} // namespace
} // namespace fangrove::ui
