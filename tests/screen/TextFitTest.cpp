// Where the buttons' words and glyphs fall, measured in the fonts the game draws with: the result
// buttons' lines stay inside their button, the restart button's red name lies above and left of it on
// the stage, and the round buttons' glyphs sit in the middle of their disc.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>

#include "ScreenFixture.h"
#include "movie/Assets.h"
#include "movie/Ids.h"
#include "render/Renderer.h"
#include "runtime/Player.h"
#include "runtime/SimpleButton.h"

using namespace screen_test;
using namespace movie::ids;

namespace {

// The area a text's glyphs cover, in its own coordinates: the embedded faces read unhinted with exact
// advances, as the renderer reads them.
class InkMeter {
  public:
    InkMeter() : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), cr_(cairo_create(surface_)) {
        FT_Init_FreeType(&lib_);
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cr_, o);
        cairo_font_options_destroy(o);
    }
    ~InkMeter() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        for (auto& [id, f] : faces_) cairo_font_face_destroy(f.second);
        for (auto& [id, f] : faces_) FT_Done_Face(f.first);
        FT_Done_FreeType(lib_);
    }
    InkMeter(const InkMeter&) = delete;
    InkMeter& operator=(const InkMeter&) = delete;

    rt::Rect ink(const rt::TextDef& text) {
        rt::Rect r = rt::Rect::empty();
        for (const rt::TextRun& run : text.runs) {
            cairo_set_font_face(cr_, face(run.font));
            cairo_set_font_size(cr_, run.size);
            cairo_text_extents_t e;
            cairo_text_extents(cr_, run.text.c_str(), &e);
            const double x = run.baseline.x + e.x_bearing, y = run.baseline.y + e.y_bearing;
            r.include(rt::Rect{x, y, x + e.width, y + e.height});
        }
        return r;
    }

  private:
    cairo_font_face_t* face(rt::CharacterId font) {
        auto it = faces_.find(font);
        if (it != faces_.end()) return it->second.second;
        const rt::FontDef* def = builtMovie().find<rt::FontDef>(font);
        if (!def) throw std::runtime_error("no font " + std::to_string(font));
        auto bytes = assets::get(def->asset);
        FT_Face ft = nullptr;
        if (FT_New_Memory_Face(lib_, bytes.data(), FT_Long(bytes.size()), 0, &ft) != 0)
            throw std::runtime_error("unreadable font " + def->asset);
        cairo_font_face_t* f = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
        faces_[font] = {ft, f};
        return f;
    }

    FT_Library lib_ = nullptr;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::map<rt::CharacterId, std::pair<FT_Face, cairo_font_face_t*>> faces_;
};

InkMeter& meter() {
    static InkMeter m;
    return m;
}

// The text a button shows at `depth` in `state`, with its placement in the button.
struct PlacedText {
    const rt::TextDef* text = nullptr;
    rt::Affine place;
    rt::Rect ink() const { return place.apply(meter().ink(*text)); }
    rt::Point start() const { return place.apply(text->runs.at(0).baseline); }
};

PlacedText textAt(rt::CharacterId id, uint8_t state, uint16_t depth) {
    for (const rt::ButtonRecord& r : button(id).records)
        if ((r.states & state) && r.depth == depth) {
            const rt::TextDef* t = builtMovie().find<rt::TextDef>(r.character);
            if (!t || t->runs.size() != 1) throw std::runtime_error("not a line of text at that depth");
            return {t, r.matrix.toAffine()};
        }
    throw std::runtime_error("nothing at that depth");
}

// Each line keeps its start on its baseline and ends at x 60 to 66.5, at least 15 px inside the button's
// right edge (x 81.5 with the white line), as the first line starts some 18 px inside its left edge
// (x -80.5).
TEST(ScreenText, ResultButtonLinesKeepTheirStartsAndEndInsideTheButton) {
    struct Line {
        rt::CharacterId button;
        uint16_t depth;
        const char* text;
        rt::Point start;
    } lines[] = {
        {kReiniciar1, 2, "Perdiste. Pulsa ", {-63.95, 8.85}},
        {kReiniciar1, 3, "para reiniciar", {-59.95, 34.85}},
        {kReiniciar2, 2, "Ganaste. Pulsa ", {-63.95, 8.85}},
        {kReiniciar2, 3, "para reiniciar.", {-61.95, 34.85}},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        for (uint8_t state : {rt::Up, rt::Over, rt::Down, rt::Hit}) {
            const PlacedText t = textAt(l.button, state, l.depth);
            EXPECT_EQ(t.text->runs[0].text, l.text);
            EXPECT_NEAR(t.start().x, l.start.x, 0.02);
            EXPECT_NEAR(t.start().y, l.start.y, 1e-9);
            const rt::Rect ink = t.ink();
            EXPECT_GE(ink.xmin, l.start.x);
            EXPECT_GE(ink.xmax, 60) << "condensed no further than the design's width";
            EXPECT_GE(81.5 - ink.xmax, 15) << "right margin";
        }
    }
}

