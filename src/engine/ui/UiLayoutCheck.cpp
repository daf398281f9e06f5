#include "engine/ui/UiLayoutCheck.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiMarkup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

std::string PathOf(const Object& o) {
    std::string path = o.name();
    for (const Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::optional<UiRect> ScreenRect(Widget& w) {
    w.PrepareGeometry();
    std::optional<std::array<Vector2, 4>> corners = w.ScreenCorners();
    if (!corners) return std::nullopt;
    UiRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vector2& c : *corners) {
        r.xMin = std::min(r.xMin, c.x);
        r.yMin = std::min(r.yMin, c.y);
        r.xMax = std::max(r.xMax, c.x);
        r.yMax = std::max(r.yMax, c.y);
    }
    return r;
}

std::string Text(const UiRect& r) {
    char out[96];
    std::snprintf(out, sizeof out, "[%.0f,%.0f - %.0f,%.0f]", r.xMin, r.yMin, r.xMax, r.yMax);
    return out;
}

// A widget the player sees: on, in an active object, not fully transparent.
bool Visible(const Widget& w) {
    return w.enabled() && w.gameObject()->activeInHierarchy() && w.color.a > 0.02f;
}

// A text under a clipping panel is cut to the panel's window: it cannot run past it.
bool Clipped(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (const auto* panel = p->GetComponent<Panel>(); panel && panel->clipping) return true;
    return false;
}

struct Shown {
    Widget* widget;
    UiRect rect;
};

// Whether something under the button draws: a named sprite or a label with text.
// The plain plates buttons are made of: alone they read as blank.
bool Plate(const Sprite& s) {
    return s.spriteName == "White" || s.spriteName == "QV_Sprites_popOutBtn_white";
}

// Whether the object itself draws something the player can read: a text, a named picture, or any other
// drawing widget (a figure's view).
bool Draws(Object& o) {
    if (!o.activeInHierarchy()) return false;
    for (Widget* w : o.GetComponents<Widget>()) {
        if (!Visible(*w)) continue;
        if (auto* l = dynamic_cast<Label*>(w)) {
            if (!UiMarkup::Strip(l->text).empty()) return true;
        } else if (auto* s = dynamic_cast<Sprite*>(w)) {
            if (!s->spriteName.empty() && !Plate(*s)) return true;
        } else if (typeid(*w) != typeid(Widget)) {
            return true;
        }
    }
    return false;
}

// Whether something dresses the button: a picture of its own, something drawn under it, or something a
// sibling draws over its plate (a caption laid on it). A neighbour drawn beside the plate does not count: the
// plate itself still reads as blank.
bool ShowsSomething(Object& button, const UiRect& plate) {
    bool found = Draws(button);
    button.ForEachInHierarchy([&](Object& o) { found = found || (&o != &button && Draws(o)); });
    if (found || !button.parent()) return found;
    button.parent()->ForEachInHierarchy([&](Object& o) {
        if (found || &o == &button || !Draws(o)) return;
        for (Widget* w : o.GetComponents<Widget>()) {
            std::optional<UiRect> r = ScreenRect(*w);
            if (!r || !plate.Overlaps(*r)) continue;
            const UiRect both = UiRect::Intersect(plate, *r);
            if (both.width() * both.height() >= 0.5f * r->width() * r->height()) found = true;
        }
    });
    return found;
}

// The button a text belongs to: the nearest object at or above it with a button and a plate the player sees.
const Sprite* OwnPlate(const Object& text) {
    for (const Object* o = &text; o; o = o->parent())
        if (o->GetComponent<Button>())
            if (const auto* plate = o->GetComponent<Sprite>(); plate && Visible(*plate)) return plate;
    return nullptr;
}

// The texts a modal box's dimming lies over: a sprite over more than a quarter of the screen, mostly
// opaque, drawn after the text and over all of it. The player does not read them while the box is up, so
// they are not counted against the box's own texts.
std::vector<const Widget*> TextsUnderAModal(const UiRect& screen) {
    std::vector<const Widget*> out;
    const std::vector<UiWidgetEntry>& entries = UiSystem::CollectWidgets();
    const float screenArea = screen.width() * screen.height();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* label = dynamic_cast<Label*>(entries[i].widget);
        if (!label || !Visible(*label)) continue;
        std::optional<UiRect> text = ScreenRect(*label);
        if (!text) continue;
        for (size_t j = i + 1; j < entries.size(); ++j) {
            auto* sprite = dynamic_cast<Sprite*>(entries[j].widget);
            if (!sprite || !Visible(*sprite) || sprite->color.a * entries[j].alpha < 0.5f) continue;
            std::optional<UiRect> r = ScreenRect(*sprite);
            if (!r || r->width() * r->height() <= 0.25f * screenArea) continue;
            const UiRect both = UiRect::Intersect(*r, *text);
            if (both.width() >= text->width() - 1 && both.height() >= text->height() - 1) {
                out.push_back(label);
                break;
            }
        }
    }
    return out;
}

