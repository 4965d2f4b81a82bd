// Every label of the shipped game that has a box of fixed size (buttons, plaques) fits it, in every
// language and at every screen size the game offers, as the renderer would fit it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/language_text.h"
#include "platform/scene.h"
#include "platform/sdl/scene_renderer.h"
#include "check/shipped_game.h"

namespace {

TEST(ShippedLabels, EveryBoxedLabelFitsInEveryLanguageAtEveryResolution) {
    ShippedGame shipped;
    TextRaster text;
    ASSERT_EQ(text.Error(), "");
    const int heights[] = {720, 900, 1080, 2160};  // pixels of a 16:9 picture
    std::vector<std::string> misfits;
    int checked = 0;
    shipped.game.scene().ForEach([&](GameObject& o) {
        const TextLabel* label = o.FindLabel();
        if (!label || !(label->box.x > 0) || !(label->box.y > 0)) return;
        std::vector<std::string> texts{label->text};
        if (const auto* languages = o.FindComponent<LanguageText>())
            texts.assign(languages->texts.begin(), languages->texts.end());
        const float scale = o.LossyScale().y;
        for (int height : heights)
            for (const std::string& s : texts) {
                int pixelSize = 0;
                TextRaster::Style style;
                ASSERT_TRUE(SceneRenderer::LabelRaster(*label, scale * float(height) / 2160.0f, pixelSize, style));
                TextRaster::Fit fit = text.Measure(s, pixelSize, style);
                ++checked;
                if (!fit.fits)
                    misfits.push_back(o.Path() + ": \"" + s + "\" at " + std::to_string(height) + "p needs " +
                                      std::to_string(fit.width) + " × " + std::to_string(fit.height) + " px at " +
                                      std::to_string(fit.pixelSize) + " px, the box is " +
                                      std::to_string(style.boxWidth) + " × " + std::to_string(style.boxHeight));
            }
    });
    EXPECT_GT(checked, 100);
    EXPECT_EQ(misfits, std::vector<std::string>{});
}

}  // namespace
