/*
 * Keeps one long line of text measured in pieces, so that editing its end, hit-testing and
 * painting work on a few chunks at a time. Each entry of chunks_ holds where a piece starts, as a
 * UTF-16 offset and as a text x; the last one is open and runs to the end of the text. Edits
 * change text_ first, then bring chunks_ and width_ in line, then the scroll range, and only then
 * repaint and tell screen readers. Mouse and paint events convert between viewport and text
 * coordinates through the scroll bar's value.
 */
#include "toolkit/long_line_box.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <climits>
#include <cmath>
#include <utility>

#include "toolkit/accessibility.h"
#include "toolkit/steady_scroll_bar.h"

namespace sorbel::toolkit {
namespace {

// Room between the frame and the text, as text boxes leave it.
constexpr qreal kMargin = 2;

qsizetype CodePoints(QStringView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++n;
    }
    return n;
}

}  // namespace

LongLineBox::LongLineBox(QWidget* parent) : QAbstractScrollArea(parent) {
    // Must come before the UpdateScrollRange call below, which casts the bar to SteadyScrollBar
    // without a check.
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
    // A menu popping up from the scroll bar would take the typed keys.
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    UpdateScrollRange();
}

qreal LongLineBox::Advance(qsizetype from, qsizetype to) const {
    if (to <= from) return 0;
    return QFontMetricsF(font()).horizontalAdvance(text_.mid(from, to - from));
}

std::size_t LongLineBox::ChunkAtPosition(qsizetype position) const {
    // upper_bound finds the first chunk starting after the position, and the one before it holds
    // the position. With starts 0, 16 and 32, position 16 gives chunk 1 and position 40 the last
    // chunk.
    const auto it = std::upper_bound(chunks_.begin(), chunks_.end(), position,
                                     [](qsizetype p, const Chunk& c) { return p < c.start; });
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - chunks_.begin() - 1));
}

std::size_t LongLineBox::ChunkAtX(qreal x) const {
    const auto it = std::upper_bound(chunks_.begin(), chunks_.end(), x,
                                     [](qreal v, const Chunk& c) { return v < c.x; });
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - chunks_.begin() - 1));
}

qsizetype LongLineBox::ChunkEnd(std::size_t chunk) const {
    return chunk + 1 < chunks_.size() ? chunks_[chunk + 1].start : text_.size();
}

// Closes the last chunk while it is over length, never between the two
// halves of a surrogate pair.
void LongLineBox::SplitFullChunks() {
    // Exactly kChunkUnits still counts as open, so the cut below is a valid index. 40 units get
    // chunks at 0, 16 and 32, the last with 8 units; a cut that would split a pair moves on by
    // one, giving a chunk of 17.
    while (text_.size() - chunks_.back().start > kChunkUnits) {
        const Chunk last = chunks_.back();
        qsizetype cut = last.start + kChunkUnits;
        if (text_[cut].isLowSurrogate()) ++cut;
        chunks_.push_back({cut, last.x + Advance(last.start, cut)});
    }
}

void LongLineBox::MeasureLastChunk() {
    const Chunk& last = chunks_.back();
    width_ = last.x + Advance(last.start, text_.size());
}

void LongLineBox::RemeasureAll() {
    chunks_.assign(1, {0, 0.0});
    layouts_.clear();
    SplitFullChunks();
    MeasureLastChunk();
    UpdateScrollRange();
}

void LongLineBox::Append(const QString& text) {
    if (text.isEmpty()) return;
    const qsizetype position = text_.size();
    const qreal oldEnd = width_;
    text_ += text;
    chars_ += CodePoints(text);
    // With 10 units in the open chunk, adding 4 measures just those 4; adding 10 makes 20, so a
    // chunk is closed at 16 and the last 4 are measured anew. Closed chunks stay as they are, so
    // no layout is dropped.
    if (text_.size() - chunks_.back().start > kChunkUnits) {
        SplitFullChunks();
        MeasureLastChunk();
    } else {
        width_ += QFontMetricsF(font()).horizontalAdvance(text);
    }
    // Goes before RepaintFrom, which reads the scroll offset that this may move.
    UpdateScrollRange(true);
    RepaintFrom(oldEnd);
    TellScreenReaders(this, position, {}, text);
}