// A text a sprite drawn after it hides in part: a tile over a title, a button over a figure. A text under
// the screen's dimming behind a modal box (a sprite over more than a quarter of the screen) is meant to be
// hidden and is left out, as are the sprites a text lies on, which are drawn before it.
void TextsBehindSprites(const UiRect& screen, std::vector<std::string>& out) {
    const std::vector<UiWidgetEntry>& entries = UiSystem::CollectWidgets();
    const float screenArea = screen.width() * screen.height();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* label = dynamic_cast<Label*>(entries[i].widget);
        if (!label || !Visible(*label) || entries[i].alpha < 0.5f || UiMarkup::Strip(label->text).empty())
            continue;
        std::optional<UiRect> text = ScreenRect(*label);
        if (!text || !text->Overlaps(screen) || text->width() < 1) continue;
        if (entries[i].clipped) text = UiRect::Intersect(*text, entries[i].clip);
        const float textArea = text->width() * text->height();
        if (textArea < 1) continue;
        for (size_t j = i + 1; j < entries.size(); ++j) {
            auto* sprite = dynamic_cast<Sprite*>(entries[j].widget);
            if (!sprite || !Visible(*sprite) || sprite->color.a * entries[j].alpha < 0.5f) continue;
            std::optional<UiRect> r = ScreenRect(*sprite);
            if (!r || !r->Overlaps(*text)) continue;
            if (entries[j].clipped) r = UiRect::Intersect(*r, entries[j].clip);
            if (r->width() * r->height() > 0.25f * screenArea) break;
            const UiRect both = UiRect::Intersect(*r, *text);
            if (both.width() * both.height() < 0.2f * textArea) continue;
            out.push_back("text behind a sprite: " + PathOf(*label->gameObject()) + " " + Text(*text) + " " +
                          PathOf(*sprite->gameObject()) + " " + Text(*r));
            break;
        }
    }
}

// Whether the text is a header's: a title of a bar or a panel, an object named so at or above it.
bool InAHeader(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->name().find("Header") != std::string::npos) return true;
    return false;
}

// A header's text is read whole: any widget drawn after it over a part of its letters (a button, an icon, a
// plate, another text) hides what it says, however small the part.
void WidgetsOverHeaders(const UiRect& screen, std::vector<std::string>& out) {
    const std::vector<UiWidgetEntry>& entries = UiSystem::CollectWidgets();
    const float screenArea = screen.width() * screen.height();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* label = dynamic_cast<Label*>(entries[i].widget);
        if (!label || !Visible(*label) || entries[i].alpha < 0.5f || UiMarkup::Strip(label->text).empty() ||
            !InAHeader(*label->gameObject()))
            continue;
        std::optional<UiRect> text = ScreenRect(*label);
        if (!text || !text->Overlaps(screen)) continue;
        for (size_t j = i + 1; j < entries.size(); ++j) {
            Widget* w = entries[j].widget;
            if (!Visible(*w) || w->color.a * entries[j].alpha < 0.5f ||
                w->gameObject() == label->gameObject())
                continue;
            auto* other = dynamic_cast<Label*>(w);
            if (other ? UiMarkup::Strip(other->text).empty() : !dynamic_cast<Sprite*>(w)) continue;
            std::optional<UiRect> r = ScreenRect(*w);
            if (!r || !r->Overlaps(*text)) continue;
            if (r->width() * r->height() > 0.25f * screenArea) break;  // a modal box's dimming
            const UiRect both = UiRect::Intersect(*r, *text);
            if (both.width() < 2 || both.height() < 2) continue;
            out.push_back("widget over a header's text: " + PathOf(*label->gameObject()) + " " + Text(*text) +
                          " " + PathOf(*w->gameObject()) + " " + Text(*r));
            break;
        }
    }
}

}  // namespace

