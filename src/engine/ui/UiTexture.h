#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

// A widget showing a texture (a portrait, a map picture) over its rectangle, tinted by its colour.
// `uvRect` picks the part of the texture shown: x, y, width, height in texture coordinates (0..1,
// y up). Without a texture it draws nothing.
class UiTexture : public Widget {
public:
    struct UvRect {
        float x = 0, y = 0, width = 1, height = 1;
    };
    UvRect uvRect;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Widget::VisitFields(s, visit);
        visit("uvRect", s.uvRect, FourNumbers<UvRect>{});  // [x, y, width, height]
    }

    // A texture the caller keeps alive for as long as the widget shows it.
    void SetTexture(const Texture* texture) {
        owned_.reset();
        texture_ = texture;
    }
    // A texture the widget shares ownership of.
    void SetTexture(std::shared_ptr<const Texture> texture) {
        owned_ = std::move(texture);
        texture_ = owned_.get();
    }
    const Texture* texture() const { return texture_; }

    void Fill(UiQuadWriter& out) const override;

private:
    const Texture* texture_ = nullptr;
    std::shared_ptr<const Texture> owned_;
};

}  // namespace engine