void LongLineBox::RemoveLast(qsizetype count) {
    qsizetype cut = text_.size();
    qsizetype removed = 0;
    while (removed < count && cut > 0) {
        --cut;
        if (cut > 0 && text_[cut].isLowSurrogate() && text_[cut - 1].isHighSurrogate()) --cut;
        ++removed;
    }
    if (removed == 0) return;
    const QString gone = text_.mid(cut);
    text_.truncate(cut);
    chars_ -= removed;
    while (chunks_.size() > 1 && chunks_.back().start >= cut) chunks_.pop_back();
    // The last remaining chunk is open again and may have a layout of its full text, which would
    // be wrong once it closes anew. From 40 units, a cut at 30 drops the chunk at 32 and leaves
    // the one at 16 with 14 units.
    ForgetLayoutsFrom(chunks_.size() - 1);
    MeasureLastChunk();
    // Read before the clamping, which may collapse a selection that lay in the removed part; its
    // highlight still has to be painted over.
    const bool hadSelection = anchor_ != cursor_;
    anchor_ = std::min(anchor_, cut);
    cursor_ = std::min(cursor_, cut);
    UpdateScrollRange();
    if (hadSelection) {
        viewport()->update();
    } else {
        RepaintFrom(width_);
    }
    TellScreenReaders(this, cut, gone, {});
}

void LongLineBox::Clear() {
    if (text_.isEmpty()) return;
    const QString gone = std::exchange(text_, QString());
    chars_ = 0;
    // One chunk must remain even for empty text, since other methods read chunks_.back()
    // unchecked.
    chunks_.assign(1, {0, 0.0});
    layouts_.clear();
    width_ = 0;
    anchor_ = cursor_ = 0;
    UpdateScrollRange();
    viewport()->update();
    TellScreenReaders(this, 0, gone, {});
}

void LongLineBox::SetSelection(qsizetype start, qsizetype length) {
    // A negative length puts the cursor before the anchor: in a text of 10, start 6 and length -4
    // select 2 to 6. Parts outside the text are cut off, so start -3 and length 5 select 0 to 2.
    anchor_ = std::clamp<qsizetype>(start, 0, text_.size());
    cursor_ = std::clamp<qsizetype>(start + length, 0, text_.size());
    viewport()->update();
}

QString LongLineBox::SelectedText() const { return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart()); }

qreal LongLineBox::XOf(qsizetype position) const {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    const Chunk& chunk = chunks_[ChunkAtPosition(position)];
    return chunk.x + Advance(chunk.start, position);
}

qsizetype LongLineBox::PositionAt(qreal x) const {
    if (x <= 0) return 0;
    if (x >= width_) return text_.size();
    const std::size_t index = ChunkAtX(x);
    const qsizetype end = ChunkEnd(index);
    qsizetype position = chunks_[index].start;
    qreal left = chunks_[index].x;
    const QFontMetricsF metrics(font());
    while (position < end) {
        const qsizetype next =
            position + ((text_[position].isHighSurrogate() && position + 1 < end) ? 2 : 1);
        const qreal right = left + metrics.horizontalAdvance(text_.mid(position, next - position));
        // The nearer edge wins, a tie going to the right: for a character from 10 to 18, x = 13
        // gives its start and x = 14 its end.
        if (x < right) return x - left < right - x ? position : next;
        position = next;
        left = right;
    }
    return end;
}

// At bar value 0 this is -2, which leaves the margin: text x 0 shows at viewport x 2.
qreal LongLineBox::ScrollOffset() const { return horizontalScrollBar()->value() - kMargin; }

qreal LongLineBox::ToTextX(qreal viewportX) const { return viewportX + ScrollOffset(); }

void LongLineBox::UpdateScrollRange(bool toEnd) {
    const qreal content = std::ceil(width_ + 2 * kMargin);
    const qreal overflow = content - viewport()->width();
    auto* bar = static_cast<SteadyScrollBar*>(horizontalScrollBar());
    // An arrow scrolls by a character. An empty line has nothing to scroll,
    // and loading its face only for that would be start-up's costliest step.
    const int step = text_.isEmpty() ? bar->singleStep() : std::max(1, QFontMetrics(font()).averageCharWidth());
    bar->SetSpan(static_cast<int>(std::clamp<qreal>(overflow, 0, INT_MAX)), std::max(1, viewport()->width()), step,
                 toEnd);
}

const QStaticText& LongLineBox::LaidOut(std::size_t chunk) const {
    const auto found = layouts_.find(chunk);
    if (found != layouts_.end()) return found->second;
    // Enough for a screenful of chunks; dropping them all now and then is
    // cheaper than keeping track of which was used last.
    if (layouts_.size() >= 64) layouts_.clear();
    // The reference lasts until its entry is erased, so a caller must finish with it before asking
    // for another layout, which may clear the map.
    QStaticText& layout = layouts_[chunk];
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    layout.setText(text_.mid(chunks_[chunk].start, ChunkEnd(chunk) - chunks_[chunk].start));
    layout.prepare(QTransform(), font());
    return layout;
}

