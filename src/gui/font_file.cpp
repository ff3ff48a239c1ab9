/*
 * Fills a font from a text description of its glyphs, then loads the page image that the
 * description names. Each line with a known tag is split into fields, and the reader for that tag
 * turns them into numbers and checks them; the checks that need the whole description come last.
 * The common line must come before the glyphs, whose bounds are tested against its page size. The
 * font is written while the lines are read, so a refused description leaves it partly filled.
 */
#include "gui/font_file.h"

#include "platform/assets/assets.h"
#include "platform/core/text.h"
#include "platform/draw/gui.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace fangrove {
namespace {

/// In font pixels: far more than any page has.
constexpr float longest = 1e6F;

constexpr std::string_view blanks = " \t";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// Those that are read. The format lets a reader pass over others.
constexpr std::array<std::string_view, 7> tags{"info", "common",   "page",   "chars",
                                               "char", "kernings", "kerning"};

/// What a description is in when it is not in the text form, by how it begins.
struct OtherForm {
    std::string_view start;
    std::string_view name;
};

constexpr std::array otherForms{
    OtherForm{"BMF", "the binary form"},
    OtherForm{"<", "the XML form"},
    OtherForm{"\xFF\xFE", "UTF-16"},
    OtherForm{"\xFE\xFF", "UTF-16"},
};

// LoadFont catches this exception type and adds the path of the file, so the reasons leave it out.
[[noreturn]] void Refuse(const std::string& reason) {
    throw std::invalid_argument(reason);
}

/// One line of a description: a tag, then fields such as `id=65` and `file="page one.png"`, with
/// spaces or tabs before and between them. Its faults name the line and the field, never quoting
/// what the file holds.
class Record {
public:
    /// The tag is one that the reader knows, so that it can be named.
    Record(std::string_view line, int number) : tag(TagOf(line)), number(number) {
        // The tag's view starts after the leading blanks, so they must go before its length is cut
        // off. Tag and number are already set here, as the faults of ReadField name them.
        line = Skip(Skip(line).substr(tag.size()));
        while (!line.empty())
            line = Skip(ReadField(line));
    }

    static std::string_view TagOf(std::string_view line) {
        line = Skip(line);
        // With no blank the search gives npos, which the minimum turns into the line's length. A
        // blank line has an empty tag.
        return line.substr(0, std::min(line.find_first_of(blanks), line.size()));
    }

    std::string_view Text(std::string_view key) const {
        // If a key is repeated, its first field counts. An empty value still counts as present.
        const auto field = std::ranges::find(fields, key, &Field::key);
        if (field == fields.end())
            Refuse(fmt::format("the {} line has no {}", tag, key));
        return field->value;
    }

    template <class T = float>
    T Number(std::string_view key) const {
        const std::string_view text = Text(key);
        T value{};
        // Reads without regard to the locale and stops at the first character that does not fit.
        // The test below demands that it stopped at the end, so 12px is refused, and so is 1.5
        // where an int is wanted. NaN fails the comparison with the limit and is refused too.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        bool finite = true;
        // Infinities, and lengths so long that a line of them adds up to one, would lay text out
        // nowhere.
        if constexpr (std::is_floating_point_v<T>)
            finite = std::abs(value) <= longest;
        if (error != std::errc() || end != text.data() + text.size() || !finite)
            Refuse(fmt::format("the {} of the {} line is not a number", key, tag));
        return value;
    }

    Vec2 Pair(std::string_view x, std::string_view y) const { return {Number(x), Number(y)}; }

    [[noreturn]] void Refuse(std::string_view reason) const {
        // The namespace has to be named: the member hides the free function, and a plain call
        // would convert the string and call itself without end.
        fangrove::Refuse(fmt::format("line {}: {}", number, reason));
    }

private:
    // Both are views into the description, so a record must not outlive that text.
    struct Field {
        std::string_view key;
        std::string_view value;
    };

    static std::string_view Skip(std::string_view text) {
        // Text made up of blanks alone becomes empty; passing npos straight to substr would throw.
        return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
    }

