#pragma once
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/UIChanges.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {


/// A text label laid out with the fixed metric of `TextLayout` in its rectangle.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    virtual void SetText(const std::string& value) { Change(text_, value); }
    Font* font() const { return font_.get(); }
    void SetFont(Font* f) {
        font_ = f;
        UIChanges::NoteLayout(gameObject());
    }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { Change(fontSize_, s); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { Change(lineSpacing_, s); }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { Change(richText_, on); }
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool on) { Change(alignByGeometry_, on); }
    /// Horizontal overflow: wrap (true) or one row per line.
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { Change(wrap_, on); }

    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on) { Change(bestFit_, on); }
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int s) { Change(bestFitMin_, s); }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int s) { Change(bestFitMax_, s); }

    /// The label's settings for a layout area of `extents`.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// One row per line, without wrapping.
    float preferredWidth() const;
    /// Wrapped at the rectangle's width.
    float preferredHeight() const;

private:
    // A value that can change the label's preferred size.
    template <class V>
    void Change(V& field, const V& value) {
        if (field == value) return;
        field = value;
        UIChanges::NoteLayout(gameObject());
    }

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool alignByGeometry_ = false;
    bool wrap_ = true;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

}  // namespace engine
