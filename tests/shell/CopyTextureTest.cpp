/*
 * Runs the texture copy component with filters whose effect is known and checks which passes ran,
 * at what size, and what reached the destination. The recording filter writes into the fixture's
 * list, which the tests compare with the expected calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectsTest.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "shell/components/CopyTexture.h"
#include "shell/components/TextureShader.h"

using engine::Color32;
using engine::Object;
using engine::Texture;

namespace {

class CopyTextureTest : public EffectsTest {
protected:
    // A filter that records which pass ran on which size; pass 1 inverts red, the others copy.
    std::shared_ptr<TextureShader> RecordingShader() {
        // The passes hold a pointer to the fixture and write to its calls, so the shader must not
        // run after the test has ended.
        auto shader = std::make_shared<TextureShader>();
        shader->name = "Blur";
        for (int pass = 0; pass < 3; ++pass)
            shader->passes.push_back([this, pass](const Texture& in, Texture& out) {
                calls.push_back({pass, out.width(), out.height()});
                // Copies first, because the inversion below works on the output's own pixels: 200
                // becomes 55.
                TextureShader::Copy(in, out);
                if (pass != 1) return;
                for (Color32& c : out.mutablePixels()) c.r = uint8_t(255 - c.r);
            });
        return shader;
    }
    struct Call {
        int pass, width, height;
        // Lets whole lists of calls be compared in order.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
};

TEST_F(CopyTextureTest, DownSamplesThenRunsBothPassesPerIteration) {
    auto source = std::make_shared<Texture>(16, 8, Color32{200, 0, 0, 255});
    struct Case {
        CopyTexture::DownSampleMode mode;
        int iterations;
        std::vector<Call> expected;
        int red;
    };
    // Only Quarter uses pass 0, to shrink 16 x 8 to 4 x 2; Half starts with pass 1 at 8 x 4. Each
    // iteration inverts red once, so two give 200, 55, 200, one gives 55 and none leaves 200.
    for (Case c : {Case{CopyTexture::DownSampleMode::Quarter,
                        2,
                        {{0, 4, 2}, {1, 4, 2}, {2, 4, 2}, {1, 4, 2}, {2, 4, 2}},
                        200},
                   Case{CopyTexture::DownSampleMode::Half, 1, {{1, 8, 4}, {2, 8, 4}}, 55},
                   Case{CopyTexture::DownSampleMode::Off, 0, {}, 200}}) {
        calls.clear();
        Object* o = Object::Create("Mirror");
        auto* copy = o->AddComponent<CopyTexture>();
        copy->source = source;
        copy->destination = std::make_shared<Texture>(16, 8);
        copy->_shader = RecordingShader();
        copy->_downSampleMode = c.mode;
        copy->_iteration = c.iterations;
        RunFrames(1);
        EXPECT_EQ(calls, c.expected) << int(c.mode);
        EXPECT_EQ(copy->destination->GetPixel(3, 3).r, c.red) << int(c.mode);
        // Each round's filter writes to the same list, so the old component has to be gone before
        // the next round.
        Object::DestroyImmediate(o);
    }
}

TEST_F(CopyTextureTest, MissingPassCopiesAndSaysSoOnce) {
    Object* o = Object::Create("Mirror");
    auto* copy = o->AddComponent<CopyTexture>();
    copy->source = std::make_shared<Texture>(8, 8, Color32{10, 20, 30, 255});
    // Smaller than the source, so the plain copy also has to scale; a single colour comes through
    // that unchanged.
    copy->destination = std::make_shared<Texture>(2, 2);
    auto shader = std::make_shared<TextureShader>();
    shader->name = "Empty";
    copy->_shader = shader;
    // Three frames give the message three chances to appear; the search past the first hit shows
    // it was logged once.
    RunFrames(3);
    EXPECT_EQ(copy->destination->GetPixel(1, 1), (Color32{10, 20, 30, 255}));
    std::string log = engine::Log::TakeCapture();
    size_t first = log.find("TextureShader Empty has no pass");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("TextureShader Empty has no pass", first + 1), std::string::npos);
}

}  // namespace