    /// Returns what follows the field.
    std::string_view ReadField(std::string_view line) {
        const std::size_t equals = line.find('=');
        const std::size_t blank = std::min(line.find_first_of(blanks), line.size());
        // The equals sign must come before the first blank, or it belongs to a later field: in "a
        // b=1" it is at 3 and the blank at 1. At 0 there is no key.
        if (equals == std::string_view::npos || equals > blank || equals == 0)
            Refuse(fmt::format("field {} of the {} line is not a key=value pair", fields.size() + 1,
                               tag));
        Field field{.key = line.substr(0, equals)};
        line.remove_prefix(equals + 1);
        std::size_t end = 0;
        if (line.starts_with('"')) {
            // Blanks inside quotes belong to the value. There is no escape, so the next quote ends
            // it.
            end = line.find('"', 1);
            if (end == std::string_view::npos)
                Refuse(fmt::format("field {} of the {} line has no closing quote",
                                   fields.size() + 1, tag));
            field.value = line.substr(1, end - 1);
            // Steps past the closing quote, which would otherwise begin the next field.
            ++end;
        } else {
            end = std::min(line.find_first_of(blanks), line.size());
            field.value = line.substr(0, end);
        }
        fields.push_back(field);
        return line.substr(end);
    }

    std::string_view tag;
    std::vector<Field> fields;
    int number;
};

/// What the description's count lines promise.
struct Counts {
    // Unset when the description has no such line, and then nothing is compared.
    std::optional<int> chars;
    std::optional<int> kernings;
    int pages = 1;
};

void ReadCommon(const Record& record, BitmapFont& font, Counts& counts) {
    font.LineHeight = record.Number("lineHeight");
    font.Base = record.Number("base");
    font.ScaleW = record.Number("scaleW");
    font.ScaleH = record.Number("scaleH");
    // Above 0 also tells ReadChar and CheckWhole that the common line has been read, and GetUVRect
    // divides by both.
    if (font.ScaleW <= 0 || font.ScaleH <= 0)
        record.Refuse("the page's scaleW and scaleH must be above 0");
    // Another number is only noted here; CheckWhole refuses it after the last line.
    if (record.Text("pages") != "1")
        counts.pages = record.Number<int>("pages");
}

BitmapChar ReadChar(const Record& record, const BitmapFont& font) {
    if (font.ScaleW <= 0)
        record.Refuse("the char line comes before the common line");
    if (record.Number<int>("page") != 0)
        record.Refuse("the glyph is on another page than page 0, the only one read");
    BitmapChar glyph{.Id = record.Number<int>("id"),
                     .Position = record.Pair("x", "y"),
                     .Size = record.Pair("width", "height"),
                     .Offset = record.Pair("xoffset", "yoffset"),
                     .XAdvance = record.Number("xadvance")};
    const Vec2 end = glyph.Position + glyph.Size;
    // An edge may touch the page's border: on a page 256 wide, x 246 with width 10 ends at 256 and
    // passes, while x 250 ends at 260 and is refused. Empty sizes pass, as a space may have no
    // image.
    const bool inside = glyph.Position.x >= 0 && glyph.Position.y >= 0 && glyph.Size.x >= 0 &&
                        glyph.Size.y >= 0 && end.x <= font.ScaleW && end.y <= font.ScaleH;
    if (!inside)
        record.Refuse(
            fmt::format("the glyph does not lie within the {}x{} page", font.ScaleW, font.ScaleH));
    return glyph;
}

BitmapCharKerning ReadKerning(const Record& record) {
    // The amount may be negative, which draws the pair together. Neither character has to be among
    // the glyphs.
    return {record.Number<int>("first"), record.Number<int>("second"), record.Number("amount")};
}

std::string ReadPageName(const Record& record) {
    const std::string_view file = record.Text("file");
    // The name comes from the file, and goes into messages and paths.
    if (file.empty() || !IsPrintable(file))
        record.Refuse("the page's file name is not a plain name");
    return std::string(file);
}

void CheckCount(std::string_view what, std::optional<int> promised, std::size_t read) {
    // Compares by value across signed and unsigned, so a negative count cannot wrap round and
    // match.
    if (promised && std::cmp_not_equal(*promised, read))
        Refuse(fmt::format("its {} count is {}, but {} follow", what, *promised, read));
}

void CheckWhole(const BitmapFont& font, const Counts& counts, std::string_view page) {
    // Zero is what ReadFontDescription sets before reading, so it stands for a missing line; a
    // size given as 0 ends here too. The order matters: the test for under a pixel would also
    // catch these cases, with a less exact message.
    if (font.Size <= 0)
        Refuse("it has no info line with a size");
    if (font.ScaleW <= 0)
        Refuse("it has no common line");
    if (font.Size < 1 || font.ScaleW < 1 || font.ScaleH < 1)
        Refuse("its size or its page is under a pixel");
    if (counts.pages != 1)
        Refuse(fmt::format("it has {} pages, and only one is read", counts.pages));
    if (page.empty())
        Refuse("it has no page line");
    if (font.Chars.empty())
        Refuse("it has no char lines");
    CheckCount("chars", counts.chars, font.Chars.size());
    CheckCount("kernings", counts.kernings, font.Kernings.size());
}

} // namespace

