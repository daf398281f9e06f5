/*
 * Converts float RGBA colours to and from hue/saturation/value, packed integers and 8-bit
 * channels. The two byte helpers clamp each channel first, so out-of-range colours cannot spill
 * into a neighbouring channel or wrap; they differ only in rounding.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}
int FloorByte(float channel) {
    return Mathf::FloorToInt(Mathf::Clamp01(channel) * 255.0f);
}
}  // namespace

Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f);  // hue wraps round: 1 is red again, like 0
    s = Mathf::Clamp01(s);
    v = Mathf::Clamp01(v);
    if (s == 0.0f) return {v, v, v, 1.0f};
    // Six sectors of 60 degrees; hue 1 is the same as hue 0.
    float sector = h * 6.0f;
    // Repeat can return exactly 1 for a tiny negative hue, because the float subtraction rounds
    // up. Left at 6, the sector would take the default case with f = 0 and give magenta instead of
    // red.
    if (sector >= 6.0f) sector = 0.0f;
    int i = static_cast<int>(sector);
    float f = sector - static_cast<float>(i);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    float delta = max - min;
    v = max;
    // Black and grey leave here with v already set; going on would divide by a zero max or delta.
    if (max <= 0.0f || delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / max;
    float sector;
    if (rgb.r == max) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (rgb.g == max) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Reds that lean to blue have a negative sector: (1, 0, 0.5) gives -0.5, so hue -0.083 becomes
    // 0.917.
    if (h < 0.0f) h += 1.0f;
}

int Color::ToInt(Color c) {
    // Rounds down where ToColor32 rounds to nearest: a channel of 0.5 is 127.5, so 127 here but
    // 128 there.
    return FloorByte(c.r) * 65536 + FloorByte(c.g) * 256 + FloorByte(c.b);
}

Color Color::FromInt(int packed) {
    auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace engine
