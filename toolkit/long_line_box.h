#pragma once

#include <QAbstractScrollArea>
#include <QStaticText>
#include <QString>
#include <algorithm>
#include <map>
#include <vector>

class QPainter;

namespace sorbel::toolkit {

// A text box holding one line that only ever grows or shrinks at its end and
// may reach millions of characters: it never wraps, scrolls horizontally, can
// be selected by dragging and keeps its selection without the focus.
//
// Qt's editors lay out the whole line on every change, which costs hundreds of
// milliseconds per character on a long line. Here the text is cut into chunks
// of bounded length whose starting x is remembered, so a change measures only
// what it adds or the last chunk, and a repaint draws only the chunks in view,
// those that can no longer change from laid-out glyphs kept for them.
class LongLineBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit LongLineBox(QWidget* parent = nullptr);

    const QString& Text() const { return text_; }
    // Characters as the user counts them: a surrogate pair is one.
    qsizetype CharCount() const { return chars_; }
    qreal TextWidth() const { return width_; }

    void Append(const QString& text);
    // Removes up to `count` characters (not UTF-16 units) from the end.
    void RemoveLast(qsizetype count);
    void Clear();

    // Positions are UTF-16 offsets into Text(), as in Qt's own text boxes.
    void SetSelection(qsizetype start, qsizetype length);
    qsizetype SelectionStart() const { return std::min(anchor_, cursor_); }
    qsizetype SelectionEnd() const { return std::max(anchor_, cursor_); }
    qsizetype CursorPosition() const { return cursor_; }
    QString SelectedText() const;

    // Text coordinates: x = 0 is the left edge of the first character.
    qreal XOf(qsizetype position) const;
    qsizetype PositionAt(qreal x) const;
    // The part of the text coordinates shown in the viewport.
    qreal ScrollOffset() const;

    static constexpr qsizetype kChunkUnits = 16;

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Chunk {
        qsizetype start;
        qreal x;
    };

    qreal Advance(qsizetype from, qsizetype to) const;
    std::size_t ChunkAtPosition(qsizetype position) const;
    std::size_t ChunkAtX(qreal x) const;
    qsizetype ChunkEnd(std::size_t chunk) const;
    void SplitFullChunks();
    void MeasureLastChunk();
    void RemeasureAll();
    void UpdateScrollRange(bool toEnd = false);
    void RepaintFrom(qreal textX);
    qreal ToTextX(qreal viewportX) const;
    void DrawChunks(QPainter& painter, qreal fromX, qreal toX) const;
    const QStaticText& LaidOut(std::size_t chunk) const;
    void ForgetLayoutsFrom(std::size_t chunk);

    QString text_;
    qsizetype chars_ = 0;
    std::vector<Chunk> chunks_{{0, 0.0}};
    // Layouts of closed chunks recently in view; a few, not the whole line.
    mutable std::map<std::size_t, QStaticText> layouts_;
    qreal width_ = 0;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
    bool dragging_ = false;
};

}  // namespace sorbel::toolkit