std::string ReadFontDescription(std::string_view description, BitmapFont& font) {
    // Looks at the raw first bytes, before a UTF-8 byte order mark is removed.
    for (const OtherForm& form : otherForms)
        if (description.starts_with(form.start))
            Refuse(fmt::format("it is in {}, and only UTF-8 text is read", form.name));
    if (description.starts_with(byteOrderMark))
        description.remove_prefix(byteOrderMark.size());

    std::string page;
    Counts counts;
    // Clears what an earlier description left, since the checks take zeros and empty lists to mean
    // not read yet. The style fields keep their values.
    font.Size = 0;
    font.ScaleW = font.ScaleH = 0;
    font.Chars.clear();
    font.Kernings.clear();
    // The one page fills the whole atlas, so glyph rectangles need no shift.
    font.PageOffsets = {Gui::wholeTexture};
    int number = 0;
    // A line that a font has once, given twice, would change what was read before it.
    std::set<std::string_view> seen;
    for (std::string_view line : Split(description, "\n")) {
        // Counts skipped lines as well, so that the number in a fault matches the file.
        ++number;
        // Lines may end in CR LF; the CR left by the split would stick to the last value and spoil
        // its number.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string_view tag = Record::TagOf(line);
        // Passes over blank lines and unknown tags before their fields are split, so their form
        // does not matter.
        if (std::ranges::find(tags, tag) == tags.end())
            continue;
        const Record record(line, number);
        // Glyph and kerning lines may repeat, and the first two tests keep them out of the set.
        if (tag != "char" && tag != "kerning" && !seen.insert(tag).second)
            record.Refuse(fmt::format("it is a second {} line", tag));
        if (tag == "info")
            font.Size = std::abs(record.Number("size"));
        else if (tag == "common")
            ReadCommon(record, font, counts);
        else if (tag == "page")
            page = ReadPageName(record);
        else if (tag == "chars")
            counts.chars = record.Number<int>("count");
        else if (tag == "char")
            font.Chars.push_back(ReadChar(record, font));
        else if (tag == "kernings")
            counts.kernings = record.Number<int>("count");
        else if (tag == "kerning")
            font.Kernings.push_back(ReadKerning(record));
    }
    CheckWhole(font, counts, page);
    return page;
}

void LoadFont(const std::string& path, BitmapFont& font) {
    std::string page;
    try {
        page = ReadFontDescription(Assets::LoadText(path), font);
    } catch (const std::invalid_argument& fault) {
        throw Assets::Damaged(path, fault.what());
    }
    // The page is looked for beside the description: fonts/a.fnt with page a.png gives
    // fonts/a.png.
    const std::string pagePath = std::filesystem::path(path).replace_filename(page).string();
    font.PageAtlas = Assets::LoadWholeTextures(std::array{pagePath}).front();
    const auto width = static_cast<float>(font.PageAtlas->Width());
    const auto height = static_cast<float>(font.PageAtlas->Height());
    // Glyph places are taken as fractions of the stated page size, so an image cropped or padded
    // to another size would show the wrong parts. The font is already filled, atlas included, when
    // this throws.
    if (width != font.ScaleW || height != font.ScaleH)
        throw AssetError(fmt::format(
            "The file {} is damaged: it is {}x{} pixels, but {} gives {}x{}",
            (Assets::Root() / pagePath).string(), width, height, path, font.ScaleW, font.ScaleH));
}

} // namespace fangrove
