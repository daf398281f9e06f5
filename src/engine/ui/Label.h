#pragma once
#include <string>

#include "engine/ui/UiTextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

// A text widget. `fontSize` is in canvas units. The text may carry colour and style markup (UiMarkup);
// marked colours replace the label's colour but keep its alpha. How the text meets the rectangle:
//   ResizeFreely  one line per explicit line break; the rectangle takes the text's size
//   ResizeHeight  lines wrap at `width`; the height takes the text's
//   ClampContent  lines wrap at `width`; lines that do not fit in `height` are dropped
// `maxLineCount` (0: no limit) drops the lines after it in every mode. The layout is cached and redone
// only when the text or a setting that shapes it changes.
class Label : public Widget {
public:
    enum class Overflow { ResizeFreely, ResizeHeight, ClampContent };

    std::string text;
    int fontSize = 20;
    std::string font = "DejaVuSans";  // bold markup uses font + "-Bold"
    Overflow overflow = Overflow::ResizeFreely;
    UiTextAlignment alignment = UiTextAlignment::Left;
    int maxLineCount = 0;
    float spacingY = 0;
    bool supportEncoding = true;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Widget::VisitFields(s, visit);
        visit("text", s.text);
        visit("fontSize", s.fontSize);
        visit("font", s.font);
        visit("overflow", s.overflow,
              EnumNames<Overflow, 3>{{"ResizeFreely", "ResizeHeight", "ClampContent"}});
        visit("alignment", s.alignment, EnumNames<UiTextAlignment, 3>{{"Left", "Center", "Right"}});
        visit("maxLineCount", s.maxLineCount);
        visit("spacingY", s.spacingY);
        visit("supportEncoding", s.supportEncoding);
    }

    // Valid after PrepareGeometry (which hit testing, drawing and the screen queries run first).
    Vector2 printedSize() const { return layout_.size; }
    int lineCount() const { return layout_.lineCount; }
    bool truncated() const { return layout_.truncated; }
    const UiTextLayoutResult& layout() const { return layout_; }

    void PrepareGeometry() override;
    void Fill(UiQuadWriter& out) const override;

private:
    struct Key {
        std::string text, font;
        int fontSize = -1;
        Overflow overflow = Overflow::ResizeFreely;
        UiTextAlignment alignment = UiTextAlignment::Left;
        int maxLineCount = 0;
        float spacingY = 0, width = 0, height = 0;
        bool supportEncoding = true;
    };
    bool KeyMatches() const;

    Key key_;
    UiTextLayoutResult layout_;
};

}  // namespace engine