std::vector<std::string> UiLayoutCheck::Breaches() {
    std::vector<std::string> out;
    const UiRect screen{0, 0, float(UiRoot::screenWidth()), float(UiRoot::screenHeight())};
    std::vector<Shown> texts;
    World::ForEachObject(
        [&](Object& o) {
            if (auto* l = o.GetComponent<Label>(); l && Visible(*l) && !UiMarkup::Strip(l->text).empty()) {
                std::optional<UiRect> r = ScreenRect(*l);
                if (!r || !r->Overlaps(screen)) return;
                // A text that comes within a few pixels of the screen's rim, or runs past it, reads as cut
                // off.
                constexpr float kRim = 7;
                const UiRect inside{screen.xMin + kRim, screen.yMin + kRim, screen.xMax - kRim,
                                    screen.yMax - kRim};
                const UiRect in = UiRect::Intersect(*r, inside);
                if (!Clipped(o) && r->width() > 0 && (in.width() < r->width() || in.height() < r->height()))
                    out.push_back("text at the screen's edge: " + PathOf(o) + " " + Text(*r));
                // A caption on its button's plate that runs past the plate's rim, or loses lines to it (a
                // caption wholly beside a small button, such as a map dot's name, is not on it).
                if (const Sprite* plate = OwnPlate(o)) {
                    std::optional<UiRect> p = ScreenRect(*const_cast<Sprite*>(plate));
                    const UiRect on = p && p->Overlaps(*r) ? UiRect::Intersect(*r, *p) : UiRect{};
                    const bool onIt = on.width() > 0 && on.height() > 0;
                    if (onIt &&
                        (l->truncated() || on.width() < r->width() - 1 || on.height() < r->height() - 1))
                        out.push_back("text cut by its button: " + PathOf(o) + " " + Text(*r) + " " +
                                      PathOf(*plate->gameObject()) + " " + Text(*p));
                }
                texts.push_back({l, *r});
            }
            auto* s = o.GetComponent<Sprite>();
            if (!s || !Visible(*s)) return;
            std::optional<UiRect> r = ScreenRect(*s);
            if (!r || !r->Overlaps(screen)) return;
            if (s->spriteName.empty() && s->width > 1 && s->height > 1)
                out.push_back("sprite without a name: " + PathOf(o) + " " + Text(*r));
            if (o.GetComponent<Button>() && o.tag != kScrollBarPartTag && !ShowsSomething(o, *r))
                out.push_back("button that shows only its plate: " + PathOf(o) + " " + Text(*r));
        },
        false);
    const std::vector<const Widget*> hidden = TextsUnderAModal(screen);
    std::erase_if(texts, [&](const Shown& t) {
        return std::find(hidden.begin(), hidden.end(), t.widget) != hidden.end();
    });
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const UiRect a = texts[i].rect, b = texts[j].rect;
            if (!a.Overlaps(b)) continue;
            const UiRect both = UiRect::Intersect(a, b);
            // Letters touch at their boxes' rims; a quarter of the smaller text's height is a real overlap.
            if (both.height() < 0.25f * std::min(a.height(), b.height()) || both.width() < 2) continue;
            out.push_back("texts over each other: " + PathOf(*texts[i].widget->gameObject()) + " " + Text(a) +
                          " " + PathOf(*texts[j].widget->gameObject()) + " " + Text(b));
        }
    TextsBehindSprites(screen, out);
    WidgetsOverHeaders(screen, out);
    return out;
}

std::string UiLayoutCheck::Report(const std::string& screen, const std::vector<std::string>& breaches) {
    std::string text = screen + ":";
    for (const std::string& b : breaches) text += "\n  " + b;
    return text;
}

}  // namespace engine
