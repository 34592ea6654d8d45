#include "VorlAudioProcessorEditor.h"

namespace
{
constexpr int side = 675;

int validFrame (int frame) { return frame >= 0 && frame < 6 ? frame : 0; }
}

void VorlAudioProcessorEditor::newOpenGLContextCreated() {}
void VorlAudioProcessorEditor::openGLContextClosing() {}

void VorlAudioProcessorEditor::renderOpenGL()
{
    const auto scale = (float) openGLContext.getRenderingScale();
    const int c = (int) (scale * (float) side);

    auto context = juce::createOpenGLGraphicsContext (openGLContext, c, c);
    if (context == nullptr)
        return;

    juce::Graphics g (*context);
    g.fillAll (juce::Colour (0xff171717u));

    if (processor.visualiserOn)
    {
        const int y = (int) ((float) ((100 - (int) sauceValue.load()) * 4) * scale);
        const auto draw = [&g, c] (const juce::Image& image, int top, int sourceWidth, int sourceHeight)
        {
            g.drawImage (image, 0, top, c, c, 0, 0, sourceWidth, sourceHeight, false);
        };

        draw (backgroundRed, 0, backgroundRed.getWidth(), backgroundRed.getHeight());
        const auto& liquid = animationImages[(size_t) validFrame (liquidFrame)];
        draw (liquid, y, liquid.getWidth(), liquid.getHeight());
        draw (animationImages[6], 0, side, side);
        draw (animationImages[7 + (size_t) validFrame (bottleFrame)], 0, side, side);
        draw (animationImages[13 + (size_t) validFrame (streamFrame)], 0, side, side);
        draw (animationImages[19], 0, side, side);
    }
    else
    {
        g.drawImage (backgroundOff, 0, 0, c, c, 0, 0, backgroundOff.getWidth(), backgroundOff.getHeight(), false);
    }
}

void VorlAudioProcessorEditor::renderIfThePictureChanged()
{
    // While the graphics are off the static picture ignores the frames and the level.
    const pictureState now = processor.visualiserOn
                                 ? pictureState { true, liquidFrame, bottleFrame, streamFrame, (int) sauceValue.load() }
                                 : pictureState { false, 0, 0, 0, 0 };

    if (now.tied() != lastPicture.tied())
    {
        lastPicture = now;
        openGLContext.triggerRepaint();
    }
}
