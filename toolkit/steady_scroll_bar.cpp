/*
 * Compares the handle's rectangle and the enabled state with those last recorded, and drops value
 * and range repaints that would change neither.
 */
#include "toolkit/steady_scroll_bar.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace sorbel::toolkit {

void SteadyScrollBar::SetSpan(int maximumValue, int page, int step, bool toEnd) {
    settling_ = true;
    setRange(0, maximumValue);
    setPageStep(page);
    setSingleStep(step);
    // Comes after the range, since a value is clamped to the maximum in force.
    if (toEnd) setValue(maximumValue);
    settling_ = false;
    if (PictureChanged()) update();
}

void SteadyScrollBar::sliderChange(SliderChange change) {
    if (change == SliderValueChange || change == SliderRangeChange) {
        // `settling_` is tested first so that a half-set state is never recorded as shown.
        if (settling_ || !PictureChanged()) return;
    }
    QScrollBar::sliderChange(change);
}

void SteadyScrollBar::resizeEvent(QResizeEvent* event) {
    QScrollBar::resizeEvent(event);
    // Called only to record the new handle, so the next comparison starts from it.
    PictureChanged();
}

// Judged by where the style draws the handle and whether the bar is enabled.
bool SteadyScrollBar::PictureChanged() {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    const bool enabled = minimum() < maximum();
    if (handle == shownHandle_ && enabled == shownEnabled_) return false;
    shownHandle_ = handle;
    shownEnabled_ = enabled;
    return true;
}

}  // namespace sorbel::toolkit
