/*
 * Checks FoldShapeOpacity, which edits SVG text in place, moving a shape's opacity into its
 * fill-opacity or stroke-opacity, and returns how many shapes it changed. A table pins the exact
 * text for shapes that may be folded and for those that must stay as they are. The last test
 * renders shapes with their own opacity and the same shapes in translucent groups through
 * SvgPicture, and compares the pixels.
 */
#include "platform/sdl/svg_opacity.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/svg_raster.h"

namespace {

// The picture is 40 units square, which the render at scale 4 below turns into 160 pixels.
std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">)" + body + "</svg>";
}

// Opacity applies to the finished shape, fill and stroke together. With a single paint that equals
// multiplying the paint's own opacity, 0.5 × 0.5 = 0.25. With both, the stroke covers half its
// width of the fill, and folding would let the fill show through there.
TEST(SvgOpacity, FoldsOnlyShapesWhoseLayerChangesNothing) {
    struct Case {
        const char* what;
        std::string body, expected;  // expected empty: left as it is
    };
    const Case cases[] = {
        {"a filled circle", R"(<circle r="4" fill="#fff" opacity="0.5"/>)", R"(<circle r="4" fill="#fff" fill-opacity="0.5"/>)"},
        {"the default black fill", R"(<rect width="4" height="4" opacity="0.25"/>)", R"(<rect width="4" height="4" fill-opacity="0.25"/>)"},
        {"an own fill-opacity multiplies", R"(<circle r="4" fill-opacity="0.5" fill="red" opacity="0.5"/>)",
         R"(<circle r="4" fill="red" fill-opacity="0.25"/>)"},
        {"an inherited fill-opacity multiplies", R"(<g fill-opacity="0.5"><circle r="4" opacity="0.5"/></g>)",
         R"(<g fill-opacity="0.5"><circle r="4" fill-opacity="0.25"/></g>)"},
        {"a stroke alone", R"(<path d="M0,0 L9,9" fill="none" stroke="red" opacity="0.8"/>)",
         R"(<path d="M0,0 L9,9" fill="none" stroke="red" stroke-opacity="0.8"/>)"},
        {"a stroke inherited, the fill off", R"(<g stroke="red" fill="none"><line x2="9" opacity="0.5"/></g>)",
         R"(<g stroke="red" fill="none"><line x2="9" stroke-opacity="0.5"/></g>)"},
        {"fill and stroke both paint", R"(<circle r="4" fill="red" stroke="blue" opacity="0.5"/>)", ""},
        {"a stroke inherited over the fill", R"(<g stroke="blue"><circle r="4" opacity="0.5"/></g>)", ""},
        {"a stroke of several subpaths", R"(<path d="M0,0 L9,9 M9,0 L0,9" fill="none" stroke="red" opacity="0.5"/>)", ""},
        {"a shape with children", R"(<circle r="4" opacity="0.5"><title>x</title></circle>)", ""},
        {"a group", R"(<g opacity="0.5"><circle r="4"/><circle r="5"/></g>)", ""},
        {"an id", R"(<circle id="c" r="4" opacity="0.5"/>)", ""},
        {"a style", R"(<circle r="4" style="stroke:red" opacity="0.5"/>)", ""},
        {"a style on an ancestor", R"(<g style="stroke:red"><circle r="4" opacity="0.5"/></g>)", ""},
        {"a filter", R"s(<circle r="4" filter="url(#f)" opacity="0.5"/>)s", ""},
        {"inside defs", R"(<defs><circle r="4" opacity="0.5"/></defs>)", ""},
        {"an opacity that is not a plain number", R"(<circle r="4" opacity="50%"/>)", ""},
        {"a stylesheet anywhere", R"(<style>circle{stroke:red}</style><circle r="4" opacity="0.5"/>)", ""},
        {"a use anywhere", R"(<circle r="4" opacity="0.5"/><use href="#x"/>)", ""},
        {"unbalanced markup", R"(<g><circle r="4" opacity="0.5"/>)", ""},
    };
    for (const Case& c : cases) {
        std::string svg = Svg(c.body);
        // Kept because the call below edits svg itself.
        const std::string original = svg;
        int folded = FoldShapeOpacity(svg);
        // A refused shape must give a count of 0 and also leave the text unchanged to the byte.
        if (c.expected.empty()) {
            EXPECT_EQ(folded, 0) << c.what;
            EXPECT_EQ(svg, original) << c.what;
        } else {
            EXPECT_EQ(folded, 1) << c.what;
            EXPECT_EQ(svg, Svg(c.expected)) << c.what;
        }
    }
}

// The circle inside the comment is neither counted nor changed. The new attribute takes the place
// of the old one, in double quotes even where the source has single ones, and an opacity of 2 is
// clamped to 1.
TEST(SvgOpacity, CommentsAndSpacingSurviveAndEveryShapeIsFolded) {
    std::string svg = Svg("<!-- <circle opacity=\"0.1\"/> -->\n  <circle r='4' opacity='0.5' />\n  <ellipse rx=\"3\" ry=\"2\" opacity=\"2\"/>");
    EXPECT_EQ(FoldShapeOpacity(svg), 2);
    EXPECT_EQ(svg, Svg("<!-- <circle opacity=\"0.1\"/> -->\n  <circle r='4' fill-opacity=\"0.5\" />\n  <ellipse rx=\"3\" ry=\"2\" fill-opacity=\"1\"/>"));
}

// The folded picture against the same shapes each in a layer of their own (a group, which is never
// folded): the same pixels up to the rounding of the 8-bit channels, a step for each of the shapes
// stacked on a pixel. A wrong opacity or the wrong paint is off by tens.
TEST(SvgOpacity, AFoldedPictureLooksLikeItsLayeredForm) {
    // OPACITY marks where each form puts its attribute or nothing. The shapes cover a plain fill,
    // a gradient, a stroke and the default black. The s delimiter is needed where url(#g) is
    // followed by a quote, which would end a plain raw string.
    const std::string shapes[] = {
        R"(<circle cx="12" cy="14" r="9" fill="#e0c080" OPACITY/>)",
        R"s(<rect x="8" y="6" width="20" height="18" fill="url(#g)" OPACITY/>)s",
        R"s(<path d="M2,30 C12,10 24,38 38,12" fill="none" stroke="#3060f0" stroke-width="3" OPACITY/>)s",
        R"s(<ellipse cx="26" cy="26" rx="10" ry="6" OPACITY/>)s",
    };
    const char* opacities[] = {"0.7", "0.45", "0.9", "0.3"};
    // The background has no opacity, so it is not among the four folds, and it makes the whole
    // picture opaque.
    std::string folded = R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#0f0" stop-opacity="0.5"/></linearGradient></defs><rect width="40" height="40" fill="#204030"/>)";
    std::string layered = folded;
    for (int i = 0; i < 4; ++i) {
        std::string shape = shapes[i];
        size_t at = shape.find("OPACITY");
        // The replacement works on a temporary copy, so shape still holds its marker at the same
        // position for the layered form.
        folded += std::string(shape).replace(at, 7, std::string("opacity=\"") + opacities[i] + "\"");
        layered += std::string("<g opacity=\"") + opacities[i] + "\">" + std::string(shape).replace(at, 7, "") + "</g>";
    }
    std::string check = Svg(folded);
    // Counted on a copy. The files rendered below hold the unfolded text, so the comparison is of
    // what Load makes of each form.
    ASSERT_EQ(FoldShapeOpacity(check), 4);

    auto dir = std::filesystem::temp_directory_path() / ("svg-opacity-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto render = [&](const std::string& name, const std::string& body) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Load reads it.
        std::ofstream(dir / name) << Svg(body);
        auto picture = SvgPicture::Load((dir / name).string(), nullptr);
        EXPECT_TRUE(picture);
        // A failed load gives an empty image, which the width check below catches without a null
        // being dereferenced.
        return picture ? picture->Render(4) : RasterImage{};
    };
    RasterImage a = render("folded.svg", folded), b = render("layered.svg", layered);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(a.width, 160);
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    // The largest difference over all four channels, alpha included. The casts to int matter,
    // since unsigned subtraction would wrap where b is the brighter.
    int worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a.pixels[i] >> shift) & 0xFF) - int((b.pixels[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 4);
}

}  // namespace
