/*
 * Breaks text into lines that suit a box, and draws them one by one. A layout is made when first
 * needed and kept until the text changes. It starts at the artwork's size and is made again one
 * unit smaller until it fits or gets too small to go on.
 */
#include "runtime/TextField.h"

#include "runtime/Text.h"

namespace runtime {

namespace {

constexpr double smallestSize = 4;

// The last line counts by its size alone: three lines of size 20 and line height 24 take 20 + 2 *
// 24 = 68.
double heightOf(const TextField::Layout& layout)
{
    return layout.size + layout.lineHeight * static_cast<double>(std::ssize(layout.lines) - 1);
}

} // namespace

void TextField::setText(std::string_view text)
{
    if (content == text)
        return;
    content = text;
    laidOut.reset();
    invalidate();
}

TextField::Layout TextField::wrap(Canvas& canvas, double size) const
{
    Layout result{size, artwork.lineHeight * size / artwork.style.size, {}};
    std::string_view text = content;
    // One closing line break adds no line; a second one does, as an empty line.
    if (text.ends_with('\n'))
        text.remove_suffix(1);

    for (const std::string_view paragraph : split(text, "\n")) {
        std::vector<std::string_view> lines = wrapParagraph(canvas, paragraph, size, artwork.box.width);
        // A last line of one word looks dropped. The narrowest width that keeps the count of lines evens them out.
        if (lines.size() > 1 && lines.back().find(' ') == std::string_view::npos) {
            // `wide` is a width known to give the same count of lines, so the search can stop at
            // any step and use it.
            double narrow = 0;
            double wide = artwork.box.width;
            while (wide - narrow > 1) {
                const double middle = (narrow + wide) / 2;
                (wrapParagraph(canvas, paragraph, size, middle).size() == lines.size() ? wide : narrow) = middle;
            }
            lines = wrapParagraph(canvas, paragraph, size, wide);
        }
        result.lines.insert(result.lines.end(), lines.begin(), lines.end());
    }
    return result;
}

std::vector<std::string_view> TextField::wrapParagraph(Canvas& canvas, std::string_view rest, double size, double width)
{
    std::vector<std::string_view> lines;
    while (canvas.textWidth(rest, size) > width) {
        // The first word is taken unmeasured, so each round moves on even when that word is too
        // wide. The search starts at 1 because a cut at a leading space would make an empty line.
        std::size_t cut = rest.find(' ', 1);
        if (cut == std::string_view::npos)
            break;
        for (std::size_t next = rest.find(' ', cut + 1);
             next != std::string_view::npos && canvas.textWidth(rest.substr(0, next), size) <= width;
             next = rest.find(' ', next + 1))
            cut = next;
        lines.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    lines.push_back(rest);
    return lines;
}

bool TextField::fits(Canvas& canvas, const Layout& attempt) const
{
    const auto isNarrowEnough = [&](const std::string& line) {
        return canvas.textWidth(line, attempt.size) <= artwork.box.width;
    };
    return heightOf(attempt) <= artwork.box.height && std::ranges::all_of(attempt.lines, isNarrowEnough);
}

const TextField::Layout& TextField::layout(Canvas& canvas) const
{
    if (!laidOut) {
        laidOut = wrap(canvas, artwork.style.size);
        // The size is tested before each step, so 4.5 still goes down to 3.5, and text at the last
        // size may not fit.
        while (laidOut->size > smallestSize && !fits(canvas, *laidOut))
            laidOut = wrap(canvas, laidOut->size - 1);
    }
    return *laidOut;
}

void TextField::drawContent(Drawing& drawing, const Paint& paint) const
{
    const Rect& box = artwork.box;
    if ((paint.toStage * box).intersected(stageRect).empty())
        return;

    const Layout& text = layout(drawing.canvas);
    TextStyle style = artwork.style;
    style.size = text.size;
    Point anchor = box.centre();
    if (style.align != Align::centre)
        anchor.x = style.align == Align::left ? box.x : box.right();
    // Centred lines lie evenly about the middle of the box: three with line height 24 are anchored
    // at -24, 0 and 24 from it.
    anchor.y = artwork.alignsToTop ? box.y + text.lineHeight / 2 : anchor.y - (heightOf(text) - text.size) / 2;
    for (const std::string& line : text.lines) {
        if (!line.empty())
            drawing.canvas.drawText(line, style, anchor, paint);
        anchor.y += text.lineHeight;
    }
}

} // namespace runtime
