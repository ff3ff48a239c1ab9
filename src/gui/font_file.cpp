#include "gui/font_file.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace fangrove {
namespace {

/// In font pixels: far more than any page has.
constexpr float longest = 1e6F;

/// One line of a description: a tag, then pairs such as `id=65` and `file="page one.png"`.
class Record {
public:
    explicit Record(std::string_view line) : line(line) {}

    std::string_view Tag() const { return line.substr(0, line.find(' ')); }

    std::string_view Text(std::string_view key) const {
        const std::string prefix = fmt::format(" {}=", key);
        const std::size_t start = line.find(prefix);
        if (start == std::string_view::npos)
            throw std::invalid_argument(fmt::format("no {} in \"{}\"", key, line));
        std::string_view value = line.substr(start + prefix.size());
        if (!value.starts_with('"'))
            return value.substr(0, value.find(' '));
        value.remove_prefix(1);
        return value.substr(0, value.find('"'));
    }

    template <class T = float>
    T Number(std::string_view key) const {
        const std::string_view text = Text(key);
        T value{};
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
            throw std::invalid_argument(fmt::format("{} is no number in \"{}\"", key, line));
        // Infinities, and lengths so long that a line of them adds up to one, would lay text out
        // nowhere.
        if constexpr (std::is_floating_point_v<T>)
            if (!(std::abs(value) <= longest))
                throw std::invalid_argument(fmt::format("{} is out of range in \"{}\"", key, line));
        return value;
    }

    Vec2 Pair(std::string_view x, std::string_view y) const { return {Number(x), Number(y)}; }

private:
    std::string_view line;
};

void ReadCommon(const Record& record, BitmapFont& font) {
    font.LineHeight = record.Number("lineHeight");
    font.Base = record.Number("base");
    font.ScaleW = record.Number("scaleW");
    font.ScaleH = record.Number("scaleH");
}

BitmapChar ReadChar(const Record& record) {
    if (record.Number<int>("page") != 0)
        throw std::invalid_argument("more than one page");
    return {.Id = record.Number<int>("id"),
            .Position = record.Pair("x", "y"),
            .Size = record.Pair("width", "height"),
            .Offset = record.Pair("xoffset", "yoffset"),
            .XAdvance = record.Number("xadvance")};
}

BitmapCharKerning ReadKerning(const Record& record) {
    return {record.Number<int>("first"), record.Number<int>("second"), record.Number("amount")};
}

} // namespace

std::string ReadFontDescription(std::string_view description, BitmapFont& font) {
    std::string page;
    font.Size = 0;
    font.ScaleW = font.ScaleH = 0;
    font.Chars.clear();
    font.Kernings.clear();
    font.PageOffsets = {Gui::wholeTexture};
    for (const std::string_view line : SplitLines(description)) {
        const Record record(line);
        const std::string_view tag = record.Tag();
        if (tag == "info")
            font.Size = std::abs(record.Number("size"));
        else if (tag == "common")
            ReadCommon(record, font);
        else if (tag == "page")
            page = record.Text("file");
        else if (tag == "char")
            font.Chars.push_back(ReadChar(record));
        else if (tag == "kerning")
            font.Kernings.push_back(ReadKerning(record));
    }
    const bool hasSizes = font.Size >= 1 && font.ScaleW >= 1 && font.ScaleH >= 1;
    if (!hasSizes || page.empty() || font.Chars.empty())
        throw std::invalid_argument("no size, page or glyphs");
    return page;
}

void LoadFont(const std::string& path, BitmapFont& font) {
    try {
        const std::string page = ReadFontDescription(Assets::LoadText(path), font);
        font.PageAtlas =
            Assets::LoadTexture(std::filesystem::path(path).replace_filename(page).string());
    } catch (const std::invalid_argument& fault) {
        throw AssetError(fmt::format("The font {} is damaged: {}", path, fault.what()));
    }
}

} // namespace fangrove