void LongLineBox::ForgetLayoutsFrom(std::size_t chunk) { layouts_.erase(layouts_.lower_bound(chunk), layouts_.end()); }

void LongLineBox::DrawChunks(QPainter& painter, qreal fromX, qreal toX) const {
    const qreal offset = ScrollOffset();
    // Static text is placed by its top, plain text by its baseline; adding the ascent lines the
    // two up.
    const qreal baseline = kMargin + QFontMetricsF(font()).ascent();
    const std::size_t open = chunks_.size() - 1;
    for (std::size_t i = ChunkAtX(fromX); i < chunks_.size() && chunks_[i].x < toX; ++i) {
        if (i < open) {
            painter.drawStaticText(QPointF(chunks_[i].x - offset, kMargin), LaidOut(i));
        } else {
            const qsizetype start = chunks_[i].start;
            painter.drawText(QPointF(chunks_[i].x - offset, baseline), text_.mid(start, ChunkEnd(i) - start));
        }
    }
}

void LongLineBox::paintEvent(QPaintEvent* event) {
    // The viewport fills its own background; an empty line needs no face.
    if (text_.isEmpty()) return;
    QPainter painter(viewport());
    painter.setFont(font());
    const qreal slack = QFontMetricsF(font()).maxWidth();
    const qreal fromX = ToTextX(event->rect().left()) - slack;
    const qreal toX = ToTextX(event->rect().right() + 1) + slack;
    painter.setPen(palette().color(QPalette::Text));
    DrawChunks(painter, fromX, toX);

    if (SelectionStart() == SelectionEnd()) return;
    // Limited to the painted range, so a selection across the whole line costs no more than the
    // part repainted. The chunks are then drawn again over the band, clipped to keep the
    // highlighted colour off unselected text.
    const qreal left = std::max(XOf(SelectionStart()), fromX);
    const qreal right = std::min(XOf(SelectionEnd()), toX);
    if (right <= left) return;
    const QRectF band(left - ScrollOffset(), 0, right - left, viewport()->height());
    painter.fillRect(band, palette().color(QPalette::Highlight));
    painter.setClipRect(band);
    painter.setPen(palette().color(QPalette::HighlightedText));
    DrawChunks(painter, left, right);
}

void LongLineBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    anchor_ = cursor_ = PositionAt(ToTextX(event->position().x()));
    dragging_ = true;
    viewport()->update();
}

void LongLineBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const qreal x = event->position().x();
    // Dragging past either edge scrolls the line along.
    QScrollBar* bar = horizontalScrollBar();
    // Scrolls before the position is read, as ToTextX uses the new offset. Rounding away from zero
    // moves at least a pixel: with a viewport of 200, x = 212.5 scrolls by up to 13 and the cursor
    // goes to the right edge.
    if (x < 0) bar->setValue(bar->value() + static_cast<int>(std::floor(x)));
    if (x > viewport()->width()) bar->setValue(bar->value() + static_cast<int>(std::ceil(x - viewport()->width())));
    cursor_ = PositionAt(ToTextX(std::clamp<qreal>(x, 0, viewport()->width())));
    viewport()->update();
}

void LongLineBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (dragging_) cursor_ = PositionAt(ToTextX(std::clamp<qreal>(event->position().x(), 0, viewport()->width())));
    dragging_ = false;
    viewport()->update();
    // Comes last so that handlers find the final selection; a drag ends here as well as a click.
    emit Clicked();
}

void LongLineBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The viewport's width sets both the scrollable overflow and the page size.
    UpdateScrollRange();
}

void LongLineBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) RemeasureAll();
}

// What is already drawn is moved rather than drawn again.
void LongLineBox::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

// Only the end of the line changes when text is added or removed. Italic
// glyphs lean past their advance, hence the extra room on the left.
void LongLineBox::RepaintFrom(qreal textX) {
    const qreal slack = 2 * QFontMetricsF(font()).maxWidth();
    const int left = static_cast<int>(std::floor(textX - ScrollOffset() - slack));
    viewport()->update(QRect(std::max(0, left), 0, viewport()->width(), viewport()->height()));
}

}  // namespace sorbel::toolkit
