#include "colors/color_settings.h"

#include <QColorDialog>
#include <QDir>
#include <QLockFile>
#include <QPointer>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "colors/form5.h"
#include "mainwindow/form1.h"
#include "toolkit/modal_windows.h"
#include "toolkit/user_folder.h"
#include "toolkit/whole_file.h"

namespace sorbel {

namespace {

const QString kFileName = QStringLiteral("color.ini");
constexpr int kLockWaitMs = 500;

enum class Property { Fore, Back };

// One colour property of one control. "Form1" is the main window's own
// client area, which holds every other control.
struct SlotProperty {
    int slot;
    std::string_view control;
    int index;
    Property property;
};

// The order in which they are set: slot 1 first, array element 0 before 1.
constexpr std::array kCalculatorProperties = std::to_array<SlotProperty>({
    {1, "Label1", kNoIndex, Property::Fore},
    {2, "Label1", kNoIndex, Property::Back},
    {3, "Text1", kNoIndex, Property::Fore},
    {4, "Text1", kNoIndex, Property::Back},
    {5, "Label2", kNoIndex, Property::Fore},
    {6, "Label2", kNoIndex, Property::Back},
    {7, "Label3", 0, Property::Fore},
    {7, "Label3", 1, Property::Fore},
    {8, "Label3", 0, Property::Back},
    {8, "Label3", 1, Property::Back},
    {9, "Text2", 0, Property::Fore},
    {9, "Text2", 1, Property::Fore},
    {10, "Text2", 0, Property::Back},
    {10, "Text2", 1, Property::Back},
    {11, "Frame1", kNoIndex, Property::Back},
    {12, "Frame2", kNoIndex, Property::Back},
    {13, "Form1", kNoIndex, Property::Back},
    {14, "Label4", kNoIndex, Property::Fore},
    {15, "Label4", kNoIndex, Property::Back},
});

// Element 0 of a pair shows its sample caption in the foreground colour on
// the background colour; element 1 shows the background alone.
constexpr std::array kSwatchProperties = std::to_array<SlotProperty>({
    {1, "Label1", 0, Property::Fore},
    {2, "Label1", 0, Property::Back},
    {2, "Label1", 1, Property::Back},
    {3, "Label2", 0, Property::Fore},
    {4, "Label2", 0, Property::Back},
    {4, "Label2", 1, Property::Back},
    {5, "Label3", 0, Property::Fore},
    {6, "Label3", 0, Property::Back},
    {6, "Label3", 1, Property::Back},
    {7, "Label4", 0, Property::Fore},
    {8, "Label4", 0, Property::Back},
    {8, "Label4", 1, Property::Back},
    {9, "Label5", 0, Property::Fore},
    {10, "Label5", 0, Property::Back},
    {10, "Label5", 1, Property::Back},
    {11, "Label6", kNoIndex, Property::Back},
    {12, "Label7", kNoIndex, Property::Back},
    {13, "Label8", kNoIndex, Property::Back},
    {14, "Label9", 0, Property::Fore},
    {15, "Label9", 0, Property::Back},
    {15, "Label9", 1, Property::Back},
});

template <class FindControl>
bool ApplyColors(const ColorTable& table, std::span<const SlotProperty> properties, const FindControl& find) {
    for (const SlotProperty& p : properties) {
        const std::int32_t value = table(p.slot);
        QWidget* control = find(p);
        if (control == nullptr || !colors::SurfaceAccepts(value)) return false;
        if (p.property == Property::Fore) {
            toolkit::SetForeColor(control, ColorFromTable(value));
        } else {
            toolkit::SetBackColor(control, ColorFromTable(value));
        }
    }
    return true;
}

}  // namespace

QColor ColorFromTable(std::int32_t value) { return toolkit::ColorFromBgr(static_cast<std::uint32_t>(value)); }

std::int32_t TableValueOf(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}

QString AppFolder() { return AppFolderFor(toolkit::RunningProgramFolder(), toolkit::UserConfigFolder()); }

void LoadColorTable(Form1& form1, ColorTable& table, const QString& folder) {
    const std::optional<std::vector<std::int32_t>> values = ReadColorFileAt(folder + kFileName);
    if (!values) return;
    for (std::size_t i = 0; i < values->size(); ++i) table(static_cast<int>(i) + 1) = (*values)[i];
    if (values->size() == colors::kSlotCount) ApplyColorsToCalculator(form1, table);
}

bool ApplyColorsToCalculator(Form1& form1, const ColorTable& table) {
    return ApplyColors(table, kCalculatorProperties, [&form1](const SlotProperty& p) -> QWidget* {
        if (p.control == "Form1") return form1.centralWidget();
        return form1.Controls().Find(p.control, p.index);
    });
}

bool ApplyColorsToSwatches(Form5& form5, const ColorTable& table) {
    return ApplyColors(table, kSwatchProperties,
                       [&form5](const SlotProperty& p) { return form5.Controls().Find(p.control, p.index); });
}

bool SaveColorTable(const ColorTable& table, int changedSlot, const QString& folder) {
    if (changedSlot < 1 || changedSlot > colors::kSlotCount) return false;
    // The configuration folder may not exist before the first save.
    if (!QDir().mkpath(folder)) return false;
    const QString path = folder + kFileName;
    // Another calculator saving at the same moment must not slip between our
    // read and our write. A lock that cannot be had soon (a calculator hung
    // while holding it) does not stop the save.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(kLockWaitMs);
    colors::ColorValues values = table.Values();
    if (const auto onDisk = ReadColorFileAt(path)) std::copy(onDisk->begin(), onDisk->end(), values.begin());
    values[static_cast<std::size_t>(changedSlot - 1)] = table(changedSlot);
    const std::string text = colors::ColorFileText(values);
    return toolkit::ReplaceFileWhole(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<QColor> PlatformColorChooser(QWidget* parent, const QColor& start) {
    QColorDialog dialog(start, parent);
    // Qt's own dialog always shows the custom colours, which a desktop's may not.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(start);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

void InstallColorSettings(Form1& form1, ColorTable& table, ColorSettingsOptions options) {
    auto shown = std::make_shared<QPointer<Form5>>();
    QObject::connect(form1.MenuCommand("Color"), &QAction::triggered, &form1, [&form1, &table, options, shown] {
        // One at a time, though a screen reader may choose the command
        // again while the window blocks the menus.
        if (*shown != nullptr) return;
        // Created afresh at every opening, and gone when closed.
        *shown = new Form5(form1, table, options);
        ApplyColorsToSwatches(**shown, table);
        toolkit::ShowModally(*shown);
    });
}

}  // namespace sorbel
