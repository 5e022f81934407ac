#pragma once

#include "runtime/DisplayObject.h"

namespace runtime {

/// Text in a box. It wraps between words, and shrinks until it fits. The pointer passes through it.
class TextField : public DisplayObject {
public:
    struct Layout {
        double size = 0;
        double lineHeight = 0;
        std::vector<std::string> lines;
    };

    explicit TextField(const Artwork& source) : artwork(source), content(source.text) {}

    const std::string& text() const { return content; }
    void setText(std::string_view text);
    /// Back to what the artwork says.
    void resetText() { setText(artwork.text); }

    const Layout& layout(Canvas& canvas) const;

private:
    void drawContent(Drawing& drawing, const Paint& paint) const override;
    Rect boundsUnder(const Matrix& matrix, When /*when*/) const override { return matrix * artwork.box; }
    DisplayObject* hitContent(Point /*point*/, When /*when*/) override { return nullptr; }

    Layout wrap(Canvas& canvas, double size) const;
    /// Breaks a paragraph between words into lines no wider than `width`, where its words allow.
    static std::vector<std::string_view> wrapParagraph(Canvas& canvas, std::string_view rest, double size,
                                                       double width);
    bool fits(Canvas& canvas, const Layout& attempt) const;

    const Artwork& artwork;
    std::string content;
    mutable std::optional<Layout> laidOut;
};

} // namespace runtime