// Behind the disc, above and left of the button at (300, 430) scaled 0.72728: x 247.5 to 309.9 on the
// stage, clear of its right edge.
TEST(ScreenText, RestartNameLiesAboveTheButtonWithinTheStage) {
    const PlacedText word = textAt(kReiniciar, rt::Over, 1);
    EXPECT_EQ(word.text->runs[0].text, "REINICIAR");
    const rt::Rect stage = rt::Affine{0.72728, 0, 0, 0.72728, 300, 430}.apply(word.ink());
    EXPECT_NEAR(stage.xmin, 247.5, 0.5);
    EXPECT_NEAR(stage.xmax, 309.9, 0.5);
    EXPECT_GE(stage.ymin, 401.0);
    EXPECT_LE(stage.ymax, 416.9);
}

// Each glyph's ink is centred across on the disc's centre x 0.35, on the design's baseline; the "4" of
// musica4's hit state stands half a pixel right of the one shown.
TEST(ScreenText, RoundButtonGlyphsSitInTheMiddleOfTheDisc) {
    struct Glyph {
        rt::CharacterId button;
        const char* text;
        double baseline;
    } glyphs[] = {{kMusica1, "1", 6.90},
                  {kMusica2, "2", 6.90},
                  {kMusica3, "3", 6.90},
                  {kMusica4, "4", 6.40},
                  {kReiniciar, "r", 4.55}};
    for (const Glyph& g : glyphs) {
        SCOPED_TRACE(g.text);
        const PlacedText up = textAt(g.button, rt::Up, 3);
        EXPECT_EQ(up.text->runs[0].text, g.text);
        EXPECT_NEAR(up.start().y, g.baseline, 1e-9);
        const rt::Rect ink = up.ink();
        EXPECT_NEAR((ink.xmin + ink.xmax) / 2, 0.35, 0.05);
    }
    const PlacedText up = textAt(kMusica4, rt::Up, 3), hit = textAt(kMusica4, rt::Hit, 3);
    EXPECT_NEAR(hit.start().x - up.start().x, 0.5, 1e-9);
}

// The same, as the renderer draws the game screen at four times the stage's size: black ink of the result
// buttons' labels, and the red of the restart button's name with the finger over it.
class DrawnText : public testing::Test {
  protected:
    static constexpr int kScale = 4;

    DrawnText() : movie_(gameScreenAlone()), player_(movie_), renderer_(*movie_) {
        player_.start();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320 * kScale, 480 * kScale);
    }
    ~DrawnText() override { cairo_surface_destroy(surface_); }

    rt::DisplayObject& named(const std::string& name) {
        return *player_.mainTimeline()->getChildByName(name);
    }

    // Draws the stage and gives the stage area covered by pixels that `ink` picks within `area`.
    template <typename Pick>
    rt::Rect drawnExtent(rt::Rect area, Pick ink) {
        renderer_.draw(player_.stage(), surface_);
        cairo_surface_flush(surface_);
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        rt::Rect r = rt::Rect::empty();
        for (int y = int(area.ymin * kScale); y < int(area.ymax * kScale); ++y)
            for (int x = int(area.xmin * kScale); x < int(area.xmax * kScale); ++x) {
                const uint32_t v = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
                if (ink(int(v >> 16 & 0xff), int(v >> 8 & 0xff), int(v & 0xff)))
                    r.include(rt::Rect{double(x) / kScale, double(y) / kScale, double(x + 1) / kScale,
                                       double(y + 1) / kScale});
            }
        return r;
    }

    std::shared_ptr<rt::Movie> movie_;
    rt::Player player_;
    render::Renderer renderer_;
    cairo_surface_t* surface_ = nullptr;
};

TEST_F(DrawnText, ResultLabelsStayInsideTheirButton) {
    for (const char* name : {"reiniciar1", "reiniciar2"}) {
        SCOPED_TRACE(name);
        named(name).set_x(160);
        named(name).set_y(320);
        // The button's white line spans x 79.5 to 241.5 at (160, 320).
        const rt::Rect ink =
            drawnExtent({70, 300, 250, 370}, [](int r, int g, int b) { return r + g + b < 3 * 90; });
        EXPECT_GE(ink.xmin - 79.5, 15);
        EXPECT_GE(241.5 - ink.xmax, 15);
        EXPECT_NEAR(ink.xmin - 79.5, 241.5 - ink.xmax, 3) << "margins alike on both sides";
        named(name).set_y(700);
    }
}

TEST_F(DrawnText, RestartNameShownOverTheButtonEndsOnTheStage) {
    dynamic_cast<rt::SimpleButton&>(named("reiniciar")).setState(rt::Over);
    const rt::Rect red =
        drawnExtent({230, 395, 320, 419}, [](int r, int g, int b) { return r > 200 && g < 150 && b < 150; });
    EXPECT_NEAR(red.xmin, 247.5, 0.75);
    EXPECT_NEAR(red.xmax, 309.9, 0.75);
    EXPECT_GE(red.ymin, 401.0);
}

}  // namespace
