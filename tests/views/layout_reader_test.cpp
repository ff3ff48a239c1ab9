/*
 * Feeds small XML layouts, built by string helpers, to the parser and checks the records, property
 * tables and errors that come back. Read turns text into a tree and the tree into an XIBParser,
 * which holds the records; FirstView and Ids look into it, and Table reduces one control to a map
 * of property names and text. Faults in a file's structure throw a LayoutError, while name lookups
 * that find nothing in a file already read return an empty result.
 */
#include "support/log_capture.h"
#include "support/restore.h"
#include "views/archive_text.h"
#include "views/xib/color_text.h"
#include "views/xib/xib_parser.h"

#include <gmock/gmock.h>

namespace fangrove::UIData {
namespace {

using namespace archive;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LayoutReader : public testing::Test {
protected:
    LayoutReader() { XIBParser::debugOn = false; }

    static XIBParser Read(const std::string& text) {
        return XIBParser::exec(MarkupNode::ParseXml(text));
    }

    // The reference points into file, so the parser has to outlive it. Both at and the cast throw
    // if there is no root or it is not a UIView, which fails the test right there.
    static const UIView& FirstView(const XIBParser& file) {
        return dynamic_cast<const UIView&>(*file._rootObjects.at(0));
    }

    /// The textual properties of a control.
    static std::map<std::string, std::string> Table(const std::string& type,
                                                    const std::string& body) {
        // The control goes inside a view because some controls, such as IBUILabel, are skipped as
        // roots.
        const XIBParser file =
            Read(File(Object("IBUIView", "1", Subviews(Object(type, "2", body)))));
        std::map<std::string, std::string> table;
        // The cast throws for a property that holds no text, so such a property cannot drop out of
        // the table unseen.
        for (const auto& [name, property] : FirstView(file).subviews.at(0)->properties)
            table[name] = dynamic_cast<const UITextualProperty&>(*property).value;
        return table;
    }

    template <class Records>
    static std::vector<std::string> Ids(const Records& records) {
        std::vector<std::string> ids;
        for (const auto& record : records)
            ids.push_back(record ? record->id : "none");
        return ids;
    }

private:
    // Members are initialised before the constructor body runs, so this saves the flag as it was
    // before the body clears it. LayoutTrace relies on finding the flag on.
    Restore<bool> trace{XIBParser::debugOn};
};

TEST_F(LayoutReader, ArchivedColoursComeBackAsTheyWere) {
    const struct {
        const char* model;
        const char* code;
        Color color;
    } cases[] = {
        {"NSWhite", "MAA", Color::Black()},
        {"NSRGB", "MAA", Color::Black()},
        {"NSWhite", "MQA", Color::White()},
        {"NSWhite", "MCAwAA", Color::Black(0)},
        {"NSWhite", "MC41AA", Color::FromBytes(127, 127, 127)},
        {"NSRGB", "MCAwIDAgMAA", Color::Black(0)},
        // One digit more than whole bytes need.
        {"NSRGB", "MSAwIDAAA", {1, 0, 0}},
        {"NSRGB", "MSAwIDAgMC41AA==", {1, 0, 0, 0.5F}},
        // "0.19607843 0.30980392 0.52156862", each just short of its byte, on two lines.
        {"NSRGB", "MC4xOTYwNzg0MyAwLjMwOTgw\nMzkyIDAuNTIxNTY4NjIAA", Color::FromBytes(50, 79, 133)},
        // "2 -1 0"
        {"NSRGB", "MiAtMSAwAA", {1, 0, 0}},
        // "1 0 0 0.2 0.25"
        {"NSCMYK", "MSAwIDAgMC4yIDAuMjUAA", {0, 0.8F, 0.8F, 0.25F}},
        {"NSRGB", "not*base64", Color::White()},
    };
    // The colour makes a round trip through text: convertToColor writes it and color reads it
    // back. The cases show that components are limited to 0 to 1, that 0.19607843 * 255 = 49.99999
    // ends as 50, and that CMYK green is (1 - 0) * (1 - 0.2) = 0.8, with the fifth number as
    // alpha.
    for (const auto& [model, code, color] : cases) {
        UIBackgroundColor property;
        property.value = convertToColor(code, 1, model);
        EXPECT_EQ(property.color(), color) << code << " gave " << property.value;
    }
    // Under this model the first code gives no colour, though NSWhite reads it as white.
    EXPECT_EQ(convertToColor("MQA", 6, "NSComponents"), "");
    EXPECT_EQ(convertToColor("MAA", 6, "NSComponents"), "#000000");
}

TEST_F(LayoutReader, ReadsEveryKindOfProperty) {
    const std::string body =
        Value("string", "IBUIText", "R &amp; D") + Value("string", "IBUINormalTitle", "Go") +
        Value("bool", "IBUIOn", "NO") + Value("bool", "IBUIUserInteractionEnabled", "YES") +
        Value("float", "IBUIProgress", "0.5") + Value("float", "IBUIMinValue", "1") +
        Value("float", "IBUIMaxValue", "2") + Value("float", "IBUIAlpha", "0.25") +
        Object("NSFont", "", Value("string", "NSName", "Serif") + Value("double", "NSSize", "17"),
               "IBUIFont") +
        Object("NSCustomResource", "", Value("string", "NSResourceName", "a.png"), "IBUIImage") +
        Object("NSCustomResource", "", "", "IBUINormalImage") +
        Object("NSArray", "", "<string>A</string><string>B</string>", "IBSegmentTitles") +
        Object("NSArray", "",
               Object("IBUIBarButtonItem", "",
                      Value("string", "IBUITitle", "Done") + Value("float", "IBUIWidth", "9")),
               "IBUIItems") +
        Colour("IBUINormalTitleColor", "NSWhite", "MCAwAA");
    // The maps must be equal, so a property too many also fails. An image without a resource name
    // stays in as empty text, and a colour's alpha of 0 follows it after a colon.
    const std::map<std::string, std::string> expected{
        {"text", "R & D"},
        {"title", "Go"},
        {"on", "false"},
        {"userInteractionEnabled", "true"},
        {"value", "0.5"},
        {"min", "1"},
        {"max", "2"},
        {"alpha", "0.25"},
        {"font", "Serif,17"},
        {"image", "a.png"},
        {"normalImage", ""},
        {"labels", "['A', 'B']"},
        {"toolbar", "[{title= Done, id: , width: 9}]"},
        {"normalTitleColor", "#000000:0"}};
    EXPECT_EQ(Table("IBUILabel", body), expected);
    // In a text field the same IBUIText key becomes textfield, in quotes, and not text.
    EXPECT_EQ(Table("IBUITextField", Value("string", "IBUIText", "Hi")).at("textfield"), "'Hi'");
}

TEST_F(LayoutReader, FollowsColourReferencesByValueNotAsAQuery) {
    const auto table = [](const std::string& ref) {
        // The colours stand after the reference and inside another object, so they have to be
        // found by id. The property is named after the colour's own key: ref 8 is asked for as a
        // background and yields textColor.
        const std::string later = Colour("IBUIBackgroundColor", "NSWhite", "MQA", "7") +
                                  Colour("IBUITextColor", "NSWhite", "MAA", "8");
        return Table("IBUILabel", "<reference key='IBUIBackgroundColor' ref=\"" + ref + "\"/>" +
                                      Object("Other", "", later));
    };
    EXPECT_EQ(table("7").at("backgroundColor"), "#FFFFFF");
    EXPECT_EQ(table("8").at("textColor"), "#000000");
    // A quote in the ref is part of the value, so it matches no colour's id and no property
    // appears.
    for (const char* hostile : {"x' or '1'='1", "'"})
        EXPECT_TRUE(table(hostile).empty()) << hostile;
}

TEST_F(LayoutReader, CopesWithWhatEditorsReallyWrite) {
    const std::string view =
        "<reference key='NSSuperview'/><nil key='NSNextResponder'/>"
        "<array key='IBUIGestureRecognizers' id='0'/>" +
        Value("string", "NSFrame", "{{-10, -20.5}, {300, 44}}") +
        Object("NSColor", "", Value("int", "NSColorSpace", "10") + Object("NSImage", ""),
               "IBUIBackgroundColor") +
        Object("NSColor", "",
               Value("int", "NSColorSpace", "6") + Colour("NSColor", "NSWhite", "MQA"),
               "IBUITextColor");
    const XIBParser file = Read(File(Object("IBProxyObject", "9") + Object("IBUIView", "1", view),
                                     Flattened("<reference key='dict.sortedKeys' ref='0'/>" +
                                               Object("NSArray", "", "", "dict.values")),
                                     "7.10"));

    EXPECT_EQ(FirstView(file).frame.origin, Vec2(-10, -20.5));
    EXPECT_EQ(FirstView(file).frame.size, Vec2(300, 44));
    // No IBUIAlpha was given, so alpha is 1; text that is not a number reads as 0, as another test
    // shows.
    EXPECT_EQ(FirstView(file).alpha, 1);
    EXPECT_EQ(FirstView(file).properties.size(), 1U);
    ASSERT_TRUE(file.flattenedProperties);
    // Keys given as a bare reference leave a table that exists but is empty. That differs from
    // having no table, and lookups report the two in different words.
    EXPECT_TRUE(file.flattenedProperties->empty());

    // The record has no id and the connection no event type, and both are still read.
    const XIBParser barButton =
        Read(File("", Connections("<object class='IBConnectionRecord'>" +
                                  Object("IBCocoaTouchEventConnection", "",
                                         Value("string", "label", "done:") +
                                             "<reference key='source' ref='1'/>"
                                             "<reference key='destination' ref='2'/>") +
                                  "</object>")));
    EXPECT_EQ(barButton.getAllConnectionRecords().at(0).eventConnection->label, "done:");

    // Colour 8 would also be named textColor, after its own key. The label's own colour wins, and
    // the shared one does not raise the error that two direct colours of one name do.
    const std::string backgroundSharedWithAnotherText =
        "<reference key='IBUIBackgroundColor' ref='8'/>" +
        Colour("IBUITextColor", "NSWhite", "MQA") +
        Object("Other", "", Colour("IBUITextColor", "NSWhite", "MAA", "8"));
    EXPECT_EQ(Table("IBUILabel", backgroundSharedWithAnotherText).at("textColor"), "#FFFFFF");
}

TEST_F(LayoutReader, PairsOlderFlattenedPropertiesByPosition) {
    const std::string marker = Value("bool", "EncodedWithXMLCoder", "YES");
    // Keys and values are matched by place, with the marker passed over in both lists. The
    // reference has to take up the third place, next to x, or 2.CustomClassName would be given x
    // instead of Cell. The fifth value has no key and ends up under the empty one.
    const std::string keys = "<string>1.CustomClassName</string><string>1.Edited</string>"
                             "<reference ref='5'/><string>2.CustomClassName</string>";
    const std::string values = "<string>A&amp;B</string><integer value='1'/><string>x</string>"
                               "<string>Cell</string><string>spare</string>";
    const XIBParser file =
        Read(File("",
                  Records(Record("1", "File's Owner") + Record("2", "Row")) +
                      Flattened(Object("NSArray", "", marker + keys, "dict.sortedKeys") +
                                Object("NSArray", "", marker + values, "dict.values")),
                  "7.10"));
    // The owner is the record named File's Owner, and its id, 1, leads to the key
    // 1.CustomClassName. The value stays escaped, unlike the text of a label.
    EXPECT_EQ(file.getFilesOwnerName(), "A&amp;B");
    EXPECT_EQ(file.getFilesOwnerObjectId(), "1");
    EXPECT_EQ(file.getCustumClassNameForObjectWithRef(" 2 "), "Cell");
    EXPECT_EQ(file.flattenedProperties->at(""), "spare");
    EXPECT_EQ(file.getObjectName("2"), "Row");
    EXPECT_EQ(file.getObjectName("3"), std::nullopt);
}

TEST_F(LayoutReader, EveryReadStartsEmpty) {
    const std::string records = Records(Record("1", "File's Owner"));
    const XIBParser first =
        Read(File("", records + Flattened(Value("string", "1.CustomClassName", "A")) +
                          Connections(Connection("1", "tap:", "2", "Event"))));
    ASSERT_EQ(first.getAllConnectionRecords().size(), 1U);
    EXPECT_EQ(first.getAllConnectionRecords()[0].eventConnection->eventType, 7);

    // The capture starts after the first read, so the errors counted below come from the later
    // files only.
    const LogCapture log;
    const XIBParser second = Read(File("", records));
    EXPECT_TRUE(second.getAllConnectionRecords().empty());
    EXPECT_EQ(second.getFilesOwnerName(), std::nullopt);
    EXPECT_EQ(second.getCustumClassNameForObjectWithRef("1"), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre("Error: No flattened properties available",
                                        "Error: No flattened properties available"));

    // A table that lacks the owner's class is another fault.
    const XIBParser third = Read(File("", records + Flattened("")));
    EXPECT_EQ(third.getFilesOwnerName(), std::nullopt);
    EXPECT_EQ(third.getCustumClassNameForObjectWithRef("1"), std::nullopt);
    EXPECT_THAT(log.errors.back(), HasSubstr("key named : 1.CustomClassName"));
    // Both lookups on the third file come back empty but only one error is added to the earlier
    // two.
    EXPECT_EQ(log.errors.size(), 3U);
}

TEST_F(LayoutReader, ReadsViewsOnlyWhereTheyCanStand) {
    const std::string inside =
        Object("IBUIScrollView", "2", Subviews(Object("IBUITextView", "3"))) +
        Object("IBUITableViewCell", "4") + Object("IBUISlider", "5");
    const XIBParser file = Read(File(
        Object("IBUIView", "1",
               Subviews(Object("IBUILabel", "0")) + Subviews(inside) +
                   Value("string", "NSFrameSize", "{320, 44}") + Value("float", "IBUIAlpha", "?")) +
        Object("IBUILabel", "6") + Object("IBUIWindow", "7", Subviews(inside))));

    EXPECT_THAT(Ids(file._rootObjects), ElementsAre("1", "7"));
    const UIView& view = FirstView(file);
    // The second list of subviews replaces the first, so label 0 is gone, and cell 4 is not
    // accepted as a subview.
    EXPECT_THAT(Ids(view.subviews), ElementsAre("2", "5"));
    EXPECT_TRUE(dynamic_cast<UIToolbar*>(view.subviews[0]->subviews.at(0).get()));
    EXPECT_EQ(view.frame.size, Vec2(320, 44));
    EXPECT_EQ(view.alpha, 0);
    // A window keeps its subviews list as one view, named after the list's key, with the listed
    // views inside it.
    const UIView& nested = *dynamic_cast<UIWindow&>(*file._rootObjects[1]).subviews.at(0);
    EXPECT_EQ(nested.obj, "NSSubviews");
    EXPECT_THAT(Ids(nested.subviews), ElementsAre("2", "5"));
}

TEST_F(LayoutReader, ReadsControllersInsideControllers) {
    const std::string page =
        Object("IBUIViewController", "page",
               Object("IBUIImageView", "first") + Object("IBUITextView", "last") +
                   Object("IBUINavigationItem", "", Value("string", "IBUITitle", "Map")));
    const std::string list =
        Object("NSMutableArray", "",
               page + Object("Unknown", "x") + Object("IBUITableViewController", "table"),
               "IBUIViewControllers");
    const XIBParser file = Read(
        File(Object("IBUITabBarController", "tabs",
                    Object("Unknown", "x", "", "IBUISelectedViewController") + list) +
             Object("IBUISplitViewController", "split",
                    Object("Any", "master", list, "IBUIMasterViewController") +
                        Object("IBUIViewController", "detail", "", "IBUIDetailViewController")) +
             Object("IBUIImagePickerController", "picker", list)));

    const auto held = [](const auto& record) -> const UIObjects& {
        return dynamic_cast<const UIController&>(*record).views;
    };
    const UIObjects& roots = file._rootObjects;
    // An unknown selected controller leaves a null entry, while an unknown one in the list is left
    // out.
    EXPECT_THAT(Ids(held(roots.at(0))), ElementsAre("none", "page", "table"));
    EXPECT_THAT(Ids(held(roots.at(1))), ElementsAre("master", "detail"));
    // Any is not a controller class used elsewhere here, yet under the master key the object is
    // read, its own list included.
    EXPECT_THAT(Ids(held(held(roots.at(1))[0])), ElementsAre("page", "table"));
    const auto& controller = dynamic_cast<const UIViewController&>(*held(roots.at(2)).at(0));
    // The page holds two views, and the later one becomes the controller's view.
    EXPECT_EQ(controller.view->id, "last");
    EXPECT_EQ(controller.navItem->title, "Map");
}

TEST_F(LayoutReader, SaysWhatIsWrongWithABadFile) {
    const auto view = [](const std::string& body) { return File(Object("IBUIView", "1", body)); };
    const std::string white = Colour("IBUIBackgroundColor", "NSWhite", "MQA");
    // Each message has to point at the fault. The 100,000 nested braces must not exhaust the
    // stack, 1e300 does not fit a float, and the code refused here under NSRGB is accepted under
    // NSWhite, which needs fewer components.
    const std::pair<std::string, const char*> cases[] = {
        {"<plist/>", "Error parsing version."},
        {File("", "", "8.01"), "not supported: 8.01 type = com."},
        {File("<object class='IBUIView'/>"), "no \"id\""},
        {File("<object id='1'/>"), "no \"class\""},
        {view(Value("string", "NSFrame", "{{1, 2}}")), "frame"},
        {view(Value("string", "NSFrame", "{{1}, {2, 3}}")), "pairs of numbers"},
        {view(Value("string", "NSFrameSize", "{1e300, 1}")), "pairs of numbers"},
        {view(Value("string", "NSFrame", std::string(100'000, '{') + std::string(100'000, '}'))),
         "frame"},
        {view(white + white), "second \"backgroundColor\""},
        {view(Colour("IBUITextColor", "NSRGB", "MQA")), "needs 3 components"},
        // "nan"
        {view(Colour("IBUITextColor", "NSWhite", "bmFu")), "not a number"},
        {File("", Flattened(Value("string", "a", "") + Value("string", "a", ""))), "repeats"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Read(bad.first); }, ThrowsMessage<LayoutError>(HasSubstr(bad.second)));
}

// Stands outside the fixture, which would switch the trace off before the test could see its
// starting value.
TEST(LayoutTrace, IsOnUntilSwitchedOff) {
    const Restore trace(XIBParser::debugOn);
    const MarkupNode document = MarkupNode::ParseXml(
        File(Object("IBUILabel", "2") + Object("IBUITableViewCell", "1", Value("int", "Tag", "3")),
             Records(Record("1", "Row"))));
    testing::internal::CaptureStdout();
    XIBParser::exec(document);
    XIBParser::debugOn = false;
    // The second run must print nothing, so the expected text is that of one run. It shows the
    // records being read before the root objects, which lets cell 1 be traced under its recorded
    // name, Row.
    XIBParser::exec(document);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "parse ObjectContainer\nparse ObjectRecords\nparseOrderedObject \nobject\n"
              "  Creating referance : id=1 , name=Row\ndone\ndone parsing objet records\n"
              "parseRootObject\n# skipped:1 IBUILabel\nparse UITableViewCellRow 1\n"
              "# skipped:9int\n# skipped:16int\n# skipped:16int\n");
}

} // namespace
} // namespace fangrove::UIData
