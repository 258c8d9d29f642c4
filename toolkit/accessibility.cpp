/*
 * Answers screen readers' questions about two widgets and reports text changes to them. Qt calls
 * AccessibleFactory, once installed, to get an interface for a widget; the interface keeps no copy
 * of text, cursor or selection but asks the widget each time, so it cannot fall out of step.
 * Changes travel the other way: TellScreenReaders sends them as events, after which a reader may
 * come back with questions.
 */
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>

#include "toolkit/announcer.h"
#include "toolkit/long_line_box.h"

namespace sorbel::toolkit {
namespace {

// Offsets are QString positions, in UTF-16 units, and pass unchanged to and from the box. An end
// offset is exclusive.
class LongLineBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LongLineBoxAccessible(LongLineBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller casts the void pointer straight to the text interface. As that is the second
        // base, its address differs from that of the object's first base, so the cast must be made
        // here.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Box()->Text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;  // the program writes it; the user only reads and selects
        s.selectableText = true;
        return s;
    }

    // Both offsets start at 0, so an index other than 0, or no selection, yields an empty range.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = static_cast<int>(Box()->SelectionStart());
            *endOffset = static_cast<int>(Box()->SelectionEnd());
        }
    }
    // The box has one selection at most; equal ends mean a bare cursor, which counts as none.
    int selectionCount() const override { return Box()->SelectionStart() != Box()->SelectionEnd() ? 1 : 0; }
    // With room for only one selection, adding one replaces the one before.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Box()->SetSelection(Box()->CursorPosition(), 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        // The box takes a start and a length: offsets 3 to 8 become start 3, length 5.
        Box()->SetSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return static_cast<int>(Box()->CursorPosition()); }
    void setCursorPosition(int position) override { Box()->SetSelection(position, 0); }
    QString text(int startOffset, int endOffset) const override {
        return Box()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->Text().size()); }
    QRect characterRect(int offset) const override {
        const LongLineBox* box = Box();
        // XOf counts from the start of the text, so the scroll offset comes off to reach viewport
        // coordinates: an edge at 120 with 100 scrolled away lies at 20. Rounding outward then
        // keeps the whole character inside the rectangle.
        const qreal left = box->XOf(offset) - box->ScrollOffset();
        const qreal right = box->XOf(offset + 1) - box->ScrollOffset();
        const QPoint origin = box->viewport()->mapToGlobal(QPoint(0, 0));
        return QRectF(left, 0, right - left, box->viewport()->height()).toAlignedRect().translated(origin);
    }
    int offsetAtPoint(const QPoint& point) const override {
        const LongLineBox* box = Box();
        const QPoint local = box->viewport()->mapFromGlobal(point);
        // The reverse of characterRect: the scroll offset is added back. The height of the point
        // does not matter, as there is one line.
        return static_cast<int>(box->PositionAt(local.x() + box->ScrollOffset()));
    }
    void scrollToSubstring(int startIndex, int) override {
        LongLineBox* box = Box();
        // Brings the start of the substring to the left edge, or as near as the scroll bar's range
        // allows; the end is not considered.
        box->horizontalScrollBar()->setValue(static_cast<int>(box->XOf(startIndex)));
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    LongLineBox* Box() const { return static_cast<LongLineBox*>(widget()); }
};

// A notification named by its text: screen readers speak it as it appears.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

// Qt asks with the object's own class name first and then with those of its base classes, so a
// null answer passes the widget on to Qt's own interfaces. Qt owns what is returned.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    if (className == QLatin1String(LongLineBox::staticMetaObject.className())) {
        return new LongLineBoxAccessible(static_cast<LongLineBox*>(object));
    }
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

// In a replacement the removal goes first, and both events carry the same position: "12" replaced
// by "345" at 4 is a removal at 4, then an insertion at 4.
void TellScreenReaders(QObject* control, qsizetype position, const QString& removed, const QString& inserted) {
    if (!QAccessible::isActive()) return;
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(control, static_cast<int>(position), removed);
        QAccessible::updateAccessibility(&event);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent event(control, static_cast<int>(position), inserted);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace sorbel::toolkit
