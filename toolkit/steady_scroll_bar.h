#pragma once

#include <QRect>
#include <QScrollBar>

namespace sorbel::toolkit {

// On a long line every character moves the scroll bar's value and range, but
// its handle, already as small as it gets and at the end, stays where it is.
// Repainting it anyway (with gradients, under the Fusion style) cost more than
// everything else a key does, so it is repainted only when its picture changes,
// judged once after range and value have both been set.
class SteadyScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    // Range 0 to `maximumValue`, page and step sizes, and the value at the
    // end when `toEnd`: set together, repainted once if the picture changed.
    void SetSpan(int maximumValue, int page, int step, bool toEnd);

protected:
    void sliderChange(SliderChange change) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool PictureChanged();

    bool settling_ = false;
    QRect shownHandle_;
    bool shownEnabled_ = false;
};

}  // namespace sorbel::toolkit
