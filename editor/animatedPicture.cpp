#include "VorlAudioProcessorEditor.h"

namespace
{
constexpr int side = 675;

int validFrame (int frame) { return frame >= 0 && frame < 6 ? frame : 0; }
}

// Transparent pixels leave a layer's rendering unchanged, but cost as much
// as any other in a software renderer. A margin of transparent pixels keeps
// the part's edges sampled as the whole picture's when drawn scaled.
juce::Rectangle<int> VorlAudioProcessorEditor::visibleArea (const juce::Image& image)
{
    const auto drawn = image.getBounds().getIntersection ({ 0, 0, side, side });
    if (! image.hasAlphaChannel() || image.getFormat() != juce::Image::ARGB)
        return drawn;

    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    juce::Rectangle<int> visible;
    for (int y = 0; y < drawn.getHeight(); ++y)
    {
        const auto* row = reinterpret_cast<const juce::PixelARGB*> (pixels.getLinePointer (y));
        int left = drawn.getWidth(), right = -1;
        for (int x = 0; x < drawn.getWidth(); ++x)
            if (row[x].getAlpha() != 0)
                left = std::min (left, x), right = x;

        if (right >= 0)
            visible = visible.isEmpty() ? juce::Rectangle<int> (left, y, right + 1 - left, 1)
                                        : visible.getUnion ({ left, y, right + 1 - left, 1 });
    }

    return visible.isEmpty() ? visible : visible.expanded (2).getIntersection (drawn);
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
        // Each layer's 675 x 675 picture scaled into c x c, of which only the visible part is drawn.
        const float k = (float) c / (float) side;
        const auto draw = [&g, k] (const visiblePart& part, int top)
        {
            if (part.image.isValid())
                g.drawImageTransformed (part.image, juce::AffineTransform::translation ((float) part.origin.x, (float) part.origin.y)
                                                        .scaled (k)
                                                        .translated (0.0f, (float) top));
        };

        g.drawImage (backgroundRed, 0, 0, c, c, 0, 0, backgroundRed.getWidth(), backgroundRed.getHeight(), false);
        draw (animationParts[(size_t) validFrame (liquidFrame)], y);
        draw (animationParts[6], 0);
        draw (animationParts[7 + (size_t) validFrame (bottleFrame)], 0);
        draw (animationParts[13 + (size_t) validFrame (streamFrame)], 0);
        draw (animationParts[19], 0);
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
