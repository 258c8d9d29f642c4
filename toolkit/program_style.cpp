#include "toolkit/program_style.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace sorbel::toolkit {
namespace {

class MenuItemsWhole : public QProxyStyle {
public:
    explicit MenuItemsWhole(QStyle* base) : QProxyStyle(base) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || item == nullptr || item->menuItemType == QStyleOptionMenuItem::Separator) {
            return size;
        }
        // Room for the "&" the eliding counts, and a check column as wide
        // as the item is high, beyond the one already counted.
        int more = std::max(0, size.height() - pixelMetric(PM_IndicatorWidth, option, widget));
        if (item->text.contains(QLatin1Char('&'))) more += item->fontMetrics.horizontalAdvance(QLatin1Char('&'));
        return size + QSize(more, 0);
    }
};

}  // namespace

QStyle* ProgramStyle() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    return fusion != nullptr ? new MenuItemsWhole(fusion) : nullptr;
}

}  // namespace sorbel::toolkit
