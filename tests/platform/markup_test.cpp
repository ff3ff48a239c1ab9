/*
 * Parses short XML and HTML texts and checks what can be selected and read from their nodes. Bad
 * XML must throw MarkupError with a telling reason, while HTML with open tags, or none at all,
 * must still give a node that can be searched.
 */
#include "platform/markup/markup.h"

#include <gmock/gmock.h>

namespace fangrove {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Markup, ReadsXmlAndOutlivesItsDocument) {
    // The node from ParseXml is a temporary that is gone after this statement, so the reads below
    // rely on what list itself keeps alive.
    const MarkupNode list =
        *MarkupNode::ParseXml("<a>\n <list>\n<i k=''>R &amp; 蛇<b/></i><!-- x --><i/></list></a>")
             .SelectFirst("//list");

    // The line break and the comment inside list do not count as children.
    ASSERT_EQ(list.Children().size(), 2U);
    const MarkupNode item = list.Select("i[@k='']").at(0);
    EXPECT_EQ(item.InnerText(), "R & 蛇");
    EXPECT_EQ(list.InnerText(), "R & 蛇");
    EXPECT_EQ(item.InnerMarkup(), "R &amp; 蛇<b/>");
    EXPECT_EQ(item.Attribute("k"), "");
    EXPECT_EQ(item.Attribute("other"), std::nullopt);
    EXPECT_EQ(item.Parent()->Name(), "list");
    EXPECT_EQ(item.Line(), 3);
    EXPECT_THROW(list.Select("i["), MarkupError);
}

TEST(Markup, RefusesBadXmlWithAReason) {
    std::string deep;
    // Nesting this deep must end in an error and not in an overflowing stack.
    for (int i = 0; i < 100'000; ++i)
        deep += "<a>";
    const std::pair<std::string, const char*> cases[] = {
        {"", "Unreadable XML"},
        {"<a>\n<b>text", "line 2"},
        {deep, "depth"},
        {"<!DOCTYPE a [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><a>&x;</a>", "entities"},
        {"<!DOCTYPE a SYSTEM 'http://127.0.0.1/a.dtd'><a/>", "document types"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { MarkupNode::ParseXml(bad.first); },
                    ThrowsMessage<MarkupError>(HasSubstr(bad.second)));
}

TEST(Markup, MakesWhatItCanOfHtml) {
    const MarkupNode page =
        MarkupNode::ParseHtml("<!DOCTYPE html><p>Zoë&nbsp;<INPUT name=a><input name='b' checked>");
    // Finds the tag written as INPUT too, by its name in small letters.
    const auto inputs = page.Select("//input");
    ASSERT_EQ(inputs.size(), 2U);
    EXPECT_EQ(inputs[0].Parent()->InnerText(), "Zoë\u00A0");
    EXPECT_EQ(inputs[1].Attribute("name"), "b");
    EXPECT_TRUE(MarkupNode::ParseHtml("").Select("//input").empty());
}

} // namespace
} // namespace fangrove
